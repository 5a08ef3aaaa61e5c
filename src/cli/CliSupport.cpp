/*
 * Gives the subcommands curve loading, messages and text formatting, with the decimal point as the
 * number format. A curve file goes through readTextFile, then readProjectFile, then, for numeric
 * use, a check of its end rows. The step that refuses the file prints the reason through
 * printMessage and yields nullopt, so the caller only has to pick an exit code. No state is kept
 * between calls.
 */
#include "cli/CliSupport.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "curve/CurveAxisRange.h"
#include "curve/ProjectFile.h"
#include "numbers/DecimalSign.h"
#include "platform/FileStore.h"

namespace tavmeli::cli {
namespace {

// Counted in bytes, without the quotes and the dots: a text of 40 bytes is shown whole, one of 41
// as its first 40 and "...".
constexpr std::size_t kShownLength = 40;

QString filePath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Looks at the path again after a read has failed. Existence is tested first, since a missing file
// is not readable either and would otherwise be reported as a permission problem.
std::string unreadableReason(const std::string& path) {
    const QFileInfo info(filePath(path));
    if (!info.exists()) {
        return "no such file";
    }
    if (info.isDir()) {
        return "it is a folder";
    }
    if (!info.isReadable()) {
        return "permission denied";
    }
    return "it cannot be read";
}

// Why File › Open would refuse the file, after "line N".
std::string readingFailure(const ProjectFileReading& reading) {
    const std::string cell = quotedForMessage(reading.cellText);
    switch (reading.problem) {
        case ProjectFileProblem::NoFieldSeparator:
            return " holds no \",\" between two cells";
        case ProjectFileProblem::OtherDecimalSign:
            return ": " + cell + " uses another decimal sign than the rest of its column";
        case ProjectFileProblem::AmbiguousNumber:
            return ": " + cell +
                   " could be read as two different numbers; nothing in the file tells whether "
                   "its decimal sign is \".\" or \",\"";
        case ProjectFileProblem::NumberOutOfRange:
            return ": " + cell + " is too large a number";
        case ProjectFileProblem::None:
            break;
    }
    return {};
}

}  // namespace

NumberSeparators cliNumberFormat() {
    return NumberSeparators::point();
}

void printMessage(std::string_view text) {
    std::string line = "tavmeli-cli: ";
    line.append(text);
    line.push_back('\n');
    // Written by length in one call, so the text needs no terminating NUL.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

int usageError(std::string_view text) {
    printMessage(text);
    printMessage("try 'tavmeli-cli --help'");
    return kExitUsage;
}

std::string quotedForMessage(std::string_view text) {
    std::string shown = "\"";
    shown.append(text.substr(0, kShownLength));
    if (text.size() > kShownLength) {
        shown += "...";
    }
    shown += '"';
    return shown;
}

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    // Quotes inside are doubled as they are copied: a"b becomes "a""b".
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

std::optional<std::string> readTextFile(const std::string& path) {
    std::optional<std::string> bytes = readWholeFile(filePath(path));
    if (!bytes) {
        printMessage(path + ": " + unreadableReason(path));
        return std::nullopt;
    }
    if (bytes->empty()) {
        printMessage(path + ": the file is empty");
        return std::nullopt;
    }
    if (bytes->find('\0') != std::string::npos) {
        printMessage(path + ": not a text file (it holds a NUL byte)");
        return std::nullopt;
    }
    return bytes;
}

std::optional<StorageCurve> loadProjectCurve(const std::string& path, CurveUse use) {
    const std::optional<std::string> bytes = readTextFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    ProjectFileReading reading = readProjectFile(*bytes, cliNumberFormat());
    if (!reading.ok()) {
        printMessage(path + ": line " + std::to_string(reading.line) + readingFailure(reading));
        return std::nullopt;
    }
    // The chart range stands for the end rows here: a curve without one is refused for numeric
    // use, while AsStored skips the test.
    if (use == CurveUse::ForNumbers && !curveChartRangeFromData(reading.curve, cliNumberFormat())) {
        printMessage(path + ": the first or the last row is not a number");
        return std::nullopt;
    }
    // The curve is a member of a local, which a plain return would copy; the move hands its rows
    // over.
    return std::move(reading.curve);
}

StorageCurve withDecimalPoint(const StorageCurve& curve) {
    const auto cell = [](std::string_view text) {
        return cellTextInUserFormat(text, readCell(text, std::nullopt), cliNumberFormat());
    };
    StorageCurve converted;
    converted.reserve(curve.size());
    for (const CurveRowView row : curve) {
        converted.append(cell(row.elevation), cell(row.volume));
    }
    // The headings are carried over as they stand, without the conversion the rows get.
    converted.setHeadings(curve.headings());
    return converted;
}

std::string fileEnding(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "data.v2/curve" has its dot at 4 and its
    // slash at 7, so the ending is empty.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    std::string ending = path.substr(dot);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending;
}

}  // namespace tavmeli::cli
