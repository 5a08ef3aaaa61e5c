/*
 * Checks how a level becomes a reading with volume and percent full from a storage curve. The
 * volume is interpolated between the curve's points, and the percentage relates it to the volume
 * at the curve's top.
 */
#include "history/ReadingOnCurve.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/CurveTable.h"

namespace tavmeli {
namespace {

using testing::curveOf;

TEST(ReadingOnCurve, VolumeAndPercentAsGetVolumeGivesThem) {
    struct Case {
        double level;
        std::optional<double> volume;
        std::optional<double> percent;
    };
    // At 12.34567 the curve gives 23.4567; the volume is rounded to 23.457, and the percentage is
    // taken from the rounded figure. Levels beyond either end are kept but get no volume, as the
    // curve is not extended.
    const std::vector<Case> cases{
        {10.0, 0.0, 0.0},
        {25.0, 200.0, 200.0 / 300.0 * 100.0},
        {30.0, 300.0, 100.0},
        {12.34567, 23.457, 23.457 / 300.0 * 100.0},
        {9.99, std::nullopt, std::nullopt},
        {30.01, std::nullopt, std::nullopt},
    };
    const StorageCurve curve = curveOf({{"10", "0"}, {"20", "100"}, {"30", "300"}});
    CurveElevationIndex index;
    for (const Case& c : cases) {
        const HistoryReading reading =
            historyReadingOnCurve(c.level, curve, NumberSeparators::point(), index);
        EXPECT_DOUBLE_EQ(reading.level, c.level);
        EXPECT_EQ(reading.volume, c.volume) << c.level;
        EXPECT_EQ(reading.percentFull.has_value(), c.percent.has_value()) << c.level;
        if (c.percent && reading.percentFull) {
            EXPECT_DOUBLE_EQ(*reading.percentFull, *c.percent) << c.level;
        }
    }
}

TEST(ReadingOnCurve, NoPercentWithoutAPositiveFullVolume) {
    CurveElevationIndex index;
    // The full volume is 0, so no percentage can be formed, but the volume is still given.
    const HistoryReading reading = historyReadingOnCurve(15.0, curveOf({{"10", "0"}, {"20", "0"}}),
                                                         NumberSeparators::point(), index);
    EXPECT_EQ(reading.volume, 0.0);
    EXPECT_FALSE(reading.percentFull);
    // The index has already served another curve, yet the result must come from this one: half of
    // 1.5 is 0.75, or 50 percent.
    const HistoryReading comma = historyReadingOnCurve(15.0, curveOf({{"10", "0"}, {"20", "1,5"}}),
                                                       NumberSeparators::comma(), index);
    EXPECT_EQ(comma.volume, 0.75);
    EXPECT_DOUBLE_EQ(*comma.percentFull, 50.0);
}

}  // namespace
}  // namespace tavmeli
