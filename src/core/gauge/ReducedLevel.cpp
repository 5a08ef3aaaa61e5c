/*
 * Turns a gauge reading into a water level: elevationUnitKind narrows the measurement units to the
 * kind that reducedLevel takes to decide whether the reading is scaled.
 */
#include "gauge/ReducedLevel.h"

namespace tavmeli {

ElevationUnitKind elevationUnitKind(MeasurementUnits units) {
    switch (units) {
        case MeasurementUnits::Feet:
            return ElevationUnitKind::Feet;
        case MeasurementUnits::UserDefined:
            return ElevationUnitKind::UserDefined;
        case MeasurementUnits::StartingMetres:
        case MeasurementUnits::Metres:
            break;
    }
    // Both metre cases arrive here, as would a value outside the enumeration.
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
    // The installation values are already in the elevation unit, so only the reading is converted:
    // 12.5 - 8 + 3.152 m gives 7.652 in metres.
    return {installation.tbmLevel - installation.cableLength + converted, asSent};
}

}  // namespace tavmeli
