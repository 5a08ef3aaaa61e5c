/*
 * Runs the file dialogs for projects and applies their results to the curve, the document, the
 * recent files and the chart. Open and Save are split around background work: a dialog method
 * yields a path, ProjectFileActions reads or writes the file, and takeOpenedFile() or
 * takeSaveResult() finishes on the window's thread. New needs no such split, since it writes no
 * file. State lives in the Application's session and services, not here.
 */
#include "app/main/ProjectCommands.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "app/FailedWriteReason.h"
#include "app/RecentFiles.h"
#include "app/main/CurveChartSetup.h"
#include "app/main/ProjectFileOpening.h"
#include "curve/CurveAxisRange.h"
#include "curve/StorageCurve.h"
#include "numbers/NumberParsing.h"
#include "platform/FileStore.h"

namespace tavmeli {
namespace {

// The description and the pattern are separated by a bar.
const QString kProjectFilter = QStringLiteral("Tavmeli Project (*.acv)|*.acv");
const QString kProjectExtension = QStringLiteral("acv");

}  // namespace

// Both references are kept, so the application and the chart set-up must outlive this object.
ProjectCommands::ProjectCommands(Application& app, CurveChartSetup& chart)
    : m_app(app), m_chart(chart) {}

QString ProjectCommands::fileName() const {
    return m_app.session().document().newProjectName();
}

QString ProjectCommands::shownFileName() const {
    return m_app.session().document().shownFileName();
}

QString ProjectCommands::projectFolder() const {
    const QString programFolder = m_app.services().program.folder;
    const QString folder = QDir(programFolder).filePath(QStringLiteral("Accumulated Volume"));
    return m_app.recentFiles().startFolder(folder);
}

// Fills in what the dialogs share. The start folder is left out, so each caller sets initialDir
// before showing the request.
FileDialogRequest ProjectCommands::projectFileRequest(FileDialogKind kind, const QString& title,
                                                      FileDialogOptions options) const {
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.filter = kProjectFilter;
    request.defaultExt = kProjectExtension;
    request.options = options;
    return request;
}

bool ProjectCommands::newProject() {
    FileDialogRequest request =
        projectFileRequest(FileDialogKind::Save, QStringLiteral("New File"),
                           FileDialogOption::OverwritePrompt | FileDialogOption::HideReadOnly |
                               FileDialogOption::PathMustExist);
    request.initialDir = projectFolder();
    const FileDialogResult chosen = m_app.services().fileDialogs.show(request);
    // A cancelled and a failed dialog both leave here, before anything has changed.
    if (chosen.outcome != FileDialogOutcome::Chosen) {
        return false;
    }
    m_app.recentFiles().useFolderOf(chosen.fileName);
    ProjectDocument& document = m_app.session().document();
    // Both names are set before the curve is replaced, so whatever reacts to the model's reset
    // finds them in place.
    document.setNewProjectName(chosen.fileName);
    document.setShownFileName(chosen.fileName);
    m_app.curveModel().replaceCurve(StorageCurve::startingAtZero());
    // The new curve is in no file yet, as New only settles the name.
    m_app.recovery().markUnsaved();
    m_chart.applyScale(ChartScale::Fixed);
    return true;
}

void ProjectCommands::reportOpenFailure(const QString& path, const QString& where) {
    m_app.services().pointer.set(MousePointerShape::Normal);
    const QString name = QDir::toNativeSeparators(path);
    // The two-argument arg() fills both places in one pass, so a "%2" inside a file name is not
    // taken for a placeholder.
    m_app.services().messages.showWithInformativeText(
        QStringLiteral("There is an error opening the file"),
        QStringLiteral("File: %1\n%2").arg(name, where));
}

QString ProjectCommands::chooseFileToOpen() {
    FileDialogRequest request =
        projectFileRequest(FileDialogKind::Open, QStringLiteral("Open File"),
                           FileDialogOption::PathMustExist | FileDialogOption::FileMustExist);
    request.initialDir = projectFolder();
    const FileDialogResult chosen = m_app.services().fileDialogs.show(request);
    if (chosen.outcome != FileDialogOutcome::Chosen) {
        return {};
    }
    m_app.recentFiles().useFolderOf(chosen.fileName);
    return chosen.fileName;
}

bool ProjectCommands::takeOpenedFile(const QString& path, ProjectFileOpening opening) {
    // Tested before anything is touched, which is what keeps the old curve on show after a failed
    // read.
    if (!opening.ok()) {
        reportOpenFailure(path, opening.failure);
        return false;
    }
    m_app.curveModel().replaceCurve(std::move(opening.curve));
    m_app.session().document().setShownFileName(path);
    m_chart.takeCurveEnds();
    return m_chart.applyScale(ChartScale::FromData);
}

// `revision` belongs to the snapshot that was written, not to the curve as it is now. If revision
// 7 was written and an edit made it 8 meanwhile, the file is marked saved at 7 and the edit still
// counts as unsaved.
bool ProjectCommands::takeSaveResult(const QString& path, const FileWrite& written,
                                     std::uint64_t revision) {
    m_app.services().pointer.set(MousePointerShape::Normal);
    // Told of success and failure alike, so it stays ahead of the early return.
    m_app.recovery().saveEnded(written.written);
    if (!written) {
        // Below the name, the system's reason: a full disk, a folder without write permission.
        m_app.services().messages.showWithInformativeText(
            QStringLiteral("Error saving data "),
            failedWriteDetail(QDir::toNativeSeparators(path), written.problem));
        return false;
    }
    m_app.session().document().markSavedAt(path, revision);
    m_app.recentFiles().add(path);
    return true;
}

// Only a cancelled dialog restores the pointer here. After the other two outcomes the hourglass
// stays on until takeSaveResult() ends the save.
std::optional<QString> ProjectCommands::chooseFileToSaveAs() {
    MousePointer& pointer = m_app.services().pointer;
    pointer.set(MousePointerShape::Hourglass);
    FileDialogRequest request =
        projectFileRequest(FileDialogKind::Save, QStringLiteral("Save File As"),
                           FileDialogOption::OverwritePrompt | FileDialogOption::PathMustExist);
    request.filter = QStringLiteral("Files(*.acv)|*.acv");
    request.initialDir = projectFolder();
    const FileDialogResult chosen = m_app.services().fileDialogs.show(request);
    switch (chosen.outcome) {
        case FileDialogOutcome::Cancelled:
            pointer.set(MousePointerShape::Normal);
            return std::nullopt;
        case FileDialogOutcome::Failed:
            // An empty name makes ProjectFileActions::write() skip the writing and pass on a
            // failed result, which brings up the save message.
            return QString();
        case FileDialogOutcome::Chosen:
            m_app.recentFiles().useFolderOf(chosen.fileName);
            return chosen.fileName;
    }
    return std::nullopt;
}

}  // namespace tavmeli
