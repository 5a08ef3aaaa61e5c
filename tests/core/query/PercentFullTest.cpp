/*
 * Tests the fill percentage, first as an optional number, then as text with one decimal and the
 * chosen separator, whatever the process locale is.
 */
#include "query/PercentFull.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace tavmeli {
namespace {

TEST(PercentFull, IsTheVolumeOverTheFullVolume) {
    EXPECT_DOUBLE_EQ(*percentFull(2260.0, 5000.0), 45.2);
    // A full volume of zero or less, or a value that is not finite, gives no percentage.
    EXPECT_FALSE(percentFull(10.0, 0.0));
    EXPECT_FALSE(percentFull(10.0, -5.0));
    EXPECT_FALSE(percentFull(std::numeric_limits<double>::quiet_NaN(), 5.0));
    EXPECT_FALSE(percentFull(1.0, std::numeric_limits<double>::infinity()));
}

TEST(PercentFull, TextHasOneDecimalAndALeadingZero) {
    EXPECT_EQ(formatPercent(45.2), "45.2 %");
    EXPECT_EQ(formatPercent(0.44), "0.4 %");
    EXPECT_EQ(formatPercent(99.96), "100.0 %");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(formatPercent(-0.01), "0.0 %");
    EXPECT_EQ(formatPercent(45.25, NumberSeparators::comma()), "45,3 %");
}

// A window program runs with the user's numeric locale set for the whole process.
TEST(PercentFull, TextKeepsThePointUnderADecimalCommaLocale) {
    // Copied into a string, since a later setlocale call may overwrite the returned buffer.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    }
    const std::string text = formatPercent(26.29);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, "26.3 %");
}

}  // namespace
}  // namespace tavmeli
