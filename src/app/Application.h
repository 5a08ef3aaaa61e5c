#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/Services.h"
#include "app/UnsavedWork.h"
#include "app/WindowRegistry.h"
#include "app/session/InstallationValuesStore.h"
#include "app/session/LevelQueryService.h"
#include "app/session/ProjectSession.h"
#include "import/DepthSliceList.h"
#include "settings/SettingsModel.h"
#include "ui/StorageCurveModel.h"

namespace tavmeli {

class RecentFiles;

// Everything a window reaches beyond itself: the platform services, the state the program's
// windows share, and the open windows.
class Application {
  public:
    // showFirstWindow opens the program's first window (the splash) at the start; onProgramEnd
    // runs when no window is left open.
    Application(Services services, std::function<void()> showFirstWindow,
                std::function<void()> onProgramEnd);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Services& services() { return m_services; }
    // What settings.ini keeps, read at start-up and written at shutdown.
    SettingsModel& settings() { return m_settings; }
    // The storage curve, which the curve table and the chart show.
    StorageCurveModel& curveModel() { return m_curveModel; }
    // Keeps a curve that is not saved until it is (in a recovery file, once the composition has
    // given the recovery); does nothing before.
    UnsavedWork& recovery() { return *m_recovery; }
    void keepUnsavedWorkWith(UnsavedWork& recovery) { m_recovery = &recovery; }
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
    // empty for none. It is taken and cleared as the main window opens from the splash.
    void setFileToOpen(const QString& path);
    QString fileToOpen() const;
    // The tide gauge installation's values of "Reduced depth properties".
    InstallationValuesStore& installationValues() { return m_installationValues; }
    // The project in hand as the windows share it, and the volume query that answers on it.
    ProjectSession& session() { return m_session; }
    LevelQueryService& levelQuery() { return m_levelQuery; }

    // A message box with the program's title as caption.
    MessageAnswer message(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None) {
        return m_services.messages.show(text, buttons, icon);
    }

    // The program's start: shows the first window, then reads settings.ini (which loads the
    // column editor); the windows take over from there.
    void start();
    // The same start with the splash on screen first, as the program runs it: shows the first
    // window and leaves the rest to completeStart(), which the splash calls once its first frame is
    // painted, or when it takes a click or a key before that. alsoThen runs there first, before
    // settings.ini is read: work of the program's own that the first frame need not wait for.
    void startSplashFirst(std::function<void()> alsoThen = {});
    // The rest of a start begun by startSplashFirst(), run once; does nothing otherwise.
    void completeStart();

    // The program's shutdown, run while its first window (the splash) closes: nothing unsaved is
    // kept any longer, an applied calibration is written to settings.ini, then every other open
    // window closes, newest first.
    void shutDown();

    // Called when no window is left open.
    void endProgram();
    bool programEnded() const { return m_ended; }

  private:
    // Keeps nothing, until the composition gives the recovery.
    class NoRecovery final : public UnsavedWork {
      public:
        void markUnsaved() override {}
        void saveEnded(bool /*saved*/) override {}
        void programEnds() override {}
    };

    Services m_services;
    SettingsModel m_settings;
    StorageCurveModel m_curveModel;
    NoRecovery m_noRecovery;
    UnsavedWork* m_recovery = &m_noRecovery;
    std::shared_ptr<const DepthSliceList> m_depthSlices = std::make_shared<DepthSliceList>();
    std::function<void()> m_showFirstWindow;
    std::function<void()> m_onProgramEnd;
    std::unique_ptr<RecentFiles> m_recentFiles;
    QString m_fileToOpen;
    bool m_ended = false;
    bool m_startPending = false;
    std::function<void()> m_restOfStart;
    InstallationValuesStore m_installationValues{*this};
    ProjectSession m_session{m_curveModel, m_installationValues};
    LevelQueryService m_levelQuery{m_session, m_services.locale, m_services.messages};
    WindowRegistry m_windows;  // last, so windows go before the state they use
};

}  // namespace tavmeli
