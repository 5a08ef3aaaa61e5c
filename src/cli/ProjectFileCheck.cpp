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
    const ProjectFileReading reading = readProjectFile(bytes, cliNumberFormat());
    if (!reading.ok()) {
        return "line " + std::to_string(reading.line) + projectFileRefusal(reading) +
               " in the file to be written";
    }
    if (std::optional<std::string> ends = endRowsProblem(reading.curve)) {
        return *ends + " in the file to be written";
    }
    const std::string again = projectFileText(reading.curve);
    if (again == bytes) {
        return std::nullopt;
    }
    const auto [mine, theirs] =
        std::mismatch(bytes.begin(), bytes.end(), again.begin(), again.end());
    const auto line = 1 + std::count(bytes.begin(), mine, '\n');
    return "line " + std::to_string(line) +
           ": the file to be written would be read back with other values";
}

}  // namespace tavmeli::cli
