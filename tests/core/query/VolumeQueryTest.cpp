/*
 * Checks queryVolume, which takes a typed level, a curve of text cells and the user's separators
 * and gives an outcome, numbers and a volume text. The table-driven tests go through
 * expectQueries, which builds one curve and asks it every case in turn. Later tests write a
 * project file, read it back and compare the answers with volumes worked out from plain numbers,
 * or change the curve under an index already used. The last test holds interpolateVolume against
 * interpolateRowByRow, a plain scan without an index, on random tables.
 */
#include "query/VolumeQuery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "curve/ProjectFile.h"
#include "curve/StorageCurve.h"
#include "numbers/NumberText.h"
#include "query/VolumeInterpolation.h"
#include "support/CurveTable.h"

namespace tavmeli {
namespace {

using Rows = testing::CurveRows;
using testing::curveOf;

// The volume rises by 10 a unit up to 20 and by 20 a unit after it, so an answer taken from the
// wrong pair of rows shows: 25 gives 100 + 200 * 5 / 10 = 200, while the lower pair carried on
// would give 150.
const Rows kCurve = {{"10", "0"}, {"20", "100"}, {"30", "300"}};

struct QueryCase {
    const char* level;
    QueryOutcome outcome;
    // Stays empty for a refusal. The text is compared for every outcome, so a refusal that still
    // carried a volume text would fail.
    const char* volume = "";
};

void expectQueries(const Rows& rows, const NumberSeparators& format,
                   std::initializer_list<QueryCase> cases) {
    const StorageCurve curve = curveOf(rows);
    // One index serves all cases of a call, so each query after the first meets whatever the
    // earlier ones left in it. An index made inside the loop would not test that reuse.
    CurveElevationIndex index;
    for (const QueryCase& c : cases) {
        const QueryResult result = queryVolume(c.level, curve, format, index);
        EXPECT_EQ(result.outcome, c.outcome) << '"' << c.level << '"';
        EXPECT_EQ(result.volumeText, c.volume) << '"' << c.level << '"';
        if (result.outcome == QueryOutcome::Volume) {
            // The values given with the answer are the level read strictly and the volume shown.
            EXPECT_EQ(result.level, toDoubleLocale(c.level, format)) << '"' << c.level << '"';
            // The volume is the rounded one: for 12.34567 on kCurve it must equal 23.457, the
            // number in the text, and not the unrounded 23.4567.
            EXPECT_EQ(result.volume, toDoubleLocale(result.volumeText, format))
                << '"' << c.level << '"';
        }
    }
}

// Both end rows belong to the curve, so 10 and 30 get volumes while 9.99 and 30.01 are refused.
// Blanks around a number do no harm, but a level of blanks alone is not an empty level: here it
// comes out as below the minimum.
TEST(VolumeQuery, interpolatesBetweenTheRowsAroundTheLevel) {
    expectQueries(kCurve, NumberSeparators::point(),
                  {
                      {"25", QueryOutcome::Volume, "200.000"},
                      {"15", QueryOutcome::Volume, "50.000"},
                      {"10", QueryOutcome::Volume, "0.000"},
                      {"20", QueryOutcome::Volume, "100.000"},
                      {"30", QueryOutcome::Volume, "300.000"},
                      {"11", QueryOutcome::Volume, "10.000"},
                      {"12.3456", QueryOutcome::Volume, "23.456"},
                      {"12.34567", QueryOutcome::Volume, "23.457"},
                      {" 25 ", QueryOutcome::Volume, "200.000"},
                      {"9.99", QueryOutcome::BelowMinimum},
                      {"30.01", QueryOutcome::AboveMaximum},
                      {"", QueryOutcome::EmptyLevel},
                      {"   ", QueryOutcome::BelowMinimum},
                  });
}

TEST(VolumeQuery, usesTheDecimalCommaOfTheLocale) {
    // The middle row is written with a comma too, so the cells must be read with the same
    // separators as the level. Level 15 then gives 100.5 * 5 / 10.5 = 47.857.
    const Rows curve = {{"10", "0"}, {"20,5", "100,5"}, {"30", "300"}};
    expectQueries(curve, NumberSeparators::comma(),
                  {
                      {"15", QueryOutcome::Volume, "47,857"},
                      {"20,5", QueryOutcome::Volume, "100,500"},
                      {"12,3456", QueryOutcome::Volume, "22,451"},
                      {"30", QueryOutcome::Volume, "300,000"},
                  });
}

// The upper row is the first one strictly above the level, and the lower row is the one just
// before it. For 25 that is 150 + 200 * 5 / 10 = 250; starting from the first row at 20 would give
// 225.
TEST(VolumeQuery, equalElevationsUseTheLastOfThemAsLowerRow) {
    expectQueries({{"10", "0"}, {"20", "100"}, {"20", "150"}, {"30", "350"}},
                  NumberSeparators::point(),
                  {
                      {"20", QueryOutcome::Volume, "150.000"},
                      {"25", QueryOutcome::Volume, "250.000"},
                  });
}

// With one row there is no pair to interpolate between. The level 5 is answered because it equals
// the last elevation, and anything higher has no row above it.
TEST(VolumeQuery, aSingleRowCurveAnswersItsOwnLevel) {
    expectQueries({{"5", "42.5"}}, NumberSeparators::point(),
                  {
                      {"5", QueryOutcome::Volume, "42.500"},
                      {"5.1", QueryOutcome::AboveMaximum},
                  });
}

// Cases where the checks' leading-number reading and the locale-aware reading differ, or where
// the table holds text: a message instead of a wrong number.
TEST(VolumeQuery, inputThatIsNotANumberOrLiesOutsideTheCurveGetsAnOutcome) {
    // 25,000 is well-formed grouping here, so it means twenty-five thousand and lies above 30. The
    // level 1,5 is refused as a number rather than as below the curve, although both 1 and 1.5
    // would be below 10.
    expectQueries(kCurve, NumberSeparators::point(),
                  {
                      {"12abc", QueryOutcome::LevelNotANumber},
                      {"15 m", QueryOutcome::LevelNotANumber},
                      {"1,5", QueryOutcome::LevelNotANumberHere},
                      {"25,000", QueryOutcome::AboveMaximum},
                  });
    // Cut off at the comma, -1,5 and 3,5 would become -1 and 3 and fall within the curve. Their
    // refusals show that the range check uses the whole number.
    expectQueries({{"-1,2", "0"}, {"3", "9"}}, NumberSeparators::comma(),
                  {
                      {"-1,5", QueryOutcome::BelowMinimum},
                      {"3,5", QueryOutcome::AboveMaximum},
                      {"2.5", QueryOutcome::LevelNotANumberHere},
                  });
    expectQueries({{"a", "0"}, {"3", "9"}}, NumberSeparators::point(),
                  {{"2", QueryOutcome::CurveNotANumber}});
    // Level 1 fails as well as level 3: its upper row is the one at 3, so the interpolation needs
    // that row's volume too.
    expectQueries({{"1", "0"}, {"3", "9 m3"}}, NumberSeparators::point(),
                  {
                      {"3", QueryOutcome::CurveNotANumber},
                      {"1", QueryOutcome::CurveNotANumber},
                  });
    // For 1.5 the search for a row above meets the text before it reaches 3. Level 3 equals the
    // last elevation and is answered from the last row, without looking at the rows before it.
    expectQueries({{"1", "0"}, {"n/a", "5"}, {"3", "9"}}, NumberSeparators::point(),
                  {
                      {"1.5", QueryOutcome::CurveNotANumber},
                      {"3", QueryOutcome::Volume, "9.000"},
                  });
    // The empty level is checked before the empty curve, so it keeps its own outcome even when
    // there are no rows.
    expectQueries({}, NumberSeparators::point(),
                  {
                      {"1", QueryOutcome::NoCurveData},
                      {"", QueryOutcome::EmptyLevel},
                  });
}

// A typed level is read strictly with the user's separators: digit grouping only where it is
// well formed, never a decimal sign of the other convention read as grouping.
TEST(VolumeQuery, typedLevelsFollowTheUsersSeparatorsStrictly) {
    // On this curve the volume is the level plus 3,000,000, so the volume text shows which number
    // was read: 100.5 gives 3000100.500. The range is wide enough that a misread level would still
    // get a volume instead of being caught as out of range.
    const Rows wide = {{"-3000000", "0"}, {"3000000", "6000000"}};
    // A group needs exactly three digits after its sign and at most three before the first one,
    // which rules out 25,00 and 1,2345 as well as 2500,500. Too large an exponent is refused, but
    // 1e-400 is taken as zero and gives 3000000.000.
    expectQueries(wide, NumberSeparators::point(),
                  {
                      {"2,500,500.5", QueryOutcome::Volume, "5500500.500"},
                      {"100.5", QueryOutcome::Volume, "3000100.500"},
                      {"2500,500", QueryOutcome::LevelNotANumberHere},
                      {"25,00", QueryOutcome::LevelNotANumberHere},
                      {"1,2345", QueryOutcome::LevelNotANumberHere},
                      {"100,5", QueryOutcome::LevelNotANumberHere},
                      {"-1,5", QueryOutcome::LevelNotANumberHere},
                      {"1.000.000", QueryOutcome::LevelNotANumberHere},
                      {"1e400", QueryOutcome::LevelOutOfRange},
                      {"1e-400", QueryOutcome::Volume, "3000000.000"},
                      {"15 m", QueryOutcome::LevelNotANumber},
                  });
    expectQueries(wide, NumberSeparators::comma(),
                  {
                      {"2.500.500,5", QueryOutcome::Volume, "5500500,500"},
                      {"100,5", QueryOutcome::Volume, "3000100,500"},
                      {"2500.500", QueryOutcome::LevelNotANumberHere},
                      {"25.00", QueryOutcome::LevelNotANumberHere},
                      {"1.2345", QueryOutcome::LevelNotANumberHere},
                      {"-1.5", QueryOutcome::LevelNotANumberHere},
                  });
}

// Curves written under C with a first elevation between two whole numbers, opened under either
// decimal sign: every level from the first row to the last, typed in the user's sign, gets the
// volume of the rows around it; just outside the ends the matching refusal. With and without the
// numbers the reading kept.
TEST(VolumeQuery, curvesOpenedUnderEitherSignAnswerTheirWholeRange) {
    const NumberSeparators point = NumberSeparators::point();
    for (const char* first :
         {"12.25", "12.5", "12.9", "0.75", "-3.5", "-0.25", "100.125", "-12.75", "7", "2.823"}) {
        const double low = *toDoubleLocale(first, point);
        // The second row lies on the next whole number and the third 2.5 above it: 12.25 gives
        // 12.25, 13 and 15.5. The two slopes differ, so using the wrong pair shows.
        const std::vector<std::pair<double, double>> points = {
            {low, 0}, {std::floor(low) + 1, 40.5}, {std::floor(low) + 3.5, 100}};
        std::string bytes;
        // Every line is written with a decimal point and ends in a comma, whichever user opens it
        // later. Under the comma user the file's decimal sign therefore differs from the typed
        // one.
        for (const auto& [elevation, volume] : points) {
            bytes +=
                formatShortest(elevation, point) + "," + formatShortest(volume, point) + ",\r\n";
        }
        const double high = points.back().first;
        for (const NumberSeparators& user : {point, NumberSeparators::comma()}) {
            const ProjectFileReading read = readProjectFile(bytes, user);
            ASSERT_TRUE(read.ok()) << bytes;
            Rows rows;
            for (const CurveRowView row : read.curve) {
                rows.emplace_back(row.elevation, row.volume);
            }
            for (const StorageCurve& curve : {read.curve, curveOf(rows)}) {
                // A fresh index for each curve keeps the answers for the rebuilt one from leaning
                // on the curve that was read.
                CurveElevationIndex index;
                const auto ask = [&](double level) {
                    return queryVolume(formatShortest(level, user), curve, user, index);
                };
                for (int step = 0; step <= 20; ++step) {
                    const double level = low + (high - low) * step / 20;
                    // upper starts at the second row and stops at the last, so the pair upper - 1
                    // and upper exists even for the highest level. The >= makes a level that lies
                    // on a row use it as the lower row.
                    std::size_t upper = 1;
                    while (upper + 1 < points.size() && level >= points[upper].first) {
                        ++upper;
                    }
                    const auto [c, e] = points[upper - 1];
                    const auto [d, f] = points[upper];
                    // The last level takes its row's volume directly, as the rule does. For 12.5
                    // the tenth step asks 14, between 13 and 15.5: 40.5 + 59.5 * 1 / 2.5 = 64.3.
                    const double expected = level == high ? f : e + (f - e) * (level - c) / (d - c);
                    const QueryResult answer = ask(level);
                    ASSERT_EQ(answer.outcome, QueryOutcome::Volume)
                        << bytes << formatShortest(level, user);
                    EXPECT_EQ(answer.volumeText, formatFixed3(expected, user))
                        << bytes << formatShortest(level, user);
                }
                // One hundredth keeps the level close to the end: 12.24 shares its whole number
                // with 12.25, so a check on whole numbers alone would let it through.
                EXPECT_EQ(ask(low - 0.01).outcome, QueryOutcome::BelowMinimum) << bytes;
                EXPECT_EQ(ask(high + 0.01).outcome, QueryOutcome::AboveMaximum) << bytes;
            }
        }
    }
}

// The three curves have the same number of rows, so the row count cannot tell the index that the
// cells have changed. With the second curve 25 is a row of its own and gives 100; the third can
// only be read with the comma.
TEST(VolumeQuery, followsChangesOfTheCurveAndTheFormat) {
    StorageCurve curve = curveOf(kCurve);
    CurveElevationIndex index;
    EXPECT_EQ(queryVolume("25", curve, NumberSeparators::point(), index).volumeText, "200.000");
    curve = curveOf({{"10", "0"}, {"25", "100"}, {"30", "300"}});
    EXPECT_EQ(queryVolume("25", curve, NumberSeparators::point(), index).volumeText, "100.000");
    curve = curveOf({{"10", "0"}, {"20,0", "100"}, {"30", "300"}});
    EXPECT_EQ(queryVolume("25", curve, NumberSeparators::comma(), index).volumeText, "200,000");
}

// The curve's rule step by step, converting every cell it meets: the index must give the same
// answer for any curve, sorted or not, with text anywhere.
std::optional<VolumeResult> interpolateRowByRow(double level, const StorageCurve& curve,
                                                const NumberSeparators& format) {
    const auto cell = [&](std::size_t row, int col) {
        return toDoubleLocale(col == 0 ? curve[row].elevation : curve[row].volume, format);
    };
    // Rounds by writing three decimals and reading them back, so the result is exactly the number
    // a shown volume stands for and can be compared without a tolerance.
    const auto rounded = [&](double value) {
        return toDoubleLocale(formatFixed3(value, format), format);
    };
    // The curve must have at least one row; with none this subtraction would wrap round.
    const std::size_t n = curve.size() - 1;
    const auto lastElevation = cell(n, 0);
    if (!lastElevation) {
        return std::nullopt;
    }
    // This comes before the scan because the scan wants a row strictly above the level, which a
    // sorted curve does not have for its last elevation. In an unsorted curve it also wins over an
    // earlier, higher row.
    if (level == *lastElevation) {
        const auto v = cell(n, 1);
        return v ? std::optional(VolumeResult{VolumeStatus::Ok, *rounded(*v)}) : std::nullopt;
    }
    // The first row above the level decides, even if later rows lie lower again. Text met on the
    // way ends the search without an answer; text in rows further down is not seen, apart from the
    // last elevation.
    for (std::size_t b = 0; b <= n; ++b) {
        const auto d = cell(b, 0);
        if (!d) {
            return std::nullopt;
        }
        if (*d > level) {
            if (b == 0) {
                return VolumeResult{VolumeStatus::NoRowBelow, 0};
            }
            // Row b - 1 was passed without being above the level, so c <= level < d and the
            // divisor is above zero even in an unsorted curve.
            const auto c = cell(b - 1, 0);
            const auto e = cell(b - 1, 1);
            const auto f = cell(b, 1);
            if (!c || !e || !f) {
                return std::nullopt;
            }
            return VolumeResult{VolumeStatus::Ok,
                                *rounded(*e + (*f - *e) * (level - *c) / (*d - *c))};
        }
    }
    return VolumeResult{VolumeStatus::NoRowAbove, 0};
}

TEST(interpolateVolume, matchesTheRowByRowRuleOnAnyCurve) {
    // The fixed seed gives the same tables on every run, so a failing table number can be found
    // again.
    std::mt19937 random(7);
    const char* texts[] = {"x", "", "1.5.2"};
    for (int table = 0; table < 200; ++table) {
        Rows rows;
        const int n = 1 + static_cast<int>(random() % 12);
        for (int r = 0; r < n; ++r) {
            // About one row in forty gets text as its elevation and one in forty as its volume,
            // never both. Elevations are drawn from 0 to 9 in no order, so repeats and descents
            // are common.
            const int roll = static_cast<int>(random() % 40);
            std::string elevation =
                roll == 0 ? texts[random() % 3] : std::to_string(static_cast<int>(random() % 10));
            std::string volume =
                roll == 1 ? texts[random() % 3] : std::to_string(static_cast<int>(random() % 1000));
            rows.emplace_back(elevation, volume);
        }
        const StorageCurve curve = curveOf(rows);
        CurveElevationIndex index;
        // Runs past both ends of the elevations 0 to 9. Quarters are exact in binary, so the
        // levels hit whole elevations exactly and reach the branches for equal values.
        for (double level = -1; level <= 10; level += 0.25) {
            const VolumeResult result =
                interpolateVolume(level, curve, NumberSeparators::point(), index);
            const std::optional<VolumeResult> expected =
                interpolateRowByRow(level, curve, NumberSeparators::point());
            if (!expected) {
                EXPECT_EQ(result.status, VolumeStatus::NotANumber) << table << " at " << level;
                continue;
            }
            EXPECT_EQ(result.status, expected->status) << table << " at " << level;
            EXPECT_EQ(result.volume, expected->volume) << table << " at " << level;
        }
    }
}

}  // namespace
}  // namespace tavmeli
