/*
 * Builds a fixed picture from separate line widgets on the given panel: two rectangles of four
 * lines each, then the upright and level grid lines. The corner constants are the only input, and
 * the one counter shared by both helpers numbers the lines through the whole drawing.
 */
#include "app/main/CalibrationDiagram.h"

#include <QString>

#include "ui/OverlayLine.h"

namespace tavmeli {
namespace {

// The picture's corners in twips in the panel's coordinates.
struct DiagramRect {
    int left, top, right, bottom;
};
constexpr DiagramRect kChart{240, 360, 4920, 4020};
constexpr DiagramRect kPlot{840, 600, 4500, 3660};
constexpr DiagramRect kGrid{1800, 900, 4200, 3300};
// The steps must divide the grid's sides evenly, or the last line would miss the far edge: 2400 /
// 600 gives 5 upright lines and 2400 / 300 gives 9 level ones.
constexpr int kGridColumnWidth = 600;
constexpr int kGridRowHeight = 300;

}  // namespace

void addCalibrationDiagram(QWidget& panel) {
    // Runs on through rectangles and grid, so the 8 + 5 + 9 lines are named CalLine_0 to
    // CalLine_21.
    int drawn = 0;
    const auto line = [&](int x1, int y1, int x2, int y2, int width, Qt::PenStyle style) {
        auto* shape = new OverlayLine(&panel, x1, y1, x2, y2, width, style);
        shape->setObjectName(QStringLiteral("CalLine_%1").arg(drawn++));
    };
    const auto rectangle = [&](const DiagramRect& r, int width, Qt::PenStyle style) {
        line(r.left, r.top, r.right, r.top, width, style);
        line(r.right, r.top, r.right, r.bottom, width, style);
        line(r.left, r.bottom, r.right, r.bottom, width, style);
        line(r.left, r.top, r.left, r.bottom, width, style);
    };
    rectangle(kChart, 2, Qt::SolidLine);
    rectangle(kPlot, 1, Qt::DashLine);
    for (int x = kGrid.left; x <= kGrid.right; x += kGridColumnWidth) {
        line(x, kGrid.top, x, kGrid.bottom, 1, Qt::SolidLine);
    }
    for (int y = kGrid.top; y <= kGrid.bottom; y += kGridRowHeight) {
        line(kGrid.left, y, kGrid.right, y, 1, Qt::SolidLine);
    }
}

}  // namespace tavmeli
