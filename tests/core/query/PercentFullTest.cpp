#include "query/PercentFull.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavmeli {
namespace {

TEST(PercentFull, IsTheVolumeOverTheFullVolume) {
    EXPECT_DOUBLE_EQ(*percentFull(2260.0, 5000.0), 45.2);
    EXPECT_FALSE(percentFull(10.0, 0.0));
    EXPECT_FALSE(percentFull(10.0, -5.0));
    EXPECT_FALSE(percentFull(std::numeric_limits<double>::quiet_NaN(), 5.0));
    EXPECT_FALSE(percentFull(1.0, std::numeric_limits<double>::infinity()));
}

TEST(PercentFull, TextHasOneDecimalAndALeadingZero) {
    EXPECT_EQ(formatPercent(45.2), "45.2 %");
    EXPECT_EQ(formatPercent(0.44), "0.4 %");
    EXPECT_EQ(formatPercent(99.96), "100.0 %");
    EXPECT_EQ(formatPercent(-0.01), "0.0 %");
}

}  // namespace
}  // namespace tavmeli
