/*
 * Finds the cells of a curve that are not numbers or break its order, and words each finding as
 * text. checkCurve goes through the rows once, elevation before volume, and remembers for each
 * column the last cell that was a number; one lambda compares the next number with it. The numbers
 * come from those the curve kept for the format, or else from converting the cells. A problem
 * carries the full cell texts, which are shortened only when it is described.
 */
#include "curve/CurveCheck.h"

#include <cmath>
#include <optional>

#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

constexpr std::size_t kShownCellLength = 40;

// One column's last cell that was a number, for the comparison of the next one.
struct LastNumber {
    double value = 0.0;
    std::size_t row = 0;
    // A view, not a copy, so the text must stay in place until a later row has been compared with
    // it.
    std::string_view text;
};

std::string shownCell(const std::string& text) {
    if (text.size() <= kShownCellLength) {
        return text;
    }
    return text.substr(0, kShownCellLength) + "...";
}

}  // namespace

std::vector<CurveProblem> checkCurve(const StorageCurve& curve, const NumberSeparators& format) {
    std::vector<CurveProblem> problems;
    std::optional<LastNumber> elevation;
    std::optional<LastNumber> volume;
    const auto check = [&](std::size_t row, std::string_view text,
                           const std::optional<double>& value, std::optional<LastNumber>& last,
                           CurveProblemKind notANumber, CurveProblemKind outOfOrder,
                           bool strictlyRising) {
        if (!value) {
            problems.push_back({row, notANumber, std::string(text), {}, 0});
            // Leaves last untouched, so the next number is compared with the one before this cell.
            return;
        }
        // An equal value is a problem for a strictly rising column but not for the other; the
        // column's first number has nothing to be compared with.
        if (last && (strictlyRising ? !(*value > last->value) : *value < last->value)) {
            problems.push_back(
                {row, outOfOrder, std::string(text), std::string(last->text), last->row});
        }
        // Updated even after a problem, so each number is compared with its nearest predecessor:
        // of the elevations 10, 5, 7 only 5 is reported, because 7 rises above 5.
        last = LastNumber{*value, row, text};
    };
    // The numbers a reading kept for this format, else each cell converted here.
    const std::vector<CurveRowNumbers>* numbers = curve.numbers(format);
    const auto number = [&](std::string_view text, double kept) -> std::optional<double> {
        if (numbers == nullptr) {
            return toDoubleLocale(text, format);
        }
        // Among the kept numbers, NaN marks a cell that is not a number.
        return std::isnan(kept) ? std::nullopt : std::optional<double>(kept);
    };
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const CurveRowView row = curve[i];
        // Without kept numbers this is only a filler, as the lambda then converts the text and
        // ignores it.
        const CurveRowNumbers kept = numbers != nullptr ? (*numbers)[i] : CurveRowNumbers{};
        check(i + 1, row.elevation, number(row.elevation, kept.elevation), elevation,
              CurveProblemKind::ElevationNotANumber, CurveProblemKind::ElevationNotRising, true);
        check(i + 1, row.volume, number(row.volume, kept.volume), volume,
              CurveProblemKind::VolumeNotANumber, CurveProblemKind::VolumeFalls, false);
    }
    return problems;
}

std::string describeCurveProblem(const CurveProblem& problem) {
    std::string text = "row " + std::to_string(problem.row) + ": ";
    const std::string cell = shownCell(problem.cell);
    const std::string earlier = shownCell(problem.earlierCell);
    const std::string earlierRow = std::to_string(problem.earlierRow);
    // The earlier cell and row are used only by the two order problems; the others leave them
    // empty and 0.
    switch (problem.kind) {
        case CurveProblemKind::ElevationNotANumber:
            return text + "the elevation \"" + cell + "\" is not a number";
        case CurveProblemKind::VolumeNotANumber:
            return text + "the volume \"" + cell + "\" is not a number";
        case CurveProblemKind::ElevationNotRising:
            return text + "the elevation " + cell + " does not rise above " + earlier + " in row " +
                   earlierRow;
        case CurveProblemKind::VolumeFalls:
            return text + "the volume " + cell + " falls below " + earlier + " in row " +
                   earlierRow;
    }
    return text;
}

}  // namespace tavmeli
