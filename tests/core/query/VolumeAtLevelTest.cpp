/*
 * Tests volumeAtLevel, which takes the level as a number and returns an outcome with the volume as
 * a number. The curve's cells are still texts, read in the given format, and the caller's index
 * does the search.
 */
#include "query/VolumeAtLevel.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/CurveTable.h"

namespace tavmeli {
namespace {

using testing::curveOf;

TEST(VolumeAtLevel, GetVolumeRuleForANumericLevel) {
    using O = LevelVolumeOutcome;
    struct Case {
        double level;
        LevelVolumeOutcome outcome;
        double volume;
    };
    // The volume is rounded to three decimals even as a number: 12.34567 interpolates to 23.4567
    // and comes back as 23.457.
    const std::vector<Case> cases{
        {25.0, O::Volume, 200.0},      {15.0, O::Volume, 50.0},    {10.0, O::Volume, 0.0},
        {20.0, O::Volume, 100.0},      {30.0, O::Volume, 300.0},   {12.3456, O::Volume, 23.456},
        {12.34567, O::Volume, 23.457}, {9.99, O::BelowCurve, 0.0}, {30.01, O::AboveCurve, 0.0},
    };
    for (const NumberSeparators& format : {NumberSeparators::point(), NumberSeparators::comma()}) {
        const bool comma = format.decimalSeparator == ",";
        const StorageCurve curve = comma ? curveOf({{"10", "0"}, {"20", "100"}, {"30", "300"}})
                                         : curveOf({{"10.0", "0"}, {"20", "100.0"}, {"30", "300"}});
        CurveElevationIndex index;
        for (const Case& c : cases) {
            const LevelVolume result = volumeAtLevel(c.level, curve, format, index);
            EXPECT_EQ(result.outcome, c.outcome) << c.level;
            EXPECT_DOUBLE_EQ(result.volume, c.volume) << c.level;
        }
    }
}

TEST(VolumeAtLevel, CurvesWithoutAnAnswer) {
    // One index serves several curves, some of them temporaries, so it must notice each change of
    // curve.
    CurveElevationIndex index;
    const NumberSeparators point = NumberSeparators::point();
    EXPECT_EQ(volumeAtLevel(1.0, StorageCurve{}, point, index).outcome,
              LevelVolumeOutcome::NoCurve);
    EXPECT_EQ(volumeAtLevel(15.0, curveOf({{"10", "0"}, {"x", "5"}, {"30", "300"}}), point, index)
                  .outcome,
              LevelVolumeOutcome::CurveNotANumber);
    // The first row reads well, but the upper row's volume is needed too, and "3,00" is no
    // well-formed number with a decimal point.
    EXPECT_EQ(volumeAtLevel(15.0, curveOf({{"10", "0"}, {"30", "3,00"}}), point, index).outcome,
              LevelVolumeOutcome::CurveNotANumber);
    // The single row of a new curve answers its own level only.
    const StorageCurve single = curveOf({{"0", "0"}});
    // Level 0 equals the last elevation and needs no second row to interpolate with.
    EXPECT_EQ(volumeAtLevel(0.0, single, point, index).outcome, LevelVolumeOutcome::Volume);
    EXPECT_EQ(volumeAtLevel(0.1, single, point, index).outcome, LevelVolumeOutcome::AboveCurve);
}

}  // namespace
}  // namespace tavmeli
