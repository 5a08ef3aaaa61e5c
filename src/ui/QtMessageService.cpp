/*
 * Builds each box on the stack, runs it modally and turns the clicked button into the program's
 * own answer. The plain message takes the same path as the one with informative text, so both map
 * buttons to answers alike. The question about unsaved changes has its own box with relabelled
 * buttons.
 */
#include "ui/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

}  // namespace

MessageAnswer QtMessageService::show(const QString& text, MessageButtons buttons,
                                     MessageIcon icon) {
    return showWithInformativeText(text, {}, buttons, icon);
}

MessageAnswer QtMessageService::showWithInformativeText(const QString& text,
                                                        const QString& informativeText,
                                                        MessageButtons buttons, MessageIcon icon) {
    // The active window becomes the parent, so the box lies above it; it is null when no window of
    // the program is active, and the box then stands alone.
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
        // The return value of exec() does not identify buttons added by hand, so the answer is
        // taken from clickedButton().
        box.exec();
        if (box.clickedButton() == restore) {
            return MessageAnswer::Yes;
        }
        // Cancel stands for a box that ended without a click on either button.
        return box.clickedButton() == discard ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        // Ok has no case of its own and lands here. For a YesNo box, whatever is not a clear Yes
        // counts as No.
        default:
            return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

UnsavedChangesAnswer QtMessageService::askAboutUnsavedChanges(const QString& text) {
    QMessageBox box(QMessageBox::Warning, m_caption, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("unsavedChangesQuestion"));
    // Fixed labels replace the platform's own wording for these buttons and set their mnemonics.
    // The standard buttons underneath keep their roles.
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // The click is compared with the box's own button objects, so the changed labels play no part
    // in the answer.
    if (box.clickedButton() == box.button(QMessageBox::Save)) {
        return UnsavedChangesAnswer::Save;
    }
    if (box.clickedButton() == box.button(QMessageBox::Discard)) {
        return UnsavedChangesAnswer::Discard;
    }
    // Anything but a click on Save or Discard ends here, so closing the box never counts as
    // consent to lose the changes.
    return UnsavedChangesAnswer::Cancel;
}

}  // namespace tavmeli
