#include <gtest/gtest.h>

#include <cmath>

#include "curve/CurvePoints.h"
#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

// Takes volumes first, as the chart's x, while append wants the elevation first. Surplus entries
// of the longer list are ignored.
StorageCurve dataOf(const std::vector<std::string>& volumes,
                    const std::vector<std::string>& elevations) {
    StorageCurve curve;
    for (std::size_t i = 0; i < volumes.size() && i < elevations.size(); ++i) {
        curve.append(elevations[i], volumes[i]);
    }
    return curve;
}

TEST(CurveChartPoints, readEveryCellAsTheLocaleAwareConversionDoes) {
    const std::vector<std::string> texts = {
        "0",    "12.5",  "-20",  "-0.125", "10.50", ".5",  "5.",  "1,234.5", "1.234,5",
        "12,5", " 7 ",   "1e3",  "-",      "",      "abc", "4 m", "0.1",     "123456789.987654321",
        "-.75", "1,5e2", "00042"};
    for (const NumberSeparators& format : {NumberSeparators::point(), NumberSeparators::comma()}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text + " with " + format.decimalSeparator);
            const std::vector<ChartPoint> points = curveChartPoints(dataOf({text}, {"1"}), format);
            const std::optional<double> expected = toDoubleLocale(text, format);
            // A text that is not a number leaves its row out, so the curve gives no point. Being
            // an ASSERT, it also stops the test before points[0] is read from an empty vector.
            ASSERT_EQ(points.size(), expected ? 1u : 0u);
            if (expected) {
                EXPECT_EQ(points[0].x, *expected);
                EXPECT_EQ(points[0].y, 1.0);
            }
        }
    }
}

// The numbers a curve keeps are toDoubleLocale of every cell, NaN where it gives none; a long
// curve, read in parts on several threads, gives each row its own, in order.
TEST(CurveNumbers, readEveryCellAsTheLocaleAwareConversionDoes) {
    const std::vector<std::string> texts = {"0",
                                            "12.5",
                                            "-20",
                                            "-0.125",
                                            "10.50",
                                            ".5",
                                            "5.",
                                            "1,234.5",
                                            "1.234,5",
                                            "12,5",
                                            " 7 ",
                                            "1e3",
                                            "-",
                                            "",
                                            "abc",
                                            "+4",
                                            "-0",
                                            "0.1",
                                            "123456789.987654321",
                                            "-.75",
                                            "1,5e2",
                                            "00042",
                                            "1234567890123456.5"};
    // Plain == is not enough here: NaN never equals itself, and -0.0 equals 0.0, so a lost sign in
    // "-0" would go unnoticed without the signbit comparison.
    const auto same = [](double kept, std::optional<double> expected) {
        return expected ? kept == *expected && std::signbit(kept) == std::signbit(*expected)
                        : std::isnan(kept);
    };
    for (const NumberSeparators& format : {NumberSeparators::point(), NumberSeparators::comma()}) {
        SCOPED_TRACE(format.decimalSeparator);
        // Long enough for several parts; each row pairs two different texts of the table.
        StorageCurve curve;
        constexpr std::size_t kRows = 450'001;
        for (std::size_t i = 0; i < kRows; ++i) {
            // The table has 23 texts and 7 shares no factor with 23, so the volumes also run
            // through the whole table every 23 rows, in another order than the elevations. Row 0
            // pairs "0" with "-0.125".
            curve.append(texts[i % texts.size()], texts[(i * 7 + 3) % texts.size()]);
        }
        const std::vector<CurveRowNumbers> numbers = readCurveNumbers(curve, format);
        // Text cells must keep their place as NaN here, unlike in curveChartPoints, which drops
        // such rows; otherwise numbers[i] would no longer belong to row i.
        ASSERT_EQ(numbers.size(), kRows);
        for (std::size_t i = 0; i < kRows; ++i) {
            const CurveRowView row = curve[i];
            // ASSERT stops at the first wrong row, where EXPECT could print hundreds of thousands
            // of failures.
            ASSERT_TRUE(same(numbers[i].elevation, toDoubleLocale(row.elevation, format)))
                << i << " " << row.elevation;
            ASSERT_TRUE(same(numbers[i].volume, toDoubleLocale(row.volume, format)))
                << i << " " << row.volume;
        }
        EXPECT_TRUE(readCurveNumbers(StorageCurve{}, format).empty());
    }
}

TEST(CurveChartPoints, pointsAreVolumeThenElevationInRowOrder) {
    // The row with volume "x" is dropped whole, its elevation -5 included, and the rows around it
    // keep their order.
    const auto points = curveChartPoints(
        dataOf({"0", "600", "x", "1000"}, {"-20", "-10", "-5", "0"}), NumberSeparators::point());
    EXPECT_EQ(points, (std::vector<ChartPoint>{{0, -20}, {600, -10}, {1000, 0}}));
}

TEST(CurveChartPoints, endsComeFromTheFirstAndLastRowsOnly) {
    // The middle row holds the largest volume and elevation, so taking a maximum in place of the
    // last row would give 9000 and 130, not 5000 and 112.
    const std::optional<CurveEnds> data =
        curveEndsOf(dataOf({"0", "9000", "5000"}, {"100.5", "130", "112"}));
    const NumberSeparators f = NumberSeparators::point();
    EXPECT_EQ(curveEndValue(data, CurveEnd::First, CurveColumn::Volume, f), 0.0);
    EXPECT_EQ(curveEndValue(data, CurveEnd::Last, CurveColumn::Volume, f), 5000.0);
    EXPECT_EQ(curveEndValue(data, CurveEnd::First, CurveColumn::Elevation, f), 100.5);
    EXPECT_EQ(curveEndValue(data, CurveEnd::Last, CurveColumn::Elevation, f), 112.0);
    // No value comes back for an empty curve, for absent ends, or for an end cell that is text. In
    // the last case the single row serves as the last row too, and its numeric elevation does not
    // stand in for the volume "a".
    EXPECT_FALSE(
        curveEndValue(curveEndsOf(StorageCurve{}), CurveEnd::First, CurveColumn::Volume, f));
    EXPECT_FALSE(curveEndValue(std::nullopt, CurveEnd::Last, CurveColumn::Elevation, f));
    EXPECT_FALSE(
        curveEndValue(curveEndsOf(dataOf({"a"}, {"1"})), CurveEnd::Last, CurveColumn::Volume, f));
}

}  // namespace
}  // namespace tavmeli
