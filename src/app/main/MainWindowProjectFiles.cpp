// File › New, Open, Save Data and Save Data As.
#include <QDir>

#include "app/main/MainWindow.h"
#include "curve/CurveAxisRange.h"
#include "curve/ProjectFile.h"
#include "curve/StorageCurve.h"
#include "platform/FileStore.h"

namespace tavmeli {
namespace {

// Carries out the project commands on the one curve table that the chart and the volume query also
// use. Open moves data from the file's bytes into table rows, from there into the chart data in
// the program state, and then into the chart; New takes the same path from a freshly reset table.
// The order matters, since setUpChart reads the chart data and not the table. Both save commands
// go through saveProjectFile, which writes the table's rows. Only New stores a project file name,
// and Save Data writes to that name.
const QString kProjectFilter = QStringLiteral("Tavmeli Project (*.acv)|*.acv");
const QString kProjectExtension = QStringLiteral("acv");

}  // namespace

// The subfolder is used only when it already exists; it is not created here, and the program
// folder serves as the fallback.
QString MainWindow::projectFolder() const {
    const QString programFolder = m_app.services().program.folder;
    const QString folder = QDir(programFolder).filePath(QStringLiteral("Accumulated Volume"));
    return QDir(folder).exists() ? folder : programFolder;
}

void MainWindow::newProject() {
    FileDialogRequest cdlNew;
    cdlNew.kind = FileDialogKind::Save;
    cdlNew.title = QStringLiteral("New File");
    cdlNew.filter = kProjectFilter;
    cdlNew.defaultExt = kProjectExtension;
    cdlNew.flags = FileDialogFlag::OverwritePrompt | FileDialogFlag::HideReadOnly |
                   FileDialogFlag::PathMustExist;
    const FileDialogResult chosen = m_app.services().fileDialogs.show(cdlNew);
    // A cancelled and a failed dialog are treated alike: the cover panel comes forward, while the
    // table and the stored name stay as they were.
    if (chosen.outcome != FileDialogOutcome::Chosen) {
        showCoverPanel();
        return;
    }
    // The file itself is written by Save Data, once the curve has been built.
    m_projectFileName = chosen.fileName;
    TextGrid& table = GridFraTESCalc->table();
    ResetStorageCurve(table, CurveReset::New, GridFraTESCalc->widthTwips());
    RebuildCurveChartData(table, m_app.state().curveChartData);
    // The fixed scale runs both axes from 0 to 1000 without looking at the data, so the chart can
    // be set up before the table holds a curve.
    setUpChart(ChartScale::Fixed);
    // There is no curve to query yet, so the query controls go off, while saving and importing
    // become available.
    cmdGetVolume->setEnabled(false);
    txtElevUser->setEnabled(false);
    txtVolume->setEnabled(false);
    mnuFileSave->setEnabled(true);
    mnuFileSaveAs->setEnabled(true);
    mnuFileDownload->setEnabled(true);
    showWorkPanel();
}

void MainWindow::reportOpenFailure() {
    m_app.services().pointer.set(MousePointerShape::Normal);
    m_app.message(QStringLiteral("There is an error opening the file"));
}

// Each step reports and returns at its first failure. The panel switch and the enabling of the
// controls come last, so they happen only for a curve that was read and charted completely.
void MainWindow::openProject() {
    FileDialogRequest cdlOpen;
    cdlOpen.kind = FileDialogKind::Open;
    cdlOpen.title = QStringLiteral("Open File");
    cdlOpen.filter = kProjectFilter;
    cdlOpen.defaultExt = kProjectExtension;
    cdlOpen.initialDir = projectFolder();
    cdlOpen.flags = FileDialogFlag::PathMustExist | FileDialogFlag::FileMustExist;
    const FileDialogResult chosen = m_app.services().fileDialogs.show(cdlOpen);
    if (chosen.outcome != FileDialogOutcome::Chosen) {
        return;
    }

    TextGrid& table = GridFraTESCalc->table();
    // The reset waits until a file has been chosen, so cancelling the dialog keeps the present
    // curve.
    ResetStorageCurve(table, CurveReset::Open, GridFraTESCalc->widthTwips());
    {
        // The inner block releases the file's bytes before the chart is built; by then the rows
        // are in the table.
        const std::optional<std::string> bytes = readWholeFile(chosen.fileName);
        if (!bytes) {
            reportOpenFailure();
            return;
        }
        // Rows read before a bad line stay in the table.
        if (!appendProjectFileRows(*bytes, table)) {
            reportOpenFailure();
            return;
        }
    }
    ProgramState& state = m_app.state();
    if (!RebuildCurveChartData(table, state.curveChartData)) {
        reportOpenFailure();
        return;
    }
    // The chart's from-data scale needs numbers in the first and last rows.
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    // The range is checked first because setUpChart changes titles and bounds one by one and may
    // return false halfway through.
    if (!curveChartRangeFromData(state.curveChartData, format) ||
        !setUpChart(ChartScale::FromData)) {
        reportOpenFailure();
        return;
    }
    // Read the elevations for the volume query now, so that its first answer comes as quickly
    // as the others.
    m_curveElevations.update(table, format);
    showWorkPanel();
    cmdGetVolume->setEnabled(true);
    txtElevUser->setEnabled(true);
    txtVolume->setEnabled(true);
    // Save Data writes to the name from New, which Open does not set, so an opened curve is saved
    // through Save Data As.
    mnuFileSave->setEnabled(false);
    mnuFileSaveAs->setEnabled(true);
}

// An empty path counts as a failed save and skips the write, so the operator gets the same message
// as for a write error. The pointer returns to normal before that message appears.
bool MainWindow::saveProjectFile(const QString& path) {
    const bool saved =
        !path.isEmpty() && replaceFileContent(path, projectFileText(GridFraTESCalc->table()));
    m_app.services().pointer.set(MousePointerShape::Normal);
    if (!saved) {
        m_app.message(QStringLiteral("Error saving data "));
    }
    return saved;
}

void MainWindow::saveProject() {
    saveProjectFile(m_projectFileName);
}

void MainWindow::saveProjectAs() {
    MousePointer& pointer = m_app.services().pointer;
    // The hourglass is set before the dialog, so every outcome has to reset it: Cancelled does so
    // itself, the other two through saveProjectFile.
    pointer.set(MousePointerShape::Hourglass);
    FileDialogRequest cdlSave;
    cdlSave.kind = FileDialogKind::Save;
    cdlSave.title = QStringLiteral("Save File As");
    cdlSave.filter = QStringLiteral("Files(*.acv)|*.acv");
    cdlSave.defaultExt = kProjectExtension;
    cdlSave.initialDir = projectFolder();
    cdlSave.flags = FileDialogFlag::OverwritePrompt | FileDialogFlag::PathMustExist;
    const FileDialogResult chosen = m_app.services().fileDialogs.show(cdlSave);
    switch (chosen.outcome) {
        case FileDialogOutcome::Cancelled:
            pointer.set(MousePointerShape::Normal);
            return;
        case FileDialogOutcome::Failed:
            // The empty path makes saveProjectFile report the error without writing anything.
            saveProjectFile({});
            return;
        case FileDialogOutcome::Chosen:
            saveProjectFile(chosen.fileName);
            return;
    }
}

}  // namespace tavmeli
