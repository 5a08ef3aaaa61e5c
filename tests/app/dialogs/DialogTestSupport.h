#pragma once

#include <QApplication>
#include <QByteArray>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include "support/WidgetLookup.h"
#include "ui/FixedGeometry.h"

namespace tavmeli::testing {

// Makes the widget's window the active one and gives the widget the keyboard focus.
inline bool focusIn(QWidget* widget) {
    QWidget* window = widget->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 60000)) {
        return false;
    }
    widget->setFocus();
    return QApplication::focusWidget() == widget;
}

inline QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// The objectNames met by pressing Tab from the given widget, the widget included.
inline QStringList tabChain(QWidget* first, int steps) {
    if (!focusIn(first)) {
        return {QStringLiteral("(no focus)")};
    }
    QStringList names{focusName()};
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << focusName();
    }
    return names;
}

// The units dialog's option of the given index, 0 for "Meter".
inline QRadioButton& unitOption(const QWidget& dialog, int index) {
    const QByteArray name = "optElevUnit_" + QByteArray::number(index);
    return child<QRadioButton>(dialog, name.constData());
}

// Where a child of the window lies, in pixels of its parent, and where a place in twips is put.
inline QRect childGeometry(QWidget& window, const char* name) {
    auto* child = window.findChild<QWidget*>(QString::fromLatin1(name));
    return child ? child->geometry() : QRect();
}
inline QRect placed(const QWidget& window, const TwipsRect& r) {
    return QRect(toPixelsX(window, r.left), toPixelsY(window, r.top), toPixelsX(window, r.width),
                 toPixelsY(window, r.height));
}

}  // namespace tavmeli::testing
