#pragma once

#include <optional>

namespace tavmeli {

// The main window's layout rules on a resize, in twips. The window's outer width and height come
// in; what the rules set comes out. A window below the minimum size is to be grown to it (which
// raises a new resize), and that dimension's other rules are skipped for this resize.
inline constexpr int kMainMinimumWidth = 15000;
inline constexpr int kMainMinimumHeight = 10000;
inline constexpr int kChartLeft = 5640;
inline constexpr int kChartTop = 360;
inline constexpr int kEntryPanelLeft = 120;
inline constexpr int kEntryPanelHeight = 2655;

struct MainWindowLayout {
    std::optional<int> growWidthTo;
    std::optional<int> growHeightTo;

    std::optional<int> panelWidth;  // cover and work panel
    std::optional<int> chartWidth;
    std::optional<int> entryPanelWidth;  // FrameTESInterpolate

    std::optional<int> panelHeight;
    std::optional<int> chartHeight;
    std::optional<int> gridHeight;
    std::optional<int> entryPanelTop;
};

MainWindowLayout layoutForWindowSize(int windowWidth, int windowHeight);

}  // namespace tavmeli
