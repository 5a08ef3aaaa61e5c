#pragma once

#include <string_view>

#include "gauge/GaugeLineDecoder.h"
#include "gauge/InstallationValues.h"

namespace tavmeli {

inline constexpr double kMetresPerFoot = 0.3048;

// The elevation unit in use, as the units captions name it.
enum class ElevationUnitKind { Metres, Feet, UserDefined };

// "Feet" is feet, "Unit" (user-defined units) is neither; any other caption ("Meters", "Meter")
// is metres.
ElevationUnitKind elevationUnitKind(std::string_view caption);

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
