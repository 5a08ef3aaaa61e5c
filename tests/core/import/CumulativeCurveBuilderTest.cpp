/*
 * Checks the cumulative curve built from depth slices, and the running sum that speeds up its text
 * conversions. Each row takes its elevation from its own slice and its volume from the slices
 * before it, so the first row is zero and the last slice adds no volume. The sum goes on from the
 * rounded text of the previous row, in single precision, so rounding and number format both shape
 * the result. A failed build returns false and keeps the rows it had finished.
 */
#include <gtest/gtest.h>

#include "import/CumulativeCurveBuilder.h"
#include "import/OneDecimalSum.h"
#include "numbers/NumberFormatting.h"
#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

DepthSlice slice(std::string initial, std::string cut, std::string fill) {
    // The aggregate takes initial depth, end depth, fill, then cut, so the arguments are reordered
    // here. The end depth stays empty because these curves take their elevations from the initial
    // depths.
    return {std::move(initial), {}, std::move(fill), std::move(cut)};
}

// The headings, then the rows.
std::vector<std::vector<std::string>> rowsOf(const StorageCurve& curve) {
    std::vector<std::vector<std::string>> rows = {
        {curve.headings().elevation, curve.headings().volume}};
    for (const CurveRowView row : curve) {
        // The row holds views, so the cells are copied into strings that can outlive the curve.
        rows.push_back({std::string(row.elevation), std::string(row.volume)});
    }
    return rows;
}

// A curve with rows and headings of its own, which building replaces.
StorageCurve curveGrid(int rows) {
    StorageCurve curve;
    curve.setHeadings({"old", "old"});
    for (int r = 0; r < rows; ++r) {
        curve.append("old", "old");
    }
    return curve;
}

TEST(CumulativeCurve, sumsFromTheWrittenTextOfThePreviousRow) {
    StorageCurve curve = curveGrid(7);
    // Row "2" gets 100.24, written "100.2"; row "3" gets 100.2 + 200.5 = 300.7; row "4" gets 300.7
    // + 50 = 350.7. The fills of 9 play no part because those slices have a cut. Slice "4" needs
    // no volume, as no row follows it.
    const std::vector<DepthSlice> slices = {slice("1", "100.24", "9"), slice("2", "200.5", "9"),
                                            slice("3", "50", ""), slice("4", "", "")};
    ASSERT_TRUE(buildCumulativeCurve(curve, slices, NumberSeparators::point()));
    EXPECT_EQ(rowsOf(curve),
              (std::vector<std::vector<std::string>>{{"Water Depth", "Cummulative Volume"},
                                                     {"1", "0.0"},
                                                     {"2", "100.2"},
                                                     {"3", "300.7"},
                                                     {"4", "350.7"}}));
}

TEST(CumulativeCurve, cutWinsAndAnEmptyCutTakesTheFill) {
    StorageCurve curve = curveGrid(2);
    // A cut of "0.00" is text, not an empty cell, so it beats the fill of 512.3 and the sum stays
    // zero. The second slice has no cut and takes its fill, where 7.25 lies exactly on a half and
    // rounds up to 7.3.
    const std::vector<DepthSlice> slices = {slice("1", "0.00", "512.3"), slice("2", "", "7.25"),
                                            slice("3", "", "")};
    ASSERT_TRUE(buildCumulativeCurve(curve, slices, NumberSeparators::point()));
    // A computed zero is written without a leading digit, unlike the fixed "0.0" of the first row.
    EXPECT_EQ(curve[1].volume, ".0");
    EXPECT_EQ(curve[2].volume, "7.3");
}

TEST(CumulativeCurve, singlePrecisionHasNoFinerStepAtTwentyMillion) {
    StorageCurve curve = curveGrid(2);
    // Between 2^24 and 2^25 neighbouring single precision values are 2 apart, so adding 0.3 to
    // 20000000 changes nothing. Summing in double precision would give a different curve.
    const std::vector<DepthSlice> slices = {slice("1", "20000000.0", ""), slice("2", "0.3", ""),
                                            slice("3", "", "")};
    ASSERT_TRUE(buildCumulativeCurve(curve, slices, NumberSeparators::point()));
    EXPECT_EQ(curve[2].volume, "20000000.0");
}

TEST(CumulativeCurve, commaLocaleWritesAndReadsBackItsOwnFormat) {
    StorageCurve curve = curveGrid(2);
    // In this convention the point groups digits, so "1.200,5" is 1200.5 and the last row is 100.2
    // + 1200.5 = 1300.7. The sum is written back without grouping.
    const std::vector<DepthSlice> slices = {slice("1", "100,24", ""), slice("2", "1.200,5", ""),
                                            slice("3", "", "")};
    ASSERT_TRUE(buildCumulativeCurve(curve, slices, NumberSeparators::comma()));
    EXPECT_EQ(curve[0].volume, "0,0");
    EXPECT_EQ(curve[1].volume, "100,2");
    EXPECT_EQ(curve[2].volume, "1300,7");
    EXPECT_EQ(toSingleLocale(curve[0].volume, NumberSeparators::comma()), 0.0f);
}

