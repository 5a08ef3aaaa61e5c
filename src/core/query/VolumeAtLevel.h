#pragma once

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"
#include "query/CurveElevationIndex.h"

namespace tavmeli {

enum class LevelVolumeOutcome {
    Volume,           // volume holds the stored volume at the level
    NoCurve,          // the curve has no row
    BelowCurve,       // below the first row's elevation
    AboveCurve,       // above the last row's elevation
    CurveNotANumber,  // a cell that the query reads is not a number
};

struct LevelVolume {
    LevelVolumeOutcome outcome = LevelVolumeOutcome::NoCurve;
    double volume = 0.0;
};

// The Get Volume rule for a level given as a number: checked against the first and the last row's
// elevation (equal passes), then interpolated and rounded to three decimals. Cells are read as
// curveElevation and curveVolume read them.
LevelVolume volumeAtLevel(double level, const StorageCurve& curve, const NumberSeparators& format,
                          CurveElevationIndex& index);

}  // namespace tavmeli
