/*
 * Checks a curve in one walk over its rows, comparing each cell that is a number with the last
 * number above it in the same column. checkCurve and firstOrderProblem share that walk and differ
 * in the callback they hand it: the first collects each problem and goes on, the second passes
 * over cells that are not numbers and stops at the first break in the order. Problems carry copies
 * of the cell texts, which describeCurveProblem shortens and puts into a sentence.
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
    // A view of the curve's own cell text, good only while the curve stays unchanged; a problem
    // gets a copy.
    std::string_view text;
};

// A text of 41 bytes comes out as its first 40 and three dots; one of 40 stays whole.
std::string shownCell(const std::string& text) {
    if (text.size() <= kShownCellLength) {
        return text;
    }
    return text.substr(0, kShownCellLength) + "...";
}

// Walks the curve's rows as checkCurve does and hands each problem to `found`, which returns
// whether to go on.
template <typename Found>
void walkCurveProblems(const StorageCurve& curve, const NumberSeparators& format, Found found) {
    std::optional<LastNumber> elevation;
    std::optional<LastNumber> volume;
    bool goOn = true;
    const auto check = [&](std::size_t row, std::string_view text,
                           const std::optional<double>& value, std::optional<LastNumber>& last,
                           CurveProblemKind notANumber, CurveProblemKind outOfOrder,
                           bool strictlyRising) {
        if (!value) {
            // Testing goOn first keeps found from being called again after it returned false: a
            // row's volume is still checked when its elevation has ended the walk.
            goOn = goOn && found(CurveProblem{row, notANumber, std::string(text), {}, 0});
            return;
        }
        // Equal neighbours are a problem for elevations but not for volumes: 20 after 20 does not
        // rise, yet it does not fall either.
        if (last && (strictlyRising ? !(*value > last->value) : *value < last->value)) {
            goOn = goOn && found(CurveProblem{row, outOfOrder, std::string(text),
                                              std::string(last->text), last->row});
        }
        // The cell becomes the new reference even when it was out of order: of the volumes 10, 20,
        // 5, 7 only the 5 is reported, since 7 is compared with 5.
        last = LastNumber{*value, row, text};
    };
    // The numbers a reading kept for this format, else each cell converted here.
    const std::vector<CurveRowNumbers>* numbers = curve.numbers(format);
    const auto number = [&](std::string_view text, double kept) -> std::optional<double> {
        if (numbers == nullptr) {
            return toDoubleLocale(text, format);
        }
        // Kept numbers mark a cell that is no number with NaN; check expects an empty optional for
        // it.
        return std::isnan(kept) ? std::nullopt : std::optional<double>(kept);
    };
    for (std::size_t i = 0; i < curve.size() && goOn; ++i) {
        const CurveRowView row = curve[i];
        const CurveRowNumbers kept = numbers != nullptr ? (*numbers)[i] : CurveRowNumbers{};
        check(i + 1, row.elevation, number(row.elevation, kept.elevation), elevation,
              CurveProblemKind::ElevationNotANumber, CurveProblemKind::ElevationNotRising, true);
        check(i + 1, row.volume, number(row.volume, kept.volume), volume,
              CurveProblemKind::VolumeNotANumber, CurveProblemKind::VolumeFalls, false);
    }
}

}  // namespace

std::vector<CurveProblem> checkCurve(const StorageCurve& curve, const NumberSeparators& format) {
    std::vector<CurveProblem> problems;
    walkCurveProblems(curve, format, [&problems](CurveProblem problem) {
        problems.push_back(std::move(problem));
        return true;
    });
    return problems;
}

std::optional<CurveProblem> firstOrderProblem(const StorageCurve& curve,
                                              const NumberSeparators& format) {
    std::optional<CurveProblem> first;
    walkCurveProblems(curve, format, [&first](CurveProblem problem) {
        if (problem.kind != CurveProblemKind::ElevationNotRising &&
            problem.kind != CurveProblemKind::VolumeFalls) {
            return true;
        }
        first = std::move(problem);
        return false;
    });
    return first;
}

std::string describeCurveProblem(const CurveProblem& problem) {
    std::string text = "row " + std::to_string(problem.row) + ": ";
    const std::string cell = shownCell(problem.cell);
    const std::string earlier = shownCell(problem.earlierCell);
    const std::string earlierRow = std::to_string(problem.earlierRow);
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
    // Reached only by a value outside the four kinds, since each case returns.
    return text;
}

}  // namespace tavmeli
