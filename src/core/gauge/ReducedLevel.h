#pragma once

#include "gauge/GaugeLineDecoder.h"
#include "gauge/InstallationValues.h"
#include "units/MeasurementUnits.h"

namespace tavmeli {

inline constexpr double kMetresPerFoot = 0.3048;

// The elevation unit in use.
enum class ElevationUnitKind { Metres, Feet, UserDefined };

// Feet are feet, user-defined units are neither; the metre units (at start or chosen) are metres.
ElevationUnitKind elevationUnitKind(MeasurementUnits units);

struct ReducedLevel {
    double level = 0.0;
    // With user-defined units the reading cannot be converted and is used as sent.
    bool readingAsSent = false;
};

// Water level = RL of the TBM - cable length + gauge reading, the reading converted from metres or
// feet (0.3048 m exactly) into the elevation unit.
ReducedLevel reducedLevel(const InstallationValues& installation, double reading,
                          GaugeDepthUnit readingUnit, ElevationUnitKind elevationUnit);

}  // namespace tavmeli
