/*
 * Checks the CSV text written for a curve: numeric cells lose grouping and get a decimal point, so
 * "1.234,5" becomes 1234.5, while other texts stay as they are, quoted when they hold a comma,
 * quote or line break.
 */
#include "curve/CurveCsv.h"

#include <gtest/gtest.h>

namespace tavmeli {
namespace {

TEST(CurveCsv, WritesTheHeaderAndOneLinePerRowWithDecimalPoints) {
    StorageCurve curve;
    curve.append("100.0", "0.0");
    curve.append("100,5", "1.234,5");
    curve.append("101", "2500");
    EXPECT_EQ(curveCsvText(curve), "elevation,volume\n100.0,0.0\n100.5,1234.5\n101,2500\n");
}

TEST(CurveCsv, KeepsOtherTextsQuotedWhereCsvNeedsIt) {
    struct Case {
        const char* cell;
        const char* written;
    };
    for (const Case& c : {Case{"abc", "abc"}, Case{"", ""}, Case{"a,b", "\"a,b\""},
                          Case{"say \"x\"", "\"say \"\"x\"\"\""}, Case{"1\n2", "\"1\n2\""},
                          Case{"1,2,3", "\"1,2,3\""}}) {
        EXPECT_EQ(curveCsvCell(c.cell), c.written) << c.cell;
    }
}

}  // namespace
}  // namespace tavmeli
