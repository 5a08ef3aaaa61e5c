#include "cli/ProjectFileCheck.h"

#include <algorithm>

#include "cli/CliSupport.h"
#include "curve/CurveAxisRange.h"
#include "import/RowsBlock.h"
#include "numbers/NumberParsing.h"

namespace tavmeli::cli {

std::string refusedCellText(ProjectFileProblem problem, std::string_view cell) {
    const std::string quoted = quotedForMessage(cell);
    switch (problem) {
        case ProjectFileProblem::OtherDecimalSign:
            return quoted + " uses another decimal sign than the rest of its column";
        case ProjectFileProblem::AmbiguousNumber:
            return quoted +
                   " could be read as two different numbers; nothing in the file tells whether "
                   "its decimal sign is \".\" or \",\"";
        case ProjectFileProblem::NumberOutOfRange:
            return quoted + " is too large a number";
        case ProjectFileProblem::NoFieldSeparator:
        case ProjectFileProblem::None:
            break;
    }
    return {};
}

std::string projectFileRefusal(const ProjectFileReading& reading) {
    if (reading.problem == ProjectFileProblem::NoFieldSeparator) {
        return " holds no \",\" between two cells";
    }
    if (reading.problem == ProjectFileProblem::None) {
        return {};
    }
    return ": " + refusedCellText(reading.problem, reading.cellText);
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
    // Plain rows open as the bytes written, which a scan shows more cheaply than a reading.
    if (scanPlainRows(bytes).opensAsWritten()) {
        return std::nullopt;
    }
    return readBackProblem(bytes, readProjectFile(bytes, cliNumberFormat()));
}

std::optional<std::string> readBackProblem(std::string_view bytes,
                                           const ProjectFileReading& reading) {
    // Named by the rows of the file to be written, which need not be the lines of the input.
    const auto row = [](std::size_t number) {
        return "row " + std::to_string(number) + " of the file to be written";
    };
    if (!reading.ok()) {
        return row(reading.line) + projectFileRefusal(reading);
    }
    if (endRowsProblem(reading.curve)) {
        return "the first or the last row of the file to be written does not hold two numbers";
    }
    // Each row written again as the curve read holds it: the same bytes, line for line. A row
    // after the first is made after a stand-in byte, as inside a whole file (only the file's first
    // cell is quoted for a leading byte order mark).
    std::string line;
    std::size_t at = 0;
    for (std::size_t i = 0; i < reading.curve.size(); ++i) {
        line.assign(i == 0 ? 0 : 1, ' ');
        appendProjectFileRow(line, reading.curve[i].elevation, reading.curve[i].volume);
        const std::string_view made = std::string_view(line).substr(i == 0 ? 0 : 1);
        if (bytes.substr(at, made.size()) != made) {
            return row(i + 1) + " would be read back with other values";
        }
        at += made.size();
    }
    if (at != bytes.size()) {
        return row(reading.curve.size() + 1) + " would be read back with other values";
    }
    return std::nullopt;
}

}  // namespace tavmeli::cli
