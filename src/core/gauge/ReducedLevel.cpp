/*
 * Turns a gauge reading into a water level in the elevation unit, converting the reading only when
 * its own unit is the other one of metres and feet.
 */
#include "gauge/ReducedLevel.h"

namespace tavmeli {

ElevationUnitKind elevationUnitKind(std::string_view caption) {
    if (caption == "Feet") {
        return ElevationUnitKind::Feet;
    }
    if (caption == "Unit") {
        return ElevationUnitKind::UserDefined;
    }
    return ElevationUnitKind::Metres;
}

ReducedLevel reducedLevel(const InstallationValues& installation, double reading,
                          GaugeDepthUnit readingUnit, ElevationUnitKind elevationUnit) {
    double converted = reading;
    bool asSent = false;
    switch (elevationUnit) {
        case ElevationUnitKind::Metres:
            if (readingUnit == GaugeDepthUnit::Feet) {
                converted = reading * kMetresPerFoot;
            }
            break;
        case ElevationUnitKind::Feet:
            if (readingUnit == GaugeDepthUnit::Metres) {
                converted = reading / kMetresPerFoot;
            }
            break;
        case ElevationUnitKind::UserDefined:
            asSent = true;
            break;
    }
    // The two installation values enter unconverted, as they are already in the elevation unit. In
    // metres, a bench mark at 12.5, a cable of 8 and a reading of 3.152 give 7.652.
    return {installation.tbmLevel - installation.cableLength + converted, asSent};
}

}  // namespace tavmeli
