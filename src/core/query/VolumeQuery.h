#pragma once

#include <string>
#include <string_view>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"
#include "query/CurveElevationIndex.h"

namespace tavmeli {

// What a volume query for a typed level comes to; the window shows the message that goes with it.
enum class QueryOutcome {
    Volume,               // volumeText holds the volume, "0.000"
    EmptyLevel,           // nothing typed
    NoCurveData,          // the curve has no row
    BelowMinimum,         // the level lies below the first row's elevation
    AboveMaximum,         // the level lies above the last row's elevation
    LevelNotANumber,      // the level passed the checks but is not a number
    LevelNotANumberHere,  // the level looks like a number but not with the user's separators
    LevelOutOfRange,      // the level is a number too large for a double
    CurveNotANumber,      // a cell that the query reads is not a number
};

struct QueryResult {
    QueryOutcome outcome = QueryOutcome::EmptyLevel;
    std::string volumeText;
    // For a Volume outcome, the strict reading of the level and the volume there (rounded to three
    // decimals, as volumeText shows it), so that callers do not read and interpolate again.
    double level = 0.0;
    double volume = 0.0;
};

// The query for the typed level (UTF-8): an empty text is refused; so is a text made of digits,
// signs and separators that is no number with the user's separators (under "." as the decimal
// sign "100,5" is never 1005, "2500,500" never 2500500), and a number too large for a double; the
// strict reading of the level is checked against the first and the last row's elevation (equal
// passes) and interpolated on the curve, every cell read as the interpolation reads it. A text
// that is no number is checked by its leading number (blanks as 0) before it is refused.
QueryResult queryVolume(std::string_view levelText, const StorageCurve& curve,
                        const NumberSeparators& format, CurveElevationIndex& index);
// The same query for a level given as a number, as the strict reading of a typed level goes on.
QueryResult queryVolumeAt(double level, const StorageCurve& curve, const NumberSeparators& format,
                          CurveElevationIndex& index);

}  // namespace tavmeli
