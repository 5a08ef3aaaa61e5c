/*
 * Checks how capacity rows become text, first as single numbers, then as a project curve in the
 * user's separators and as CSV. The curve leaves out the area, which the CSV keeps.
 */
#include "terrain/CapacityCurveText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curve/ProjectFile.h"

namespace tavmeli {
namespace {

TEST(CapacityCurveText, NumbersAreRoundedShortAndNeverLookGrouped) {
    struct Case {
        double value;
        int decimals;
        NumberSeparators format;
        std::string text;
    };
    // Exactly three decimals could be taken for a digit group, so a zero is added: 2.823 becomes
    // 2.8230. Other trailing zeros go, as in 399.9.
    const Case cases[] = {
        {100.0, 4, NumberSeparators::point(), "100"},
        {399.899993896484375, 4, NumberSeparators::point(), "399.9"},
        {2.823, 4, NumberSeparators::point(), "2.8230"},
        {1234.56789, 1, NumberSeparators::point(), "1234.6"},
        {0.25, 1, NumberSeparators::point(), "0.3"},
        {12.5, 1, NumberSeparators::comma(), "12,5"},
        {1.0005, 3, NumberSeparators::comma(), "1,0010"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(capacityNumberText(c.value, c.decimals, c.format), c.text) << c.value;
    }
}

TEST(CapacityCurveText, CurveAndCsvHoldTheSameTextsWithEnoughDecimalsToKeepRowsApart) {
    // Four decimals would give 100.00005 the same text as one of its neighbours, so the elevations
    // get five.
    const std::vector<CapacityRow> rows = {
        {100.0, 0.0, 0.0}, {100.00005, 12.5, 0.000625}, {100.0001, 25.0, 0.0025}};
    EXPECT_EQ(projectFileText(capacityCurve(rows, NumberSeparators::point())),
              "100,0,\r\n100.00005,0,\r\n100.0001,0,\r\n");
    EXPECT_EQ(capacityCsv(rows),
              "elevation,area,volume\n100,0,0\n100.00005,12.5,0\n100.0001,25,0\n");
    const std::vector<CapacityRow> coarse = {{10.0, 0.0, 0.0}, {10.1, 400.04, 20.02}};
    // The comma also separates the fields, so 10,1 has to be quoted.
    EXPECT_EQ(projectFileText(capacityCurve(coarse, NumberSeparators::comma())),
              "10,0,\r\n\"10,1\",20,\r\n");
}

}  // namespace
}  // namespace tavmeli
