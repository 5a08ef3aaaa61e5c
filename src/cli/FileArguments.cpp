/*
 * Reads and writes the files named by the user, with "-" standing for the standard streams.
 * Reading and writing tell their own failures on stderr under the name for messages, so a caller
 * only has to choose an exit code. Input is held whole in memory, and output is handed over in one
 * piece.
 */
#include "cli/FileArguments.h"

#include <sys/stat.h>
#include <unistd.h>

#include "cli/CliSupport.h"
#include "platform/FileStore.h"

namespace tavmeli::cli {

// Only the exact name "-" counts; a file of that name can be reached as "./-".
bool isStandardStream(const std::string& name) {
    return name == "-";
}

std::string shownInputName(const std::string& name) {
    return isStandardStream(name) ? "standard input" : escapedForMessage(name);
}

std::string shownOutputName(const std::string& name) {
    return isStandardStream(name) ? "standard output" : escapedForMessage(name);
}

std::optional<std::string> readInput(const std::string& name) {
    // Asked before reading, so that the message says plainly that the stream is closed.
    if (isStandardStream(name) && closedAtStart(STDIN_FILENO)) {
        printMessage("standard input: it is closed");
        return std::nullopt;
    }
    FileRead read =
        isStandardStream(name) ? readDescriptor(STDIN_FILENO) : readRegularFileNative(name);
    if (!read.bytes) {
        printMessage(shownInputName(name) + ": " + read.problem);
    }
    // The bytes are a member of read, which a plain return would copy; the move avoids that for a
    // large file.
    return std::move(read.bytes);
}

std::optional<std::string> readInputText(const std::string& name) {
    std::optional<std::string> bytes = readInput(name);
    if (!bytes) {
        return std::nullopt;
    }
    // Nothing read and an empty input are different results of readInput; both end as nothing
    // here.
    if (bytes->empty()) {
        printMessage(shownInputName(name) + ": the file is empty");
        return std::nullopt;
    }
    if (bytes->find('\0') != std::string::npos) {
        printMessage(shownInputName(name) + ": not a text file (it holds a NUL byte)");
        return std::nullopt;
    }
    return bytes;
}

bool writeOutput(const std::string& name, std::string_view bytes) {
    if (isStandardStream(name)) {
        return writeToStandardOutput(bytes);
    }
    const FileWrite written = replaceFileContentNative(name, bytes);
    if (!written) {
        printMessage(shownOutputName(name) + ": cannot be written (" + written.problem +
                     "); it is left as it was");
    }
    return written.written;
}

// An output that does not exist yet makes stat fail, which gives false. Both numbers are compared
// because an inode is unique only within its device, and stat follows symbolic links.
bool sameExistingFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace tavmeli::cli
