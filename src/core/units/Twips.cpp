/*
 * Converts between twips and whole pixels, halves away from zero: 100 twips at 96 DPI are 6.67, so
 * 7 pixels.
 */
#include "units/Twips.h"

#include <cmath>

namespace tavmeli {

int twipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

int pixelsToTwips(int pixels, double dpi) {
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / dpi));
}

}  // namespace tavmeli
