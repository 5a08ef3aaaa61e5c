/*
 * Pins the main window's size arithmetic and the check for a reachable display.
 * layoutForWindowSize judges width and height apart: each yields either a minimum to grow to or
 * the sizes of the parts inside.
 */
#include "window/MainWindowLayoutRules.h"

#include <gtest/gtest.h>

#include "window/StartupEnvironment.h"

namespace tavmeli {
namespace {

TEST(MainWindowLayout, FiguresForAScreenOf1024By768) {
    const MainWindowLayout layout = layoutForWindowSize(15360, 11520);
    EXPECT_FALSE(layout.growWidthTo);
    EXPECT_FALSE(layout.growHeightTo);
    // The panel is 120 narrower than the window, 15360 - 15240, and 720 lower, 11520 - 10800.
    EXPECT_EQ(layout.panelWidth, 15240);
    EXPECT_EQ(layout.panelHeight, 10800);
    EXPECT_EQ(layout.chartWidth, 9350);
    EXPECT_EQ(layout.chartHeight, 7800);
    EXPECT_EQ(layout.entryPanelWidth, 14870);
    EXPECT_EQ(layout.entryPanelTop, 8160);
    EXPECT_EQ(layout.gridHeight, 7695);
}

TEST(MainWindowLayout, TooSmallGrowsToTheMinimumAndSkipsThatDimension) {
    // One below the minimum width leaves the width figures empty, while the height is laid out as
    // usual.
    const MainWindowLayout narrow = layoutForWindowSize(14999, 11520);
    EXPECT_EQ(narrow.growWidthTo, 15000);
    EXPECT_FALSE(narrow.panelWidth);
    EXPECT_FALSE(narrow.chartWidth);
    EXPECT_EQ(narrow.panelHeight, 10800);

    const MainWindowLayout low = layoutForWindowSize(15000, 9999);
    EXPECT_EQ(low.growHeightTo, 10000);
    EXPECT_FALSE(low.chartHeight);
    EXPECT_EQ(low.panelWidth, 14880);

    const MainWindowLayout minimum = layoutForWindowSize(15000, 10000);
    EXPECT_FALSE(minimum.growWidthTo);
    EXPECT_FALSE(minimum.growHeightTo);
}

TEST(DisplayCheck, SaysSoOnlyWhenNoDisplayCanBeReached) {
    EXPECT_TRUE(missingDisplayMessage({"", "", ""}));
    // Naming xcb does not help without a display, whereas offscreen needs none.
    EXPECT_TRUE(missingDisplayMessage({"xcb", "", ""}));
    EXPECT_FALSE(missingDisplayMessage({"", ":0", ""}));
    EXPECT_FALSE(missingDisplayMessage({"", "", "wayland-0"}));
    EXPECT_FALSE(missingDisplayMessage({"offscreen", "", ""}));
}

}  // namespace
}  // namespace tavmeli
