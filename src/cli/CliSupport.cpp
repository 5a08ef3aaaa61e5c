#include "cli/CliSupport.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "curve/CurveAxisRange.h"
#include "curve/CurveCsv.h"
#include "curve/ProjectFile.h"
#include "numbers/NumberText.h"
#include "platform/FileStore.h"

namespace tavmeli::cli {
namespace {

constexpr std::size_t kShownLength = 40;

QString filePath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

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

// A cell that reads as a number only with a decimal comma.
bool isDecimalCommaNumber(const std::string& cell) {
    return cell.find(',') != std::string::npos &&
           !toDoubleLocale(cell, NumberSeparators::point()) &&
           toDoubleLocale(cell, NumberSeparators::comma());
}

}  // namespace

NumberSeparators cliNumberFormat() {
    return NumberSeparators::point();
}

void printMessage(std::string_view text) {
    std::string line = "tavmeli-cli: ";
    line.append(text);
    line.push_back('\n');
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
    StorageCurve curve;
    if (!appendProjectFileRows(*bytes, curve)) {
        printMessage(path + ": line " + std::to_string(curve.size() + 1) +
                     " holds no \",\" between two cells");
        return std::nullopt;
    }
    if (use == CurveUse::AsStored) {
        return curve;
    }
    curve = withDecimalPoint(std::move(curve));
    if (!curveChartRangeFromData(curve, cliNumberFormat())) {
        printMessage(path + ": the first or the last row is not a number");
        return std::nullopt;
    }
    return curve;
}

StorageCurve withDecimalPoint(StorageCurve curve) {
    const bool any = std::any_of(curve.begin(), curve.end(), [](const CurveRow& row) {
        return isDecimalCommaNumber(row.elevation) || isDecimalCommaNumber(row.volume);
    });
    if (!any) {
        return curve;
    }
    StorageCurve converted;
    converted.reserve(curve.size());
    const auto cell = [](const std::string& text) {
        return isDecimalCommaNumber(text) ? curveCsvCell(text) : text;
    };
    for (const CurveRow& row : curve) {
        converted.append(cell(row.elevation), cell(row.volume));
    }
    converted.setHeadings(curve.headings());
    return converted;
}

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
