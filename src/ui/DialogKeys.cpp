/*
 * Lets a plain window answer Enter and Esc as a dialog does. install() creates a filter owned by
 * the window, marks the default button and starts watching; eventFilter() then maps a key press to
 * a button, clicks it and consumes the key. A key that leads to no click goes on to the window.
 */
#include "ui/DialogKeys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tavmeli {
namespace {

// A button that a key may press: shown and enabled.
bool pressable(const QPushButton* button) {
    return button != nullptr && button->isVisible() && button->isEnabled();
}

}  // namespace

DialogKeys::DialogKeys(QWidget& window, QPushButton* defaultButton, QPushButton* cancelButton)
    : QObject(&window), m_defaultButton(defaultButton), m_cancelButton(cancelButton) {
    setObjectName(QStringLiteral("dialogKeys"));
}

DialogKeys* DialogKeys::install(QWidget& window, QPushButton* defaultButton,
                                QPushButton* cancelButton) {
    auto* keys = new DialogKeys(window, defaultButton, cancelButton);
    pressFocusedButtonsOnEnter(window);
    if (defaultButton != nullptr) {
        defaultButton->setDefault(true);
    }
    window.installEventFilter(keys);
    return keys;
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    // Keys reach the window when the control with the focus did not use them.
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the keypad carries KeypadModifier, so that one is masked out; Shift+Enter still
    // counts as modified and is passed on.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    QPushButton* target = nullptr;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            target = m_defaultButton;
            break;
        case Qt::Key_Escape:
            target = m_cancelButton;
            break;
        default:
            return false;
    }
    // The QPointer members turn null when their button is deleted, so null covers both a button
    // not given and one already gone.
    if (!pressable(target)) {
        return false;
    }
    target->click();
    return true;
}

void pressFocusedButtonsOnEnter(QWidget& window) {
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        // Outside a QDialog a push button starts without auto-default and then ignores Enter.
        // Buttons created after this call are not reached.
        button->setAutoDefault(true);
    }
}

}  // namespace tavmeli
