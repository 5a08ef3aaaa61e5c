#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavmeli {

// How far the chart's plot grid lies inside its plot rectangle on each side, in twips.
struct CalibrationOffsets {
    std::int16_t gridLeft = 0;
    std::int16_t gridRight = 0;
    std::int16_t gridTop = 0;
    std::int16_t gridBottom = 0;
    bool operator==(const CalibrationOffsets&) const = default;
};

// The two report column ends: character counts 0 to 80.
struct ColumnEnds {
    std::int16_t columnEnd1 = 0;
    std::int16_t columnEnd2 = 0;
    bool operator==(const ColumnEnds&) const = default;
};

// The curve as the chart reads it: point i is (volume text, elevation text) of table row i + 1,
// the cells' texts unchanged. Not dimensioned before the first rebuild.
struct CurveChartData {
    bool dimensioned = false;
    std::vector<std::string> volumes;
    std::vector<std::string> elevations;

    std::size_t size() const { return volumes.size(); }
};

// One report line cut at the column ends: the texts as found in the line, nothing converted.
struct DepthSlice {
    std::string initialDepth;
    std::string endDepth;
    std::string fillVolume;
    std::string cutVolume;
    bool operator==(const DepthSlice&) const = default;
};

// What the windows of the program share for the whole run.
struct ProgramState {
    ColumnEnds columnEnds;
    CalibrationOffsets calibration;
    bool calibrationChanged = false;
    // The units that captions show; the main window sets them again as it loads.
    std::string elevationUnit = "Meters";  // UTF-8
    std::string volumeUnit = "Cu. Meter";  // UTF-8
    CurveChartData curveChartData;
    // The import's slices from its last build, in report order.
    std::vector<DepthSlice> depthSlices;
};

}  // namespace tavmeli
