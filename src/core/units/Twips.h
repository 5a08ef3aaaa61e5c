#pragma once

namespace tavmeli {

// Positions and sizes of the program are in twips: 1440 per inch, 15 per pixel at 96 DPI.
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
