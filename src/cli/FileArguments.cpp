#include "cli/FileArguments.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QFile>

#include "cli/CliSupport.h"
#include "platform/FileStore.h"

namespace tavmeli::cli {
namespace {

QString qtPath(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

// All of standard input, or nothing with the system's reason.
std::optional<std::string> readStandardInput(std::string& problem) {
    std::string bytes;
    char block[1 << 16];
    while (true) {
        const ssize_t count = ::read(STDIN_FILENO, block, sizeof block);
        if (count > 0) {
            bytes.append(block, static_cast<std::size_t>(count));
        } else if (count == 0) {
            return bytes;
        } else if (errno != EINTR) {
            problem = std::strerror(errno);
            return std::nullopt;
        }
    }
}

}  // namespace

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
    std::string problem;
    std::optional<std::string> bytes;
    if (isStandardStream(name)) {
        bytes = readStandardInput(problem);
    } else {
        bytes = readWholeFile(qtPath(name));
        problem = "it cannot be read";
    }
    if (!bytes) {
        printMessage(shownInputName(name) + ": " + problem);
    }
    return bytes;
}

std::optional<std::string> readInputText(const std::string& name) {
    std::optional<std::string> bytes = readInput(name);
    if (!bytes) {
        return std::nullopt;
    }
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
    if (!replaceFileContent(qtPath(name), std::string(bytes))) {
        printMessage(shownOutputName(name) + ": cannot be written; it is left as it was");
        return false;
    }
    return true;
}

bool sameExistingFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace tavmeli::cli
