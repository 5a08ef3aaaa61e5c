#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace tavmeli {

// What a page shows while a long step of its work runs on a worker thread.
struct BackgroundStepLook {
    const char* dialogName;  // the progress dialog's object name
    const char* cancelName;  // its Cancel button's object name
    QString accessibleName;  // the dialog's accessible name, e.g. "Cutting the report"
    QString label;           // its label, e.g. "Cutting the report into slices…"
};

// Runs a page's heavy, Qt-free work on a worker thread while the caller waits in a local event
// loop, so that the window keeps painting and answering the accessibility layer, and the caller
// still finds the work done when run() returns. While the work is short, no key or click reaches
// the page; once it has taken longer than the progress delay, a window-modal dialog with a busy
// bar shows over the page, and its Cancel (or Escape) stops the work.
class BackgroundStep final : public QObject {
    Q_OBJECT
  public:
    // How long the work goes on before its progress is shown.
    static constexpr std::chrono::milliseconds kProgressDelay{400};

    BackgroundStep(QWidget& page, BackgroundStepLook look);
    // Deleted during run() (its page unloaded), it stops the work and waits for the worker to end;
    // run() then returns Gone.
    ~BackgroundStep() override;
    BackgroundStep(const BackgroundStep&) = delete;
    BackgroundStep& operator=(const BackgroundStep&) = delete;

    void setProgressDelay(std::chrono::milliseconds delay);
    bool isRunning() const { return m_wait != nullptr; }

    // Asks the running work to stop; run() then returns Stopped as soon as the work has ended.
    void stop();
    // The same, returning only once the worker has ended: what the work reads may change then.
    void stopAndWait();

    enum class Outcome {
        Done,     // the work ran to its end
        Stopped,  // stopped by Cancel, Escape, stop() or the program's end; its results are partial
        Gone,     // the step was deleted meanwhile: nothing of its page may be touched
    };
    // Runs the work on a worker thread and returns once it has ended. The work must touch only
    // data of its own, or data its page changes only after stopAndWait(), and should return soon
    // after the flag it is given turns true. Whatever the outcome, the worker has ended.
    Outcome run(const std::function<void(const std::atomic<bool>& stop)>& work);

  private:
    struct Wait;
    void showProgress();

    QWidget& m_page;
    BackgroundStepLook m_look;
    std::chrono::milliseconds m_progressDelay = kProgressDelay;
    Wait* m_wait = nullptr;
};

}  // namespace tavmeli
