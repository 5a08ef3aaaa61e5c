#pragma once

#include <QWidget>

#include "units/Twips.h"

namespace tavmeli {

// Places a widget in its parent's coordinates from twips, at the widget's logical DPI.
void setGeometryTwips(QWidget& widget, const TwipsRect& rect);
inline void setGeometryTwips(QWidget& widget, int left, int top, int width, int height) {
    setGeometryTwips(widget, TwipsRect{left, top, width, height});
}
void moveTwips(QWidget& widget, int left, int top);
void resizeTwips(QWidget& widget, int width, int height);
void setWidthTwips(QWidget& widget, int width);
void setHeightTwips(QWidget& widget, int height);

// Names a new widget and places it from twips; returns it, so a window builds and places each of
// its controls in one line.
template <class W>
W* placeAt(W* widget, const char* objectName, const TwipsRect& rect) {
    widget->setObjectName(QString::fromLatin1(objectName));
    setGeometryTwips(*widget, rect);
    return widget;
}

// The widget's place and size in its parent's coordinates, in twips.
TwipsRect geometryTwips(const QWidget& widget);

// Moves a top-level window, and shrinks it where it is larger, so that its whole frame (title bar
// included, as far as the window system has told it) lies in the available area of its screen;
// a window inside it already stays as it is.
void keepInsideAvailableArea(QWidget& window);

int toPixelsX(const QWidget& widget, double twips);
int toPixelsY(const QWidget& widget, double twips);
int toTwipsX(const QWidget& widget, int pixels);
int toTwipsY(const QWidget& widget, int pixels);

}  // namespace tavmeli
