#include "curve/ProjectFileNumbers.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace tavmeli {
namespace {

ProjectFileProblem problemOf(CellStatus status) {
    switch (status) {
        case CellStatus::OutOfRange:
            return ProjectFileProblem::NumberOutOfRange;
        case CellStatus::Ambiguous:
            return ProjectFileProblem::AmbiguousNumber;
        case CellStatus::OtherSign:
            return ProjectFileProblem::OtherDecimalSign;
        case CellStatus::Number:
        case CellStatus::NotANumber:
            break;
    }
    return ProjectFileProblem::None;
}

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The cells of a curve read with their columns' decimal signs: each cell's text and number as
// the user's format reads it. The texts are the file's wherever the user's separators are the
// ones a cell was read with, which is every cell of a file opened in the regional setting it
// was written in; only then is no new text made.
class CellsInUserFormat {
  public:
    explicit CellsInUserFormat(const NumberSeparators& userFormat)
        : m_userFormat(userFormat),
          m_userIsPoint(userFormat == NumberSeparators::point()),
          m_userIsComma(userFormat == NumberSeparators::comma()) {}

    struct Cell {
        std::string_view original;
        std::string converted;  // the text in the user's format when it differs from the original
        bool changed = false;
        double number = 0.0;  // NaN for a cell that is not a number
        std::string_view text() const { return changed ? std::string_view(converted) : original; }
    };

    Cell read(std::string_view text, const CellReading& reading) const {
        Cell cell;
        cell.original = text;
        const bool sameFormat = reading.sign == DecimalSign::Comma ? m_userIsComma : m_userIsPoint;
        if (sameFormat) {
            cell.number = reading.status == CellStatus::Number ? reading.value : kNotANumber;
            return cell;
        }
        cell.converted = cellTextInUserFormat(text, reading, m_userFormat);
        cell.changed = cell.converted != text;
        cell.number = toDoubleLocale(cell.text(), m_userFormat).value_or(kNotANumber);
        return cell;
    }

  private:
    const NumberSeparators& m_userFormat;
    bool m_userIsPoint;
    bool m_userIsComma;
};

// Reads every cell of the curve with its column's sign, in row order, and stops at the first
// cell that no sign rule lets stand. The curve ends with the cells' texts in the user's format
// and keeps their numbers.
}  // namespace

void readProjectFileNumbers(ProjectFileReading& result, std::optional<DecimalSign> elevationSign,
                            std::optional<DecimalSign> volumeSign,
                            const NumberSeparators& userFormat,
                            std::vector<CurveRowNumbers> pointReadings) {
    const StorageCurve& read = result.curve;
    const CellsInUserFormat cells(userFormat);
    // The numbers are written over the point readings, which are not needed past their row.
    std::vector<CurveRowNumbers> numbers = std::move(pointReadings);
    if (numbers.size() != read.size()) {
        numbers.assign(read.size(), {kNotANumber, kNotANumber});
    }
    // A cell of a column read with "." whose point reading the split already made needs no other.
    const auto readOne = [](std::string_view text, std::optional<DecimalSign> sign,
                            double pointReading) {
        if (sign == DecimalSign::Point && !std::isnan(pointReading)) {
            return CellReading{CellStatus::Number, pointReading, DecimalSign::Point};
        }
        return readCell(text, sign);
    };
    // Made only when a cell's text changes, from the rows before it on.
    StorageCurve converted;
    bool converting = false;
    // Columns read with "." for a user who writes ".": a row whose point readings the split made
    // already stands as it is, text and numbers.
    const bool pointThroughout = elevationSign == DecimalSign::Point &&
                                 volumeSign == DecimalSign::Point &&
                                 userFormat == NumberSeparators::point();
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (pointThroughout && !converting && !std::isnan(numbers[i].elevation) &&
            !std::isnan(numbers[i].volume)) {
            continue;
        }
        const CurveRowView row = read[i];
        const CellReading elevation = readOne(row.elevation, elevationSign, numbers[i].elevation);
        const CellReading volume = readOne(row.volume, volumeSign, numbers[i].volume);
        for (const auto& [reading, text] :
             {std::pair{elevation, row.elevation}, std::pair{volume, row.volume}}) {
            if (const ProjectFileProblem problem = problemOf(reading.status);
                problem != ProjectFileProblem::None) {
                result.problem = problem;
                result.line = i + 1;
                result.cellText = std::string(text);
                return;
            }
        }
        const CellsInUserFormat::Cell elevationCell = cells.read(row.elevation, elevation);
        const CellsInUserFormat::Cell volumeCell = cells.read(row.volume, volume);
        if (!converting && (elevationCell.changed || volumeCell.changed)) {
            converting = true;
            converted.reserve(read.size());
            for (std::size_t before = 0; before < i; ++before) {
                converted.append(read[before].elevation, read[before].volume);
            }
        }
        if (converting) {
            converted.append(elevationCell.text(), volumeCell.text());
        }
        numbers[i] = {elevationCell.number, volumeCell.number};
    }
    if (converting) {
        result.curve = std::move(converted);
    }
    result.curve.keepNumbers(userFormat, std::move(numbers));
}

}  // namespace tavmeli
