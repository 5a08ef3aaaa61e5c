/*
 * Checks the search of a curve from a volume back to the lowest level that holds it. queryLevel
 * takes the typed volume, the curve and the number format, and returns an outcome with either the
 * printed level or, for a curve out of order, the first problem found. Its two helper objects are
 * kept from one query to the next. One test sends printed levels back through queryVolume and
 * expects the same volume text. The last two use LevelForVolume directly, where update has to come
 * before levelFor, and again after the curve changes.
 */
#include "query/LevelForVolume.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "numbers/NumberText.h"
#include "query/VolumeQuery.h"
#include "support/CurveTable.h"

namespace tavmeli {
namespace {

using Rows = testing::CurveRows;
using testing::curveOf;

struct LevelCase {
    const char* volume;
    LevelOutcome outcome;
    // Stays empty for refusals, which also checks that a refused query prints no level.
    const char* level = "";
};

// Runs the cases in order against one curve with the same two helpers, so anything a query wrongly
// left behind in them would show in the next case.
void expectLevels(const Rows& rows, const NumberSeparators& format,
                  std::initializer_list<LevelCase> cases) {
    const StorageCurve curve = curveOf(rows);
    LevelForVolume levels;
    CurveElevationIndex elevations;
    for (const LevelCase& c : cases) {
        const LevelQueryResult result = queryLevel(c.volume, curve, format, levels, elevations);
        EXPECT_EQ(result.outcome, c.outcome) << '"' << c.volume << '"';
        EXPECT_EQ(result.levelText, c.level) << '"' << c.volume << '"';
    }
}

// With a flat stretch from 20 to 40 and a rise after it.
const Rows kCurve = {{"10", "0"}, {"20", "100"}, {"30", "100"}, {"40", "100"}, {"50", "300"}};

// Both ends of the curve belong to it: 0 and 300 give levels. 200 is halfway from 100 to 300, so
// the level is halfway from 40 to 50. 100.0004 gives 40 + 10 * 0.0004 / 200 = 40.00002, printed as
// "40.000". A volume too large for a double, "1e400", is refused as no number, not as above the
// maximum.
TEST(LevelForVolume, interpolatesBetweenTheRowsAroundTheVolume) {
    expectLevels(kCurve, NumberSeparators::point(),
                 {
                     {"50", LevelOutcome::Level, "15.000"},
                     {"0", LevelOutcome::Level, "10.000"},
                     {"300", LevelOutcome::Level, "50.000"},
                     {"200", LevelOutcome::Level, "45.000"},
                     {"100", LevelOutcome::Level, "20.000"},       // the lowest level of the flat
                     {"100.0004", LevelOutcome::Level, "40.000"},  // just above the flat
                     {"-0.001", LevelOutcome::BelowMinimum},
                     {"300.001", LevelOutcome::AboveMaximum},
                     {"", LevelOutcome::EmptyVolume},
                     {"abc", LevelOutcome::VolumeNotANumber},
                     {"nan", LevelOutcome::VolumeNotANumber},
                     {"1e400", LevelOutcome::VolumeNotANumber},
                 });
}

// 5.25 is half of 10.5, so the level is halfway from 0.5 to 1.5. The "1,000" printed for it is one
// with three decimals, not a thousand.
TEST(LevelForVolume, readsTheDecimalCommaOfTheFormat) {
    expectLevels({{"0,5", "0"}, {"1,5", "10,5"}}, NumberSeparators::comma(),
                 {{"5,25", LevelOutcome::Level, "1,000"}, {"11", LevelOutcome::AboveMaximum}});
}

// 2.5 lies between the volumes 0 and 5 of the first two rows and never meets the text. 10 would
// lie between 5 and 20, with the text row in the way.
TEST(LevelForVolume, refusesCurvesWithoutNumbersWhereTheAnswerNeedsThem) {
    expectLevels({}, NumberSeparators::point(), {{"1", LevelOutcome::NoCurveData}});
    expectLevels({{"1", "x"}, {"2", "5"}}, NumberSeparators::point(),
                 {{"1", LevelOutcome::CurveNotANumber}});
    // Below the text row the curve answers; beyond it, it cannot.
    expectLevels({{"1", "0"}, {"2", "5"}, {"3", "text"}, {"4", "20"}}, NumberSeparators::point(),
                 {{"2.5", LevelOutcome::Level, "1.500"}, {"10", LevelOutcome::CurveNotANumber}});
}

// One volume could lie at several levels of a curve out of order: no level, and the curve check's
// first elevation that does not rise or volume that falls, for every volume on the curve or not.
TEST(LevelForVolume, refusesACurveOutOfOrderWithTheChecksFirstProblem) {
    struct OutOfOrder {
        Rows rows;
        std::string problem;
    };
    // Elevations must rise strictly, so a repeated 1 is a problem, whereas volumes may stay level
    // and only a fall counts. Row numbers in the messages start at 1.
    const OutOfOrder curves[] = {
        {{{"10", "0"}, {"5", "100"}, {"0", "300"}},
         "row 2: the elevation 5 does not rise above 10 in row 1"},
        {{{"0", "0"}, {"1", "100"}, {"2", "50"}, {"3", "200"}},
         "row 3: the volume 50 falls below 100 in row 2"},
        {{{"0", "0"}, {"1", "10"}, {"1", "20"}},
         "row 3: the elevation 1 does not rise above 1 in row 2"},
        // Text cells are left out, as the check leaves them out: row 4 falls below row 2.
        {{{"0", "0"}, {"1", "100"}, {"x", "y"}, {"3", "90"}, {"4", "200"}},
         "row 4: the volume 90 falls below 100 in row 2"},
    };
    for (const OutOfOrder& c : curves) {
        const StorageCurve curve = curveOf(c.rows);
        LevelForVolume levels;
        CurveElevationIndex elevations;
        // 1000 and -1 lie outside the volumes of these curves: the order of the curve is judged
        // before the range, so they get the same refusal.
        for (const char* volume : {"50", "0", "75", "1000", "-1"}) {
            const LevelQueryResult result =
                queryLevel(volume, curve, NumberSeparators::point(), levels, elevations);
            EXPECT_EQ(result.outcome, LevelOutcome::CurveOutOfOrder) << c.problem << " " << volume;
            EXPECT_EQ(result.levelText, "");
            // The next line dereferences the problem, so the test has to stop here without one.
            ASSERT_TRUE(result.curveProblem.has_value()) << c.problem;
            EXPECT_EQ(describeCurveProblem(*result.curveProblem), c.problem);
        }
    }
    // An input that is no volume is told first, as for any curve.
    LevelForVolume levels;
    CurveElevationIndex elevations;
    EXPECT_EQ(
        queryLevel("abc", curveOf(curves[0].rows), NumberSeparators::point(), levels, elevations)
            .outcome,
        LevelOutcome::VolumeNotANumber);
}

// The printed level gives the volume back through the volume query, rounded "0.000".
TEST(LevelForVolume, roundTripsThroughTheVolumeQuery) {
    // The fixed seed makes the engine repeat the same sequence in each run.
    std::mt19937 random(7);
    // The lower bound above zero keeps the elevations rising; a step of 0 would put the curve out
    // of order.
    std::uniform_real_distribution<double> step(0.0001, 3.0);
    std::uniform_real_distribution<double> grow(0.0, 5000.0);
    StorageCurve curve;
    double elevation = 100.25;
    double volume = 0;
    for (int row = 0; row < 400; ++row) {
        curve.append(formatShortest(elevation, NumberSeparators::point()),
                     formatOneDecimal(volume, NumberSeparators::point()));
        // The steps come after the append, so row 0 holds the starting values. The volume stays on
        // the steps after rows 0, 5, 10 and so on, which puts the first flat stretch right at the
        // minimum.
        elevation += step(random);
        // Every fifth step keeps the volume: flat stretches.
        volume += row % 5 == 0 ? 0.0 : grow(random);
    }
    const NumberSeparators format = NumberSeparators::point();
    // Read back from the last row, because the variable volume has already moved on to a row that
    // was not appended.
    const double full = *toDoubleLocale(curve.back().volume, format);
    LevelForVolume levels;
    CurveElevationIndex elevations;
    std::uniform_real_distribution<double> anyVolume(0.0, full);
    // The first 400 rounds ask for the volumes of the rows themselves, which meets the ends of the
    // flat stretches; the others fall anywhere on the curve.
    for (int i = 0; i < 5000; ++i) {
        const std::string wanted = formatFixed3(
            i < 400 ? *toDoubleLocale(curve[static_cast<std::size_t>(i)].volume, format)
                    : anyVolume(random),
            format);
        const LevelQueryResult level = queryLevel(wanted, curve, format, levels, elevations);
        ASSERT_EQ(level.outcome, LevelOutcome::Level) << wanted;
        // Three decimals are the least, not a fixed number: the volume can grow by thousands
        // within a rise of 0.0001, where a level rounded to 0.001 could not give it back.
        ASSERT_GE(level.levelText.size() - level.levelText.find('.') - 1, 3u) << level.levelText;
        const QueryResult back = queryVolume(level.levelText, curve, format, elevations);
        ASSERT_EQ(back.outcome, QueryOutcome::Volume) << wanted;
        EXPECT_EQ(back.volumeText, wanted) << "level " << level.levelText;
    }
}

// The volume 5 is the minimum of the curve and is held by three rows; the lowest of them answers.
// levelFor gives the level as a double, not as text.
TEST(LevelForVolume, aFlatStretchGivesItsLowestLevel) {
    const StorageCurve curve = curveOf({{"1", "5"}, {"2", "5"}, {"3", "5"}, {"4", "9"}});
    LevelForVolume levels;
    levels.update(curve, NumberSeparators::point());
    const LevelAnswer answer = levels.levelFor(5);
    EXPECT_EQ(answer.outcome, LevelOutcome::Level);
    EXPECT_EQ(answer.level, 1.0);
}

// 200 lies beyond the first curve, which ends at 100. After the second update it is halfway from
// 100 to 300, so the level is halfway from 10 to 20.
TEST(LevelForVolume, followsAChangedCurve) {
    StorageCurve curve = curveOf({{"0", "0"}, {"10", "100"}});
    LevelForVolume levels;
    levels.update(curve, NumberSeparators::point());
    EXPECT_EQ(levels.levelFor(50).level, 5.0);
    curve.append("20", "300");
    levels.update(curve, NumberSeparators::point());
    EXPECT_EQ(levels.levelFor(200).level, 15.0);
}

}  // namespace
}  // namespace tavmeli
