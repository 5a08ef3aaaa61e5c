#pragma once

#include <QString>
#include <QStringList>

namespace tavmeli {

// What the command line asks for. Read before anything needs a display, so that --version,
// --help and a wrong option work on a machine without one.
struct CommandLineRequest {
    // False when the program ends at once, printing its text, with the exit code below.
    bool startWindows = true;
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
    // The project file to open, as an absolute path; empty when none was named.
    QString fileToOpen;
    // --history: the history store's PostgreSQL URL or SQLite file; empty for the default.
    QString historyLocation;
};

inline constexpr int kCommandLineUsageError = 2;

// Reads the program's arguments (the program's own path first): --version, --help, --history
// URL-or-file, and at most one project file.
CommandLineRequest readCommandLine(const QStringList& arguments);

}  // namespace tavmeli
