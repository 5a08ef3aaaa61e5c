#include "app/import/BackgroundStep.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <exception>
#include <system_error>
#include <utility>

namespace tavmeli {

// The state of one run, on run()'s stack; the step points to it while the run lasts.
struct BackgroundStep::Wait {
    QEventLoop loop;
    std::thread worker;
    std::atomic<bool> stop{false};
    QPointer<QProgressDialog> dialog;
    std::exception_ptr failure;
    bool finished = false;   // the worker's end has reached the event loop
    bool stopAsked = false;  // Cancel, Escape, stop(), the step's deletion or the program's end
    bool relooping = false;  // the loop was left to wait on with other flags
};

BackgroundStep::BackgroundStep(QWidget& page, BackgroundStepLook look)
    : QObject(&page), m_page(page), m_look(std::move(look)) {}

BackgroundStep::~BackgroundStep() {
    stopAndWait();
}

void BackgroundStep::setProgressDelay(std::chrono::milliseconds delay) {
    m_progressDelay = delay;
}

void BackgroundStep::stop() {
    if (m_wait == nullptr) {
        return;
    }
    m_wait->stopAsked = true;
    m_wait->stop = true;
    m_wait->loop.quit();
}

void BackgroundStep::stopAndWait() {
    stop();
    if (m_wait != nullptr && m_wait->worker.joinable()) {
        m_wait->worker.join();
    }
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
    // The work tells nothing of how far it is: a busy bar.
    dialog->setRange(0, 0);
    // The whole program waits for the step, as for a file being opened: an Open or a New in the
    // main window meanwhile would be replaced by the step's result.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setMinimumDuration(0);
    dialog->setMinimumWidth(m_page.width() / 2);
    connect(dialog, &QProgressDialog::canceled, this, &BackgroundStep::stop);
    // Escape closes the dialog without its Cancel: it stops the work all the same.
    connect(dialog, &QDialog::rejected, this, &BackgroundStep::stop);
    dialog->show();
    m_wait->dialog = dialog;
}

BackgroundStep::Outcome BackgroundStep::run(
    const std::function<void(const std::atomic<bool>& stop)>& work) {
    if (m_wait != nullptr) {
        return Outcome::Stopped;
    }
    Wait wait;
    m_wait = &wait;
    const QPointer<BackgroundStep> self(this);
    // Receives the worker's end; a call still queued when the run is over goes with it.
    QObject ending;
    const auto runWork = [&work, &wait] {
        try {
            work(wait.stop);
        } catch (...) {
            wait.failure = std::current_exception();
        }
    };
    try {
        wait.worker = std::thread([&] {
            runWork();
            QMetaObject::invokeMethod(
                &ending,
                [&wait] {
                    wait.finished = true;
                    wait.loop.quit();
                },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the work runs here, holding the event loop.
        runWork();
        wait.finished = true;
    }

    QTimer delay;
    delay.setSingleShot(true);
    connect(&delay, &QTimer::timeout, &ending, [this, &wait] {
        showProgress();
        wait.relooping = true;
        wait.loop.quit();
    });
    if (m_progressDelay.count() <= 0) {
        showProgress();
    } else {
        delay.start(m_progressDelay);
    }
    while (!wait.finished && !wait.stopAsked) {
        wait.relooping = false;
        // Until the dialog blocks the page, no key or click may reach it under the worker.
        wait.loop.exec(wait.dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        if (!wait.finished && !wait.stopAsked && !wait.relooping) {
            // Left from outside: the program is ending.
            wait.stopAsked = true;
            wait.stop = true;
        }
    }
    delay.stop();
    if (wait.worker.joinable()) {
        wait.worker.join();
    }
    if (!self) {
        return Outcome::Gone;
    }
    m_wait = nullptr;
    delete wait.dialog.data();
    if (wait.failure) {
        std::rethrow_exception(wait.failure);
    }
    return wait.stopAsked ? Outcome::Stopped : Outcome::Done;
}

}  // namespace tavmeli
