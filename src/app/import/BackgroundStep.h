#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <utility>

#include "app/BackgroundJob.h"

namespace tavmeli {

// What a page shows while a long step of its work runs in the background.
struct BackgroundStepLook {
    const char* dialogName;  // the progress dialog's object name
    const char* cancelName;  // its Cancel button's object name
    QString accessibleName;  // the dialog's accessible name, e.g. "Cutting the report"
    QString label;           // its label, e.g. "Cutting the report into slices…"
    // The dialog's modality, and whether its bar tells how far the work is (else a busy bar).
    Qt::WindowModality modality = Qt::ApplicationModal;
    bool showsPercent = false;
    // Whether keys and clicks wait until the dialog shows (else the page answers them meanwhile).
    bool holdsInput = true;
};

// A page's heavy, Qt-free work run as a background job, the window painting and answering the
// accessibility layer meanwhile. While the work is short, no key or click reaches the program
// (unless the look lets them);
// once it has taken longer than the progress delay, a dialog with a bar shows over the page, and
// its Cancel (or Escape) stops the work. The step goes with its page: a work still running is
// then asked to stop and its end reaches nothing.
class BackgroundStep final : public QObject {
    Q_OBJECT
  public:
    // How long the work goes on before its progress is shown.
    static constexpr std::chrono::milliseconds kProgressDelay{400};

    BackgroundStep(QWidget& page, BackgroundStepLook look);
    ~BackgroundStep() override;
    BackgroundStep(const BackgroundStep&) = delete;
    BackgroundStep& operator=(const BackgroundStep&) = delete;

    void setProgressDelay(std::chrono::milliseconds delay);
    // Whether the next run's bar tells how far the work is (else a busy bar).
    void setShowsPercent(bool showsPercent) { m_look.showsPercent = showsPercent; }
    bool isRunning() const { return m_job->isRunning(); }

    // Asks the running work to stop; its end then comes as a stopped one.
    void stop();

    // Runs `work(JobControl&)`, which must touch only what it was given, and once it has ended
    // calls `done(result, stopped)` on the event loop's thread, with the progress dialog gone;
    // `stopped` tells that Cancel, Escape or stop() asked the work to stop.
    template <class Work, class Done>
    void run(Work work, Done done) {
        begin();
        m_job->start(std::move(work), [this, done = std::move(done)](auto&& result) mutable {
            const bool stopped = end();
            done(std::forward<decltype(result)>(result), stopped);
        });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void begin();
    bool end();
    void showProgress();
    void showPercent(int percent);

    QWidget& m_page;
    BackgroundStepLook m_look;
    std::chrono::milliseconds m_progressDelay = kProgressDelay;
    BackgroundJob* m_job = nullptr;
    QTimer m_delay;
    QPointer<QProgressDialog> m_dialog;
    bool m_holdingInput = false;
};

}  // namespace tavmeli
