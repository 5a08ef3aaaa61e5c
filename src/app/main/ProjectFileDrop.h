#pragma once

#include <QString>

class QMimeData;

namespace tavmeli {

// The project file (*.acv) that dropped data names: exactly one local file whose name ends in
// ".acv" in any letter case; empty for anything else.
QString droppedProjectFile(const QMimeData* data);

}  // namespace tavmeli
