#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QMainWindow;

namespace tavmeli {

class Application;
class BackgroundJob;
class ProjectCommands;
class ProjectDocument;
class RecentFilesMenu;

// The main window's project file commands as the user sees them: the title names the file and
// marks unsaved changes, the status bar says what was done, long work shows the hourglass, the
// recent files follow every open and save, and unsaved changes are asked about before closing.
class ProjectFileActions final : public QObject {
    Q_OBJECT
  public:
    ProjectFileActions(Application& app, ProjectCommands& commands, QMainWindow& window,
                       RecentFilesMenu& recentMenu);
    ~ProjectFileActions() override;

    // After File › New named the project.
    void showNamed();
    // Reads the project file in the background, then puts it in the curve and calls `opened`;
    // when it could not be read, shows the open-failure message instead. The hourglass and the
    // status bar's "Opening" show meanwhile; an Open asked for meanwhile replaces this one.
    void openFile(const QString& path, std::function<void()> opened);
    bool isOpening() const;
    // A recent file that no longer exists is taken off the list with a message; true then.
    bool takeOffIfGone(const QString& path);
    // Save Data and Save Data As; false when cancelled or failed.
    bool save();
    bool saveAs();
    void showImported();
    // After the recovery file's curve was put in the model: a curve in no file, all unsaved.
    void showRestored();

    // With unsaved changes, asks whether to save them (with Save Data when it is on, else with
    // Save Data As), discard them or cancel; true when the curve may go.
    bool settleUnsavedChanges();
    // Shows the file and the unsaved-changes mark in the window's title.
    void updateTitle();

  private:
    void report(const QString& text);
    void showSaved();
    // While work holds the window's file: the hourglass and what is being done in the status bar.
    void showBusy(const QString& text);
    void endBusy();

    Application& m_app;
    ProjectCommands& m_commands;
    QMainWindow& m_window;
    RecentFilesMenu& m_recentMenu;
    ProjectDocument& m_document;
    // What was done last, at the status bar's left; menu hints hide it only while they show.
    QLabel* m_statusText;
    BackgroundJob* m_opening;
};

}  // namespace tavmeli
