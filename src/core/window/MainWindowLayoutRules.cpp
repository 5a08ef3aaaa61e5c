/*
 * Derives the main window's inner sizes from its outer size, width and height independently. A
 * direction below its minimum gets only a size to grow to, and its other layout fields keep their
 * initial state.
 */
#include "window/MainWindowLayoutRules.h"

namespace tavmeli {

MainWindowLayout layoutForWindowSize(int windowWidth, int windowHeight) {
    MainWindowLayout layout;
    if (windowWidth < kMainMinimumWidth) {
        layout.growWidthTo = kMainMinimumWidth;
    } else {
        const int panelWidth = windowWidth - 120;
        layout.panelWidth = panelWidth;
        layout.chartWidth = panelWidth - kChartLeft - 250;
        layout.entryPanelWidth = panelWidth - kEntryPanelLeft - 250;
    }
    if (windowHeight < kMainMinimumHeight) {
        layout.growHeightTo = kMainMinimumHeight;
    } else {
        const int panelHeight = windowHeight - 720;
        layout.panelHeight = panelHeight;
        layout.chartHeight = panelHeight - 3000;
        layout.gridHeight = panelHeight - kEntryPanelHeight - 450;
        // Places the entry panel at the chart's bottom edge, so chartHeight must be assigned
        // before this line reads it.
        layout.entryPanelTop = kChartTop + *layout.chartHeight;
    }
    return layout;
}

}  // namespace tavmeli
