#include "ui/QtMessageService.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace tavmeli {
namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
        // For RestoreDiscard these buttons serve only to construct the box;
        // showWithInformativeText replaces them with its own two.
        case MessageButtons::RestoreDiscard:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// The box's texts as wide as their longest line, up to two thirds of the screen's width. The box
// would otherwise wrap them at a narrow width of its own, which cannot break a file's path (so
// its end is cut off) and may leave the last wrapped line out of the box's height.
void widenToLongestLine(QMessageBox& box) {
    const QScreen* screen =
        box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    const int most = screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : 800;
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        auto* label = box.findChild<QLabel*>(QLatin1String(name));
        if (label == nullptr || label->text().isEmpty()) {
            continue;
        }
        int longest = 0;
        for (const QString& line : label->text().split(QLatin1Char('\n'))) {
            longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
        }
        // A pixel either side for the rounding of the text's advance.
        label->setMinimumWidth(std::min(longest + 2, most));
    }
}

// Runs the box; afterwards the window that was active when it came up is active again, with the
// focus on the control that had it (the window system may hand the activation elsewhere when
// the box goes).
int runKeepingFocus(QMessageBox& box) {
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    widenToLongestLine(box);
    const int result = box.exec();
    if (window != nullptr && window->isVisible()) {
        window->activateWindow();
        if (focused != nullptr && focused->window() == window) {
            focused->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    return result;
}

}  // namespace

MessageAnswer QtMessageService::show(const QString& text, MessageButtons buttons,
                                     MessageIcon icon) {
    return showWithInformativeText(text, {}, buttons, icon);
}

MessageAnswer QtMessageService::showWithInformativeText(const QString& text,
                                                        const QString& informativeText,
                                                        MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(toQtIcon(icon), m_caption, text, toQtButtons(buttons),
                    QApplication::activeWindow());
    if (!informativeText.isEmpty()) {
        box.setInformativeText(informativeText);
    }
    if (buttons == MessageButtons::RestoreDiscard) {
        // Neither button has a "no" role, so Escape and the close button throw no work away.
        box.setStandardButtons(QMessageBox::NoButton);
        QPushButton* restore = box.addButton(QStringLiteral("Restore"), QMessageBox::AcceptRole);
        QPushButton* discard =
            box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
        box.setDefaultButton(restore);
        runKeepingFocus(box);
        if (box.clickedButton() == restore) {
            return MessageAnswer::Yes;
        }
        return box.clickedButton() == discard ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    switch (runKeepingFocus(box)) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        default:
            return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

UnsavedChangesAnswer QtMessageService::askAboutUnsavedChanges(const QString& text) {
    QMessageBox box(QMessageBox::Warning, m_caption, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("unsavedChangesQuestion"));
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    runKeepingFocus(box);
    if (box.clickedButton() == box.button(QMessageBox::Save)) {
        return UnsavedChangesAnswer::Save;
    }
    if (box.clickedButton() == box.button(QMessageBox::Discard)) {
        return UnsavedChangesAnswer::Discard;
    }
    return UnsavedChangesAnswer::Cancel;
}

}  // namespace tavmeli
