/*
 * Maps each unit setting to its pair of caption texts and joins a pair into one line for display.
 */
#include "units/MeasurementUnits.h"

namespace tavmeli {

UnitCaptions unitCaptions(MeasurementUnits units) {
    switch (units) {
        case MeasurementUnits::StartingMetres:
            // Leaves the switch for the return below it, which also serves any value without a
            // case.
            break;
        case MeasurementUnits::Metres:
            return {"Meter", "Cu. meter"};
        case MeasurementUnits::Feet:
            return {"Feet", "Cu. feet"};
        case MeasurementUnits::UserDefined:
            return {"Unit", "Cu. unit"};
    }
    return {"Meters", "Cu. Meter"};
}

std::string unitsSummary(MeasurementUnits units) {
    const UnitCaptions captions = unitCaptions(units);
    return captions.elevation + " & " + captions.volume;
}

}  // namespace tavmeli
