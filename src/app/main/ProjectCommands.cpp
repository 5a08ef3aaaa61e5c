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
#include "curve/CurveAxisRange.h"
#include "curve/ProjectFile.h"
#include "curve/StorageCurve.h"
#include "numbers/NumberParsing.h"
#include "platform/FileStore.h"

namespace tavmeli {
namespace {

// Where and why reading a project file stopped, for the open-failure message.
QString openFailureText(const ProjectFileReading& reading) {
    const QString cell = QString::fromStdString(reading.cellText);
    QString why;
    switch (reading.problem) {
        case ProjectFileProblem::NoFieldSeparator:
            why = QStringLiteral(
                "the line holds no comma (a row is an elevation and a volume, "
                "each followed by a comma).");
            break;
        case ProjectFileProblem::OtherDecimalSign:
            why = QStringLiteral("\"%1\" uses another decimal sign than the rest of its column.")
                      .arg(cell);
            break;
        case ProjectFileProblem::AmbiguousNumber:
            why = QStringLiteral(
                      "\"%1\" could be read as two different numbers; nothing in the "
                      "file tells whether its decimal sign is \".\" or \",\".")
                      .arg(cell);
            break;
        case ProjectFileProblem::NumberOutOfRange:
            why = QStringLiteral("\"%1\" is too large a number.").arg(cell);
            break;
        case ProjectFileProblem::None:
            break;
    }
    return QStringLiteral("Line %1: %2").arg(reading.line).arg(why);
}

// Why a file gave no bytes: the system's words, "it is a FIFO, not a regular file" for a kind.
QString unreadableFileText(const std::string& problem) {
    QString why = QString::fromStdString(problem);
    if (why.startsWith(QStringLiteral("is "))) {
        why.prepend(QStringLiteral("it "));
    }
    return why.isEmpty() ? QStringLiteral("The file cannot be read.")
                         : QStringLiteral("The file cannot be read: %1.").arg(why);
}

// The pieces a project file is read in.
constexpr std::size_t kReadPieceBytes = std::size_t{1} << 20;

const QString kProjectFilter = QStringLiteral("Tavmeli Project (*.acv)|*.acv");
const QString kProjectExtension = QStringLiteral("acv");

}  // namespace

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
    if (chosen.outcome != FileDialogOutcome::Chosen) {
        return false;
    }
    m_app.recentFiles().useFolderOf(chosen.fileName);
    ProjectDocument& document = m_app.session().document();
    document.setNewProjectName(chosen.fileName);
    document.setShownFileName(chosen.fileName);
    m_app.curveModel().replaceCurve(StorageCurve::startingAtZero());
    m_app.recovery().markUnsaved();
    m_chart.applyScale(ChartScale::Fixed);
    return true;
}

void ProjectCommands::reportOpenFailure(const QString& path, const QString& where) {
    m_app.services().pointer.set(MousePointerShape::Normal);
    const QString name = QDir::toNativeSeparators(path);
    m_app.services().messages.showWithInformativeText(
        QStringLiteral("There is an error opening the file"),
        QStringLiteral("File: %1\n%2").arg(name, where));
}

bool ProjectCommands::openProject() {
    const QString path = chooseFileToOpen();
    return !path.isEmpty() && openProjectFile(path);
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

bool ProjectCommands::openProjectFile(const QString& path) {
    // The file is read aside and checked whole, so a failure leaves the curve shown before. Only
    // a regular file is read, and only up to the size limit: a device, a FIFO or a folder is
    // refused by its kind without reading from it. It is read in pieces, so its bytes are never
    // held whole beside the curve read from them.
    ProjectFileReader reader(static_cast<std::size_t>(std::max<qint64>(QFileInfo(path).size(), 0)));
    const std::string problem = readRegularFileInPieces(
        path, kReadPieceBytes, [&reader](std::string_view piece) { reader.add(piece); });
    if (!problem.empty()) {
        reportOpenFailure(path, unreadableFileText(problem));
        return false;
    }
    const NumberSeparators userFormat = m_app.services().locale.numberSeparators();
    ProjectFileReading reading = reader.finish(userFormat);
    if (!reading.ok()) {
        reportOpenFailure(path, openFailureText(reading));
        return false;
    }
    // The chart's from-data scale needs numbers in the first and last rows.
    if (reading.curve.empty()) {
        reportOpenFailure(path, QStringLiteral("Line 1: the file holds no rows."));
        return false;
    }
    if (!curveChartRangeFromData(reading.curve, userFormat)) {
        const bool firstIsNumber = toDoubleLocale(reading.curve.front().elevation, userFormat) &&
                                   toDoubleLocale(reading.curve.front().volume, userFormat);
        const std::size_t line = firstIsNumber ? reading.curve.size() : 1;
        reportOpenFailure(
            path, QStringLiteral("Line %1: the %2 row does not hold two numbers.")
                      .arg(line)
                      .arg(firstIsNumber ? QStringLiteral("last") : QStringLiteral("first")));
        return false;
    }
    m_app.curveModel().replaceCurve(std::move(reading.curve));
    m_app.session().document().setShownFileName(path);
    m_chart.takeCurveEnds();
    return m_chart.applyScale(ChartScale::FromData);
}

bool ProjectCommands::saveTo(const QString& path) {
    const FileWrite written =
        path.isEmpty() ? FileWrite{}
                       : replaceFileContent(path, projectFileText(m_app.curveModel().curve()));
    m_app.services().pointer.set(MousePointerShape::Normal);
    m_app.recovery().saveEnded(written.written);
    if (!written) {
        // Below the name, the system's reason: a full disk, a folder without write permission.
        m_app.services().messages.showWithInformativeText(
            QStringLiteral("Error saving data "),
            failedWriteDetail(QDir::toNativeSeparators(path), written.problem));
        return false;
    }
    m_app.session().document().markSaved(path);
    m_app.recentFiles().add(path);
    return true;
}

bool ProjectCommands::saveProject() {
    return saveTo(fileName());
}

bool ProjectCommands::saveProjectAs() {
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
            return false;
        case FileDialogOutcome::Failed:
            return saveTo({});
        case FileDialogOutcome::Chosen:
            m_app.recentFiles().useFolderOf(chosen.fileName);
            return saveTo(chosen.fileName);
    }
    return false;
}

}  // namespace tavmeli
