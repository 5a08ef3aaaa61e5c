#pragma once

namespace tavmeli {

// One point of the curve chart: X is the volume, Y the elevation.
struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const ChartPoint&) const = default;
};

// The chart's plot rectangle in twips relative to the chart: X rightwards from its left edge,
// Y upwards from its bottom edge. Min is the lower-left corner, Max the upper-right one.
struct PlotRectangle {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    bool operator==(const PlotRectangle&) const = default;
};

// What an axis shows for the minimum and maximum it was given.
struct AxisDisplay {
    double low = 0.0;
    double high = 1.0;
    bool reversed = false;  // high at the axis' origin end, low at its far end
    bool operator==(const AxisDisplay&) const = default;
};

// A maximum above the minimum is shown as it is. A maximum below the minimum (a column that falls
// from the first row to the last) is shown on a reversed axis, so the minimum still sits at the
// origin end and the maximum at the far end. Equal bounds (a one-row curve) are widened by 1% of
// the value, at least 1, on each side, so the point is drawn in the middle of the axis.
AxisDisplay axisDisplay(double minimum, double maximum);

}  // namespace tavmeli
