#pragma once

#include <QApplication>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <QtTest>

namespace tavmeli::testing {

// The controls of the window that Tab should reach: shown, enabled, taking focus from Tab, and
// not handing their focus to another control.
inline QList<QWidget*> tabControls(QWidget& window) {
    QList<QWidget*> controls;
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (w->window() == &window && w->isVisibleTo(&window) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->focusProxy() == nullptr) {
            // Tab reaches a group of options at its chosen one; the arrow keys move in it.
            const auto* option = qobject_cast<QRadioButton*>(w);
            if (option != nullptr && option->autoExclusive() && !option->isChecked()) {
                continue;
            }
            controls << w;
        }
    }
    return controls;
}

inline QString nameOf(const QWidget* w) {
    if (w == nullptr) {
        return QStringLiteral("(none)");
    }
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Presses Tab from the first control until the focus comes back to it. Returns what went wrong:
// the focus did not come back, or controls that Tab never reached; empty when all is well.
inline QStringList tabWalkFaults(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, 60000)) {
        return {QStringLiteral("window not active")};
    }
    // Collected once the window is active: some windows set their controls up on activation.
    const QList<QWidget*> controls = tabControls(window);
    if (controls.isEmpty()) {
        return {QStringLiteral("no controls")};
    }
    QWidget* first = controls.constFirst();
    first->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != first) {
        return {QStringLiteral("no focus on ") + nameOf(first)};
    }
    QList<QWidget*> visited{first};
    bool back = false;
    for (qsizetype step = 0; step < controls.size() * 2 + 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == first) {
            back = true;
            break;
        }
        visited << focus;
    }
    QStringList faults;
    if (!back) {
        faults << QStringLiteral("Tab does not come back to ") + nameOf(first) +
                      QStringLiteral(", stuck at ") + nameOf(QApplication::focusWidget());
    }
    for (QWidget* control : controls) {
        if (!visited.contains(control)) {
            faults << QStringLiteral("not reached: ") + nameOf(control);
        }
    }
    return faults;
}

}  // namespace tavmeli::testing
