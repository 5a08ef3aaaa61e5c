#pragma once

#include "curve/StorageCurve.h"

namespace tavmeli {

// The curve a newly opened main window shows before any project: the headings over one empty
// row.
StorageCurve noCurveYet();
// No curve is open: the curve holds no row, or only the empty row of noCurveYet().
bool isNoCurveYet(const StorageCurve& curve);

}  // namespace tavmeli
