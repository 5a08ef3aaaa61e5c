#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/Services.h"
#include "app/WindowRegistry.h"
#include "app/dialogs/InstallationValuesStore.h"
#include "app/recovery/CurveRecovery.h"
#include "import/DepthSliceList.h"
#include "settings/SettingsModel.h"
#include "ui/StorageCurveModel.h"
#include "units/UnitCaptions.h"

namespace tavmeli {

class RecentFiles;

// Everything a window reaches beyond itself: the platform services, the state the program's
// windows share, and the open windows.
class Application {
  public:
    Application(Services services, std::function<void()> onProgramEnd);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Services& services() { return m_services; }
    // What settings.ini keeps, read at start-up and written at shutdown.
    SettingsModel& settings() { return m_settings; }
    // The units that captions show.
    UnitCaptions& units() { return m_units; }
    // The storage curve, which the curve table and the chart show.
    StorageCurveModel& curveModel() { return m_curveModel; }
    // Keeps a curve that is not saved in a recovery file, and offers one back at the next start.
    CurveRecovery& recovery() { return m_recovery; }
    // The import's slices from its last build, in report order; shared with the table that shows
    // them, so a new build replaces the list instead of changing it.
    const DepthSliceList& depthSlices() const { return *m_depthSlices; }
    std::shared_ptr<const DepthSliceList> sharedDepthSlices() const { return m_depthSlices; }
    void replaceDepthSlices(std::shared_ptr<const DepthSliceList> slices);
    WindowRegistry& windows() { return m_windows; }
    // The project files used last and the file dialogs' last folder, read on first use from the
    // settings folder.
    RecentFiles& recentFiles();

    // A project file to open once the main window first opens (one named on the command line);
    // empty for none. The main window takes it and clears it.
    void setFileToOpen(const QString& path);
    QString fileToOpen() const;
    // The tide gauge installation's values of "Reduced depth properties".
    InstallationValuesStore& installationValues() { return m_installationValues; }

    // A message box with the program's title as caption.
    MessageAnswer message(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None) {
        return m_services.messages.show(text, buttons, icon);
    }

    // The program's start: shows the splash, then reads settings.ini (which loads the column
    // editor); the windows take over from there.
    void start();
    // The same start with the splash on screen first, as the program runs it: shows the splash
    // and leaves the rest to completeStart(), which the splash calls once its first frame is
    // painted, or when it takes a click or a key before that. alsoThen runs there first, before
    // settings.ini is read: work of the program's own that the first frame need not wait for.
    void startSplashFirst(std::function<void()> alsoThen = {});
    // The rest of a start begun by startSplashFirst(), run once; does nothing otherwise.
    void completeStart();

    // The program's shutdown, run while its first window (the splash) closes: an applied
    // calibration is written to settings.ini, then every other open window closes, newest first.
    void shutDown();

    // Called when no window is left open.
    void endProgram();
    bool programEnded() const { return m_ended; }

  private:
    Services m_services;
    SettingsModel m_settings;
    UnitCaptions m_units;
    StorageCurveModel m_curveModel;
    CurveRecovery m_recovery{*this};
    std::shared_ptr<const DepthSliceList> m_depthSlices = std::make_shared<DepthSliceList>();
    std::function<void()> m_onProgramEnd;
    std::unique_ptr<RecentFiles> m_recentFiles;
    QString m_fileToOpen;
    bool m_ended = false;
    bool m_startPending = false;
    std::function<void()> m_restOfStart;
    InstallationValuesStore m_installationValues{*this};
    WindowRegistry m_windows;  // last, so windows go before the state they use
};

}  // namespace tavmeli
