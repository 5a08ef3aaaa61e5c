#pragma once

namespace tavmeli {

// Twips, 1440 to the inch (15 to the pixel at 96 DPI), are the unit of every window's layout table
// and of the calibration offsets that settings.ini stores. Windows turn them into pixels only
// through ui/FixedGeometry, at the widget's own logical DPI, so a layout keeps its proportions on
// any screen.
inline constexpr int kTwipsPerInch = 1440;

// Nearest whole pixel for a length in twips at the given logical DPI.
int twipsToPixels(double twips, double dpi);
// A length in pixels as twips at the given logical DPI.
int pixelsToTwips(int pixels, double dpi);

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect&) const = default;
};

}  // namespace tavmeli
