/*
 * Places and measures widgets in twips, converting to and from whole pixels at the widget's own
 * logical DPI, horizontal and vertical apart. A place read back is therefore the pixel place
 * converted, not the twips once given. The last function works in pixels alone and fits a window's
 * frame into its screen.
 */
#include "ui/FixedGeometry.h"

#include <QScreen>
#include <algorithm>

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
    return {toTwipsX(widget, g.x()), toTwipsY(widget, g.y()), toTwipsX(widget, g.width()),
            toTwipsY(widget, g.height())};
}

void keepInsideAvailableArea(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr || !window.isWindow()) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (area.contains(frame)) {
        return;
    }
    const QRect inside = window.geometry();
    // resize() takes a size without the frame, so the frame's thickness comes off the area first:
    // with 30 above and 8 below, an area 700 high leaves 662 for the content.
    const QMargins border(inside.left() - frame.left(), inside.top() - frame.top(),
                          frame.right() - inside.right(), frame.bottom() - inside.bottom());
    const QSize fitted = inside.size().boundedTo(area.size().shrunkBy(border));
    if (fitted != inside.size()) {
        window.resize(fitted);
    }
    // Read again because a minimum size may have held the resize back. std::clamp needs its upper
    // bound not below the lower, hence std::max; a frame still too wide starts at the area's left
    // edge.
    const QSize outer = window.frameGeometry().size();
    // move() places the frame's top-left corner.
    window.move(std::clamp(frame.left(), area.left(),
                           std::max(area.left(), area.right() + 1 - outer.width())),
                std::clamp(frame.top(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - outer.height())));
}

}  // namespace tavmeli
