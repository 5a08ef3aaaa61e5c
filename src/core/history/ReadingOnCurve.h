#pragma once

#include "curve/StorageCurve.h"
#include "history/HistoryReading.h"
#include "numbers/NumberSeparators.h"
#include "query/CurveElevationIndex.h"

namespace tavmeli {

// A reading of the level with its stored volume and percent full by the curve, as Get Volume
// answers them: the volume checked against the curve's ends and rounded to three decimals, the
// percent of the curve's last volume. A level off the curve (or on a cell that is no number)
// keeps empty volume and percent. The other fields are left for the caller to fill.
HistoryReading historyReadingOnCurve(double level, const StorageCurve& curve,
                                     const NumberSeparators& format, CurveElevationIndex& index);

}  // namespace tavmeli
