#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "app/Application.h"
#include "app/Services.h"
#include "app/recovery/CurveRecovery.h"

namespace tavmeli {

class GaugeCaptureWindow;
class HistoryRecording;
class HistoryWindow;
class MainWindow;
class SplashScreen;

// The program put together: the application and the curve recovery, and how each window is made
// and what its signals lead to. The features know nothing of each other; only this knows them all.
class Composition {
  public:
    Composition(Services services, std::function<void()> onProgramEnd);
    ~Composition();
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;

    Application& application() { return m_app; }
    CurveRecovery& recovery() { return m_recovery; }
    HistoryRecording& history() { return *m_history; }
    // The history store named on the command line (--history); before the first reading.
    void useHistoryLocation(const QString& commandLineValue);

  private:
    SplashScreen* makeSplash();
    MainWindow* makeMainWindow();
    GaugeCaptureWindow* makeCaptureWindow();
    HistoryWindow* makeHistoryWindow();
    // The main window's note while the history store cannot be written.
    void showHistoryProblems(MainWindow& main);
    // After a click on the splash: the main window, the file named on the command line, then the
    // offer of a curve left unsaved by a copy that ended without saving.
    void enterProgram();
    // The program ends through its normal shutdown, which the splash's close runs.
    void endThroughShutdown();

    Application m_app;
    CurveRecovery m_recovery{m_app};
    QString m_historyOption;
    std::unique_ptr<HistoryRecording> m_history;
};

}  // namespace tavmeli
