#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curve/CurveCheck.h"
#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"
#include "query/CurveElevationIndex.h"

namespace tavmeli {

// What the question "at which level does the curve hold this volume?" comes to; the window and
// the command line choose the words for each.
enum class LevelOutcome {
    Level,             // the level was found
    EmptyVolume,       // nothing given
    NoCurveData,       // the curve has no row
    BelowMinimum,      // the volume lies below the first row's volume
    AboveMaximum,      // the volume lies above the last row's volume
    VolumeNotANumber,  // the volume text is not a number
    CurveNotANumber,   // a cell that the answer needs is not a number
    CurveOutOfOrder,   // an elevation does not rise or a volume falls (see curveProblem)
};

struct LevelAnswer {
    LevelOutcome outcome = LevelOutcome::EmptyVolume;
    double level = 0.0;
};

// The inverse of the volume query: the curve's volumes and elevations read once per curve
// revision and number format, so that each answer is a bisection. The level is interpolated
// linearly between the two rows around the volume; on a flat stretch (equal volumes) it is the
// lowest level that holds the volume. Rows up to the first one with a cell that is not a number
// take part; a volume beyond them has no answer. A curve whose elevations do not rise or whose
// volumes fall, as the curve check finds them, answers no volume: one volume could then lie at
// several levels.
class LevelForVolume {
  public:
    // Reads the curve again if it or the number format changed since the last call.
    void update(const StorageCurve& curve, const NumberSeparators& format);

    // The level for a volume, after update().
    LevelAnswer levelFor(double volume) const;
    // The curve check's first elevation that does not rise or volume that falls, after update().
    const std::optional<CurveProblem>& orderProblem() const { return m_orderProblem; }

  private:
    bool m_built = false;
    std::uint64_t m_revision = 0;
    NumberSeparators m_format;
    std::size_t m_rows = 0;
    std::optional<double> m_firstVolume;
    std::optional<double> m_lastVolume;
    std::optional<CurveProblem> m_orderProblem;
    std::vector<double> m_elevations;
    std::vector<double> m_volumes;
    // The largest volume among rows 0 to i; it never falls, so the bisection works on it whatever
    // the rows hold (a curve out of order answers no volume, see orderProblem()).
    std::vector<double> m_runningMaximum;
};

struct LevelQueryResult {
    LevelOutcome outcome = LevelOutcome::EmptyVolume;
    std::string levelText;                     // with the format's decimal separator
    std::optional<CurveProblem> curveProblem;  // for CurveOutOfOrder
};

// The whole question for a volume text read by the format: the level is written with at least
// three decimals and as many more as the volume query (the Get Volume rule) needs to answer the
// same volume, rounded "0.000", for that text.
LevelQueryResult queryLevel(std::string_view volumeText, const StorageCurve& curve,
                            const NumberSeparators& format, LevelForVolume& levels,
                            CurveElevationIndex& elevations);

}  // namespace tavmeli
