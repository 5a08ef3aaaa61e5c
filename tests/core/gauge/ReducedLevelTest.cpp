/*
 * Checks that a water level is the installation's first value less its second plus the gauge
 * reading, converted to the elevation unit when that unit is known. A second test covers how the
 * measurement units choose that elevation unit.
 */
#include "gauge/ReducedLevel.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavmeli {
namespace {

TEST(ReducedLevel, TbmLevelLessCableLengthPlusTheReadingInTheElevationUnit) {
    using E = ElevationUnitKind;
    using G = GaugeDepthUnit;
    struct Case {
        InstallationValues installation;
        double reading;
        GaugeDepthUnit readingUnit;
        ElevationUnitKind elevationUnit;
        double level;
        bool asSent;
    };
    // For the second case, 20 - 8 + 3.048 = 15.048. With a user-defined unit there is no factor to
    // convert by, so 10 ft is added as plain 10, giving 22, and the result is flagged as sent.
    // Levels below zero are valid.
    const std::vector<Case> cases{
        {{20.0, 8.0}, 3.152, G::Metres, E::Metres, 15.152, false},
        {{20.0, 8.0}, 10.0, G::Feet, E::Metres, 15.048, false},  // 10 ft = 3.048 m exactly
        {{60.0, 25.0}, 1.0, G::Metres, E::Feet, 35.0 + 1.0 / 0.3048, false},
        {{60.0, 25.0}, 10.0, G::Feet, E::Feet, 45.0, false},
        {{5.0, 8.0}, 1.0, G::Metres, E::Metres, -2.0, false},
        {{20.0, 8.0}, -0.5, G::Metres, E::Metres, 11.5, false},
        {{20.0, 8.0}, 10.0, G::Feet, E::UserDefined, 22.0, true},
        {{20.0, 8.0}, 3.0, G::Metres, E::UserDefined, 15.0, true},
    };
    for (const Case& c : cases) {
        const ReducedLevel level =
            reducedLevel(c.installation, c.reading, c.readingUnit, c.elevationUnit);
        EXPECT_DOUBLE_EQ(level.level, c.level) << c.reading;
        EXPECT_EQ(level.readingAsSent, c.asSent);
    }
    EXPECT_EQ(kMetresPerFoot, 0.3048);
}

TEST(ReducedLevel, ElevationUnitFromTheUnits) {
    // Both metre settings lead to the same elevation unit.
    EXPECT_EQ(elevationUnitKind(MeasurementUnits::StartingMetres), ElevationUnitKind::Metres);
    EXPECT_EQ(elevationUnitKind(MeasurementUnits::Metres), ElevationUnitKind::Metres);
    EXPECT_EQ(elevationUnitKind(MeasurementUnits::Feet), ElevationUnitKind::Feet);
    EXPECT_EQ(elevationUnitKind(MeasurementUnits::UserDefined), ElevationUnitKind::UserDefined);
}

}  // namespace
}  // namespace tavmeli
