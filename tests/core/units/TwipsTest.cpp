/*
 * Checks the conversion between twips, 1440 to the inch, and pixels in both directions; at 96 dpi,
 * 9350 / 15 = 623.33 gives 623.
 */
#include "units/Twips.h"

#include <gtest/gtest.h>

namespace tavmeli {
namespace {

TEST(Twips, fifteenTwipsPerPixelAt96Dpi) {
    EXPECT_EQ(twipsToPixels(15360, 96), 1024);
    EXPECT_EQ(twipsToPixels(5415, 96), 361);
    EXPECT_EQ(twipsToPixels(9350, 96), 623);
    EXPECT_EQ(twipsToPixels(30, 96), 2);
    EXPECT_EQ(pixelsToTwips(1024, 96), 15360);
    EXPECT_EQ(twipsToPixels(1440, 120), 120);
    EXPECT_EQ(pixelsToTwips(120, 120), 1440);
}

}  // namespace
}  // namespace tavmeli
