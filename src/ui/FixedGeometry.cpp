/*
 * Converts between twips and pixels with the widget's own logical dpi, horizontal and vertical
 * apart, and applies the results to widgets. A twip is 1/1440 inch, so 1500 twips at 96 dpi are
 * 100 pixels.
 */
#include "ui/FixedGeometry.h"

namespace tavmeli {

int toPixelsX(const QWidget& widget, double twips) {
    return twipsToPixels(twips, widget.logicalDpiX());
}
int toPixelsY(const QWidget& widget, double twips) {
    return twipsToPixels(twips, widget.logicalDpiY());
}
int toTwipsX(const QWidget& widget, int pixels) {
    return pixelsToTwips(pixels, widget.logicalDpiX());
}
int toTwipsY(const QWidget& widget, int pixels) {
    return pixelsToTwips(pixels, widget.logicalDpiY());
}

void setGeometryTwips(QWidget& widget, const TwipsRect& rect) {
    // Width and height are converted themselves, not as differences of converted edges, so equal
    // widths stay equal wherever a control stands.
    widget.setGeometry(toPixelsX(widget, rect.left), toPixelsY(widget, rect.top),
                       toPixelsX(widget, rect.width), toPixelsY(widget, rect.height));
}

void moveTwips(QWidget& widget, int left, int top) {
    widget.move(toPixelsX(widget, left), toPixelsY(widget, top));
}

void resizeTwips(QWidget& widget, int width, int height) {
    widget.resize(toPixelsX(widget, width), toPixelsY(widget, height));
}

void setWidthTwips(QWidget& widget, int width) {
    widget.resize(toPixelsX(widget, width), widget.height());
}

void setHeightTwips(QWidget& widget, int height) {
    widget.resize(widget.width(), toPixelsY(widget, height));
}

TwipsRect geometryTwips(const QWidget& widget) {
    const QRect g = widget.geometry();
    // Starts from whole pixels, so a value set in twips may come back changed: at 96 dpi results
    // are multiples of 15.
    return {toTwipsX(widget, g.x()), toTwipsY(widget, g.y()), toTwipsX(widget, g.width()),
            toTwipsY(widget, g.height())};
}

}  // namespace tavmeli
