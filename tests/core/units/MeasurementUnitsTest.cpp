/*
 * Checks the captions that unitCaptions and unitsSummary give for four MeasurementUnits values,
 * and the order of the table of units offered for choice. StartingMetres and Metres are distinct
 * values with different captions.
 */
#include "units/MeasurementUnits.h"

#include <gtest/gtest.h>

namespace tavmeli {
namespace {

TEST(MeasurementUnits, CaptionsAreMadeFromTheUnits) {
    struct Case {
        MeasurementUnits units;
        const char* elevation;
        const char* volume;
        const char* summary;
    };
    // Each summary is the two captions joined by " & ". The first two rows differ in plural and
    // capitals: "Meters" and "Cu. Meter" against "Meter" and "Cu. meter".
    const Case cases[] = {
        {MeasurementUnits::StartingMetres, "Meters", "Cu. Meter", "Meters & Cu. Meter"},
        {MeasurementUnits::Metres, "Meter", "Cu. meter", "Meter & Cu. meter"},
        {MeasurementUnits::Feet, "Feet", "Cu. feet", "Feet & Cu. feet"},
        {MeasurementUnits::UserDefined, "Unit", "Cu. unit", "Unit & Cu. unit"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as all rows share the same expectations.
        SCOPED_TRACE(c.summary);
        const UnitCaptions captions = unitCaptions(c.units);
        EXPECT_EQ(captions.elevation, c.elevation);
        EXPECT_EQ(captions.volume, c.volume);
        EXPECT_EQ(unitsSummary(c.units), c.summary);
    }
}

TEST(MeasurementUnits, TheDialogOffersTheChosenUnitsInOrder) {
    EXPECT_STREQ(kUnitChoices[0].optionCaption, "Meter");
    EXPECT_EQ(kUnitChoices[0].units, MeasurementUnits::Metres);
    EXPECT_EQ(kUnitChoices[1].units, MeasurementUnits::Feet);
    EXPECT_EQ(kUnitChoices[2].units, MeasurementUnits::UserDefined);
}

}  // namespace
}  // namespace tavmeli
