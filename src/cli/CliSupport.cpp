/*
 * Common ground of the commands: messages on standard error, text made fit for messages and CSV,
 * the report on standard output, and the loading of a curve. guardStandardStreams belongs at the
 * start, before any file is opened, since closedAtStart and writeToStandardOutput rely on what it
 * records. Failures are printed where they are found and passed on as false or an empty optional.
 */
#include "cli/CliSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/FileArguments.h"
#include "cli/ProjectFileCheck.h"
#include "curve/ProjectFile.h"

namespace tavmeli::cli {
namespace {

// Counted in bytes of the original text, so the escaped form may be longer.
constexpr std::size_t kShownLength = 40;

// Which of standard input, output and error were closed when the program started.
bool g_closedAtStart[3] = {false, false, false};

}  // namespace

NumberSeparators cliNumberFormat() {
    return NumberSeparators::point();
}

void printMessage(std::string_view text) {
    std::string line = "tavmeli-cli: ";
    line.append(text);
    line.push_back('\n');
    // Written in one call, so that prefix, text and line end stay together.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

int usageError(std::string_view text) {
    printMessage(text);
    printMessage("try 'tavmeli-cli --help'");
    return kExitUsage;
}

std::string escapedForMessage(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test; as
        // unsigned they pass, and UTF-8 text stays readable.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
            continue;
        }
        switch (c) {
            case '\r':
                shown += "\\r";
                break;
            case '\n':
                shown += "\\n";
                break;
            case '\t':
                shown += "\\t";
                break;
            case '\0':
                shown += "\\0";
                break;
            default: {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\x%02x", byte);
                shown += escape;
            }
        }
    }
    return shown;
}

std::string quotedForMessage(std::string_view text) {
    std::string shown = "\"";
    // Cut before escaping, so that no escape is split in the middle.
    shown += escapedForMessage(text.substr(0, kShownLength));
    if (text.size() > kShownLength) {
        shown += "...";
    }
    shown += '"';
    return shown;
}

std::string csvField(std::string_view text) {
    // Only a comma, a quote or a line break needs quoting. A quote inside is doubled: a"b becomes
    // "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

std::string streamErrorText(int error) {
    return error == EBADF ? std::string("it is closed") : std::string(std::strerror(error));
}

bool writeToStandardOutput(std::string_view text) {
    if (closedAtStart(STDOUT_FILENO)) {
        printMessage("cannot write to standard output: it is closed");
        return false;
    }
    // A write may take only part of the text, for instance into a pipe; the rest is offered again
    // until nothing is left.
    while (!text.empty()) {
        const ssize_t count = ::write(STDOUT_FILENO, text.data(), text.size());
        // A signal came before anything was written: try again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A count of 0 is a failure too, or the loop could go on without end.
        if (count <= 0) {
            printMessage("cannot write to standard output: " +
                         (count < 0 ? streamErrorText(errno) : std::string("nothing was written")));
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Fills each closed standard stream with /dev/null. Otherwise the next file opened would get the
// free number, and messages or the report would be written into it.
void guardStandardStreams() {
    // Opened the wrong way round: a read of the output or a write of the input fails with EBADF.
    const int wrongWay[] = {O_WRONLY, O_RDONLY, O_RDONLY};
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            g_closedAtStart[fd] = true;
            // open gives the lowest free number. As the loop goes upwards, that is normally fd
            // itself; dup2 covers the other case.
            const int opened = ::open("/dev/null", wrongWay[fd] | O_CLOEXEC);
            if (opened >= 0 && opened != fd) {
                ::dup2(opened, fd);
                ::close(opened);
            }
        }
    }
}

bool closedAtStart(int fd) {
    return fd >= 0 && fd <= 2 && g_closedAtStart[fd];
}

std::optional<StorageCurve> readProjectCurve(std::string_view bytes, const std::string& shown) {
    ProjectFileReading reading = readProjectFile(bytes, cliNumberFormat());
    if (!reading.ok()) {
        printMessage(shown + ": line " + std::to_string(reading.line) +
                     projectFileRefusal(reading));
        return std::nullopt;
    }
    // A file that reads well line by line may still be refused for its end rows.
    if (const std::optional<std::string> ends = endRowsProblem(reading.curve)) {
        printMessage(shown + ": " + *ends);
        return std::nullopt;
    }
    // The curve is a member of reading, so without the move it would be copied.
    return std::move(reading.curve);
}

std::optional<StorageCurve> loadProjectCurve(const std::string& name) {
    const std::optional<std::string> bytes = readInputText(name);
    if (!bytes) {
        return std::nullopt;
    }
    return readProjectCurve(*bytes, shownName(name));
}

// The last dot counts only after the last slash: "Dam.ACV" gives ".acv", "a.b/curve" gives
// nothing, and a file named just ".acv" is all ending.
std::string fileEnding(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    std::string ending = path.substr(dot);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending;
}

}  // namespace tavmeli::cli
