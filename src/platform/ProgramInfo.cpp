#include "platform/ProgramInfo.h"

#include <QCoreApplication>

namespace tavmeli {

ProgramInfo ProgramInfo::ofRunningProgram() {
    ProgramInfo info;
    // Qt knows this folder only once the application object exists, so create that first.
    info.folder = QCoreApplication::applicationDirPath();
    return info;
}

}  // namespace tavmeli
