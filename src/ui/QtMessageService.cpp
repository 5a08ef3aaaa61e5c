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
    return showWithDetail(text, {}, buttons, icon);
}

MessageAnswer QtMessageService::showWithDetail(const QString& text, const QString& detail,
                                               MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(toQtIcon(icon), m_caption, text, toQtButtons(buttons),
                    QApplication::activeWindow());
    box.setInformativeText(detail);
    if (buttons == MessageButtons::RestoreDiscard) {
        // Neither button has a "no" role, so Escape and the close button throw no work away.
        box.setStandardButtons(QMessageBox::NoButton);
        QPushButton* restore = box.addButton(QStringLiteral("Restore"), QMessageBox::AcceptRole);
        QPushButton* discard =
            box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
        box.setDefaultButton(restore);
        box.exec();
        if (box.clickedButton() == restore) {
            return MessageAnswer::Yes;
        }
        return box.clickedButton() == discard ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    switch (box.exec()) {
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

}  // namespace tavmeli
