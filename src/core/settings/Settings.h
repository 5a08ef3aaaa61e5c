#pragma once

#include "calibration/CalibrationOffsets.h"
#include "import/ColumnEnds.h"

namespace tavmeli {

// What settings.ini keeps: the report's column ends and the chart's calibration offsets.
struct Settings {
    ColumnEnds columnEnds;
    CalibrationOffsets calibration;
    // An applied calibration that settings.ini does not hold yet; it is written at shutdown.
    bool calibrationChanged = false;
};

}  // namespace tavmeli
