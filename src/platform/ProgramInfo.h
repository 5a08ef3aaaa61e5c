#pragma once

#include <QString>

#include "program/ProgramVersion.h"

namespace tavmeli {

// The program folder (the folder that holds the program file), title and version.
struct ProgramInfo {
    QString folder;
    QString title = QString::fromLatin1(kProgramTitle);
    ProgramVersion version;

    // The running program's own folder.
    static ProgramInfo ofRunningProgram();
    // A file in the program folder.
    QString pathInFolder(const QString& fileName) const {
        return folder + QLatin1Char('/') + fileName;
    }
};

}  // namespace tavmeli
