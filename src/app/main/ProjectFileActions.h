#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "app/main/ProjectFileOpening.h"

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
    // Save Data and Save Data As: the curve as it stands is written in the background, and
    // `saved` is called once the file is in place (never when the save was cancelled or failed).
    // While a save or an open runs, a save is refused: nothing happens, and the curve stays
    // marked unsaved until one succeeds.
    void save(std::function<void()> saved = {});
    void saveAs(std::function<void()> saved = {});
    bool isSaving() const;
    // After an import put its curve in the model; `source` names where it came from.
    void showImported(const QString& source);
    // After the recovery file's curve was put in the model: a curve in no file, all unsaved.
    void showRestored();

    // With unsaved changes, asks whether to save them (with Save Data when it is on, else with
    // Save Data As), discard them or cancel; `then` goes on once the curve may go: at once
    // without changes or on Discard, after the save when Save was answered and it succeeded, never
    // on Cancel or a failed save. Asked while a save runs, it waits for that save's end.
    void settleUnsavedChanges(std::function<void()> then);
    // Shows the file and the unsaved-changes mark in the window's title.
    void updateTitle();

  private:
    void report(const QString& text);
    // After a save: the rows the file holds now.
    void showSaved(std::size_t rows);
    // Writes the curve's snapshot to `path` in the background; Save Data shows its progress in
    // the status bar.
    void write(const QString& path, bool showProgress, std::function<void()> saved);
    // The end of an open: the curve read put in place, or its failure reported.
    void takeOpened(const QString& path, ProjectFileOpening opening,
                    const std::function<void()>& opened);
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
    BackgroundJob* m_saving;
    // What asked about unsaved changes while a save ran, to go on once it has ended.
    std::vector<std::function<void()>> m_afterSave;
};

}  // namespace tavmeli
