#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "app/main/ProjectFileOpening.h"
#include "platform/FileStore.h"
#include "ui/FileDialogService.h"

namespace tavmeli {

class Application;
class CurveChartSetup;

// File › New, Open, Save Data and Save Data As: project files (*.acv) to and from the storage
// curve, with the chart set up to match.
class ProjectCommands {
  public:
    ProjectCommands(Application& app, CurveChartSetup& chart);

    // Asks for the new project's name. When one is chosen it becomes the name Save Data writes
    // to (the file itself is written by Save Data), the curve is the zero curve and the chart
    // has its fixed scale. False when the dialog was cancelled or failed.
    bool newProject();
    // The Open dialog alone: the chosen file, or empty when it was cancelled or failed.
    QString chooseFileToOpen();
    // A project file read aside (readProjectFileAside, in the background) put in the curve with
    // the chart set up from it; or, after the open-failure message naming the file and the line
    // where reading stopped, false with the curve, the table and the chart as they were.
    bool takeOpenedFile(const QString& path, ProjectFileOpening opening);
    // Save Data As's dialog, with the hourglass on while it shows: the chosen name, an empty one
    // when the dialog failed (the save then fails with its message), nothing when cancelled.
    std::optional<QString> chooseFileToSaveAs();
    // Ends a save of the curve at `revision` to `path` on the window's thread: the normal
    // pointer, the recovery told, and the file marked saved at that revision and put on the
    // recent files; false (after its message) when the write failed.
    bool takeSaveResult(const QString& path, const FileWrite& written, std::uint64_t revision);

    // The name last confirmed in New; Save Data writes to it.
    QString fileName() const;
    // The file the shown curve belongs to: the name confirmed in New or the file last opened.
    QString shownFileName() const;
    // Where the New, Open and Save Data As dialogs start: the folder used last while it exists,
    // else the "Accumulated Volume" folder beside the program when there is one, else the user's
    // Documents folder.
    QString projectFolder() const;

  private:
    FileDialogRequest projectFileRequest(FileDialogKind kind, const QString& title,
                                         FileDialogOptions options) const;
    // Ends a failed Open: normal pointer and the open-failure message with the file's name and
    // where reading stopped.
    void reportOpenFailure(const QString& path, const QString& where);

    Application& m_app;
    CurveChartSetup& m_chart;
};

}  // namespace tavmeli