// Each sum starts from the previous row's text as the locale-aware conversion reads it, in both
// conventions and across magnitudes, negative volumes included.
TEST(CumulativeCurve, everySumReadsThePreviousTextByTheLocaleConversion) {
    for (const NumberSeparators& format : {NumberSeparators::point(), NumberSeparators::comma()}) {
        std::vector<DepthSlice> slices;
        for (int i = 0; i < 3000; ++i) {
            // Each seventh volume is negative, and the i % 13 term adds jumps of up to 120000, so
            // that the running sum changes magnitude and also goes down.
            const double volume = (i % 7 == 0 ? -1 : 1) * (0.05 + i * 37.37 + (i % 13) * 1e4);
            slices.push_back(slice(std::to_string(i), formatFixed3(volume, format), ""));
        }
        // The closing slice gives the last volume a row to appear in.
        slices.push_back(slice("end", "", ""));
        StorageCurve curve = curveGrid(2);
        ASSERT_TRUE(buildCumulativeCurve(curve, slices, format));
        std::string previous = "0" + format.decimalSeparator + "0";
        for (std::size_t k = 1; k < slices.size(); ++k) {
            // Both operands are single precision, as in the builder. Doing this addition in double
            // would round differently and the texts would part.
            const float sum = *toSingleLocale(slices[k - 1].cutVolume, format) +
                              *toSingleLocale(previous, format);
            previous = formatOneDecimal(static_cast<double>(sum), format);
            // Stops at the first difference, since each later row is computed from this text.
            ASSERT_EQ(curve[k].volume, previous) << "row " << k;
        }
    }
}

TEST(CumulativeCurve, failuresKeepTheRowsWrittenBefore) {
    struct Case {
        std::vector<DepthSlice> slices;
        std::vector<std::vector<std::string>> rows;
    };
    const std::vector<std::vector<std::string>> header = {{"Water Depth", "Cummulative Volume"}};
    const NumberSeparators point = NumberSeparators::point();
    // A row fails when the volume of the slice before it is empty, unreadable or too large to add.
    // For "1,5" under the point convention, row "3" is the one that can't be written. In the last
    // case 3E+38 + 3E+38 exceeds the single precision limit of about 3.4E+38, so row "4" is
    // missing.
    const std::vector<Case> cases = {
        // Without slices there is no row.
        {{}, {header[0]}},
        {{slice("1", "5", ""), slice("2", "", ""), slice("3", "", "")},
         {header[0], {"1", "0.0"}, {"2", "5.0"}}},
        {{slice("1", "5", ""), slice("2", "1,5", ""), slice("3", "", "")},
         {header[0], {"1", "0.0"}, {"2", "5.0"}}},
        // Two volumes near single precision's top overflow their sum.
        {{slice("1", "5", ""), slice("2", "3E+38", ""), slice("3", "3E+38", ""),
          slice("4", "", "")},
         {header[0], {"1", "0.0"}, {"2", "5.0"}, {"3", formatOneDecimal(3e38f + 5.0f, point)}}},
    };
    for (const Case& c : cases) {
        // Five old rows, more than any case writes, would show up here if a failed build left them
        // behind.
        StorageCurve curve = curveGrid(5);
        EXPECT_FALSE(buildCumulativeCurve(curve, c.slices, NumberSeparators::point()));
        EXPECT_EQ(rowsOf(curve), c.rows);
    }
}

// The running sum's short path writes what formatOneDecimal writes and reads back what
// readWrittenVolume reads, for sums on and off halves, under one, negative, near zero and large,
// with one- and two-byte decimal separators and an empty one.
TEST(OneDecimalSum, writesAndReadsAsTheFormattingAndTheReading) {
    const float sums[] = {0.0f,    0.5f,     0.04f,       -0.04f,    -0.06f,      12.25f,
                          -3.25f,  0.05f,    9.95f,       100.24f,   20000000.0f, 1.0e14f,
                          3.0e15f, -7.0e16f, 16777216.0f, 123456.7f, 1.0e-30f,    -2.5f};
    NumberSeparators twoBytes = NumberSeparators::point();
    twoBytes.decimalSeparator = "\xC2\xB7";
    NumberSeparators none = NumberSeparators::point();
    none.decimalSeparator.clear();
    for (const NumberSeparators& format :
         {NumberSeparators::point(), NumberSeparators::comma(), twoBytes, none}) {
        // One object runs through the whole list, so each set must fully replace the text and
        // value of the sum before, whether that was longer or shorter.
        OneDecimalSum sum(format);
        EXPECT_EQ(sum.text(), "0" + format.decimalSeparator + "0");
        EXPECT_EQ(sum.value(), readWrittenVolume(sum.text(), format));
        for (const float value : sums) {
            sum.set(value);
            const std::string written = formatOneDecimal(static_cast<double>(value), format);
            EXPECT_EQ(sum.text(), written) << value;
            // The value is the rounded one read back from the text, not the number passed to set:
            // 100.24 comes back as 100.2.
            EXPECT_EQ(sum.value(), readWrittenVolume(written, format)) << value;
        }
    }
}

}  // namespace
}  // namespace tavmeli
