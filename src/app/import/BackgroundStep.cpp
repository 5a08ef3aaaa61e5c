#include "app/import/BackgroundStep.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

namespace tavmeli {
namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

BackgroundStep::BackgroundStep(QWidget& page, BackgroundStepLook look)
    : QObject(&page), m_page(page), m_look(std::move(look)), m_job(new BackgroundJob(this)) {
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &BackgroundStep::showProgress);
    connect(m_job, &BackgroundJob::progressed, this, &BackgroundStep::showPercent);
}

BackgroundStep::~BackgroundStep() {
    if (m_holdingInput) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

void BackgroundStep::setProgressDelay(std::chrono::milliseconds delay) {
    m_progressDelay = delay;
}

void BackgroundStep::stop() {
    m_job->stop();
}

void BackgroundStep::begin() {
    // Until the dialog blocks the program, no key or click may reach it under the work.
    if (m_look.holdsInput) {
        QCoreApplication::instance()->installEventFilter(this);
        m_holdingInput = true;
    }
    if (m_progressDelay.count() <= 0) {
        showProgress();
    } else {
        m_delay.start(m_progressDelay);
    }
}

bool BackgroundStep::end() {
    m_delay.stop();
    if (m_holdingInput) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_holdingInput = false;
    }
    delete m_dialog.data();
    return m_job->stopAsked();
}

bool BackgroundStep::eventFilter(QObject* watched, QEvent* event) {
    if (m_holdingInput && isUserInput(event->type())) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void BackgroundStep::showProgress() {
    auto* dialog = new QProgressDialog(&m_page);
    dialog->setObjectName(QString::fromLatin1(m_look.dialogName));
    dialog->setWindowTitle(m_page.windowTitle());
    dialog->setAccessibleName(m_look.accessibleName);
    dialog->setLabelText(m_look.label);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName(QString::fromLatin1(m_look.cancelName));
    dialog->setCancelButton(cancel);
    // Without a measure of how far the work is: a busy bar.
    dialog->setRange(0, m_look.showsPercent ? 100 : 0);
    // Application-modal where an Open or a New in the main window meanwhile would be replaced by
    // the step's result.
    dialog->setWindowModality(m_look.modality);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setMinimumDuration(0);
    // Wide enough for the bar to show the progress plainly.
    dialog->setMinimumWidth(m_page.width() / 2);
    connect(dialog, &QProgressDialog::canceled, this, &BackgroundStep::stop);
    // Escape closes the dialog without its Cancel: it stops the work all the same.
    connect(dialog, &QDialog::rejected, this, &BackgroundStep::stop);
    // The dialog takes the program's input from here on.
    if (m_holdingInput) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_holdingInput = false;
    }
    dialog->show();
    m_dialog = dialog;
}

void BackgroundStep::showPercent(int percent) {
    if (m_dialog && m_look.showsPercent) {
        m_dialog->setValue(percent);
    }
}

}  // namespace tavmeli
