#include "cli/ProjectFileCheck.h"

#include <algorithm>

#include "cli/CliSupport.h"
#include "curve/CurveAxisRange.h"
#include "numbers/NumberParsing.h"

namespace tavmeli::cli {

std::string projectFileRefusal(const ProjectFileReading& reading) {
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

std::optional<std::string> endRowsProblem(const StorageCurve& curve) {
    if (curve.empty()) {
        return "line 1: the file holds no rows";
    }
    if (curveChartRangeFromData(curve, cliNumberFormat())) {
        return std::nullopt;
    }
    const bool firstIsNumbers = toDoubleLocale(curve.front().elevation, cliNumberFormat()) &&
                                toDoubleLocale(curve.front().volume, cliNumberFormat());
    return "line " + std::to_string(firstIsNumbers ? curve.size() : 1) + ": the " +
           (firstIsNumbers ? "last" : "first") + " row does not hold two numbers";
}

std::optional<std::size_t> firstDifferentRow(const StorageCurve& first,
                                             const StorageCurve& second) {
    const std::size_t rows = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < rows; ++i) {
        if (first[i].elevation != second[i].elevation || first[i].volume != second[i].volume) {
            return i + 1;
        }
    }
    if (first.size() != second.size()) {
        return rows + 1;
    }
    return std::nullopt;
}

std::optional<std::string> readBackProblem(std::string_view bytes) {
    return readBackProblem(bytes, readProjectFile(bytes, cliNumberFormat()));
}

std::optional<std::string> readBackProblem(std::string_view bytes,
                                           const ProjectFileReading& reading) {
    if (!reading.ok()) {
        return "line " + std::to_string(reading.line) + projectFileRefusal(reading) +
               " in the file to be written";
    }
    if (std::optional<std::string> ends = endRowsProblem(reading.curve)) {
        return *ends + " in the file to be written";
    }
    // Each row written again as the curve read holds it: the same bytes, line for line. A row
    // after the first is made after a stand-in byte, as inside a whole file (only the file's first
    // cell is quoted for a leading byte order mark).
    std::string row;
    std::size_t at = 0;
    for (std::size_t i = 0; i < reading.curve.size(); ++i) {
        row.assign(i == 0 ? 0 : 1, ' ');
        appendProjectFileRow(row, reading.curve[i].elevation, reading.curve[i].volume);
        const std::string_view made = std::string_view(row).substr(i == 0 ? 0 : 1);
        if (bytes.substr(at, made.size()) != made) {
            return "line " + std::to_string(i + 1) +
                   ": the file to be written would be read back with other values";
        }
        at += made.size();
    }
    if (at != bytes.size()) {
        return "line " + std::to_string(reading.curve.size() + 1) +
               ": the file to be written would be read back with other values";
    }
    return std::nullopt;
}

}  // namespace tavmeli::cli
