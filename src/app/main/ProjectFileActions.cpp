#include "app/main/ProjectFileActions.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <cstdint>
#include <optional>
#include <utility>

#include "app/Application.h"
#include "app/BackgroundJob.h"
#include "app/RecentFiles.h"
#include "app/main/ProjectCommands.h"
#include "app/main/ProjectFileOpening.h"
#include "app/main/RecentFilesMenu.h"
#include "curve/ProjectFile.h"
#include "curve/StorageCurve.h"
#include "platform/FileStore.h"

namespace tavmeli {
namespace {

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

}  // namespace

ProjectFileActions::ProjectFileActions(Application& app, ProjectCommands& commands,
                                       QMainWindow& window, RecentFilesMenu& recentMenu)
    : QObject(&window),
      m_app(app),
      m_commands(commands),
      m_window(window),
      m_recentMenu(recentMenu),
      m_document(app.session().document()),
      m_statusText(new QLabel(window.statusBar())),
      m_opening(new BackgroundJob(this)),
      // A file is written with the rights the program has when the save is asked for.
      m_saving(new BackgroundJob(this, JobThread::Own)) {
    // A newly opened main window shows no file yet.
    m_document.startAfresh();
    m_statusText->setObjectName(QStringLiteral("statusText"));
    m_statusText->setAccessibleName(QStringLiteral("Status"));
    window.statusBar()->addWidget(m_statusText, 1);
    // Every change of the curve may change the unsaved-changes mark.
    connect(&app.curveModel(), &QAbstractItemModel::modelReset, this,
            &ProjectFileActions::updateTitle);
}

// Defined here because the header only declares ProjectDocument, and the unique_ptr needs the full
// type to delete it.
ProjectFileActions::~ProjectFileActions() = default;

void ProjectFileActions::updateTitle() {
    const ProgramInfo& program = m_app.services().program;
    m_window.setWindowTitle(
        m_document.windowTitle(program.title + QStringLiteral(" v:") +
                               QString::fromStdString(program.version.shortText())));
    // Without a file named the title has no "[*]" for the mark.
    m_window.setWindowModified(m_document.hasUnsavedChanges());
}

void ProjectFileActions::report(const QString& text) {
    m_statusText->setText(text);
}

void ProjectFileActions::showNamed() {
    m_document.markSaved(m_commands.fileName());
    updateTitle();
    report(QStringLiteral("New project %1").arg(nameOf(m_commands.fileName())));
}

void ProjectFileActions::openFile(const QString& path, std::function<void()> opened) {
    const QString name = nameOf(path);
    showBusy(QStringLiteral("Opening %1\u2026").arg(name));
    // The file is read and checked whole in the background, so a failure leaves the curve shown
    // before; the curve read is put in place here, on the window's thread.
    const NumberSeparators userFormat = m_app.services().locale.numberSeparators();
    // An edit made after the question about unsaved changes was settled is asked about again
    // before the curve read replaces it.
    const std::uint64_t settledRevision = m_app.curveModel().curve().revision();
    m_opening->start(
        [path, userFormat](JobControl&) { return readProjectFileAside(path, userFormat); },
        [this, path, settledRevision, opened = std::move(opened)](ProjectFileOpening opening) {
            if (!opening.ok() || m_app.curveModel().curve().revision() == settledRevision) {
                takeOpened(path, std::move(opening), opened);
                return;
            }
            endBusy();
            auto read = std::make_shared<ProjectFileOpening>(std::move(opening));
            settleUnsavedChanges(
                [this, path, read, opened] { takeOpened(path, std::move(*read), opened); });
        });
}

void ProjectFileActions::takeOpened(const QString& path, ProjectFileOpening opening,
                                    const std::function<void()>& opened) {
    const QString name = nameOf(path);
    const bool ok = m_commands.takeOpenedFile(path, std::move(opening));
    if (ok) {
        m_app.recentFiles().add(path);
        m_recentMenu.showFiles();
        m_document.markSaved(path);
        updateTitle();
        report(
            QStringLiteral("Opened %1: %2 rows").arg(name).arg(m_app.curveModel().curve().size()));
    } else {
        report(QStringLiteral("Could not open %1").arg(name));
    }
    endBusy();
    if (ok && opened) {
        opened();
    }
}

bool ProjectFileActions::isOpening() const {
    return m_opening->isRunning();
}

void ProjectFileActions::showBusy(const QString& text) {
    m_app.services().pointer.set(MousePointerShape::Hourglass);
    m_window.statusBar()->showMessage(text);
}

void ProjectFileActions::endBusy() {
    m_app.services().pointer.set(MousePointerShape::Normal);
    m_window.statusBar()->clearMessage();
}

bool ProjectFileActions::takeOffIfGone(const QString& path) {
    if (QFileInfo::exists(path)) {
        return false;
    }
    m_app.recentFiles().remove(path);
    m_recentMenu.showFiles();
    m_app.message(
        QStringLiteral("%1\nThis file no longer exists; it was taken off the recent files.")
            .arg(QDir::toNativeSeparators(path)),
        MessageButtons::Ok, MessageIcon::Exclamation);
    report(QStringLiteral("%1 no longer exists").arg(nameOf(path)));
    return true;
}

bool ProjectFileActions::isSaving() const {
    return m_saving->isRunning();
}

void ProjectFileActions::save(std::function<void()> saved) {
    if (isSaving() || isOpening()) {
        return;
    }
    const QString path = m_commands.fileName();
    showBusy(QStringLiteral("Saving %1\u2026").arg(nameOf(path)));
    write(path, true, std::move(saved));
}

void ProjectFileActions::saveAs(std::function<void()> saved) {
    if (isSaving() || isOpening()) {
        return;
    }
    const std::optional<QString> path = m_commands.chooseFileToSaveAs();
    if (path) {
        write(*path, false, std::move(saved));
    }
}

void ProjectFileActions::write(const QString& path, bool showProgress,
                               std::function<void()> saved) {
    // The text is made from a snapshot, so the curve may change while the file is written; the
    // file is then saved at the snapshot's revision and the change stays unsaved.
    std::shared_ptr<const StorageCurve> curve = m_app.curveModel().snapshot();
    const std::uint64_t revision = curve->revision();
    const std::size_t rows = curve->size();
    m_saving->start(
        [path, curve = std::move(curve)](JobControl&) {
            // A name that could not be chosen is no file: the save fails without writing.
            return path.isEmpty() ? FileWrite{} : replaceFileContent(path, projectFileText(*curve));
        },
        [this, path, showProgress, revision, rows,
         saved = std::move(saved)](const FileWrite& written) {
            const bool ok = m_commands.takeSaveResult(path, written, revision);
            if (ok) {
                showSaved(rows);
            } else if (showProgress) {
                report(QStringLiteral("Could not save %1").arg(nameOf(path)));
            }
            if (showProgress) {
                endBusy();
            }
            if (ok && saved) {
                saved();
            }
            // Questions about unsaved changes asked meanwhile are asked now, as the curve stands.
            for (const std::function<void()>& waiting : std::exchange(m_afterSave, {})) {
                waiting();
            }
        });
}

void ProjectFileActions::showSaved(std::size_t rows) {
    // The save marked the file it wrote.
    const QString path = m_document.fileName();
    m_recentMenu.showFiles();
    updateTitle();
    report(QStringLiteral("Saved %1: %2 rows").arg(nameOf(path)).arg(rows));
}

void ProjectFileActions::showImported(const QString& source) {
    report(QStringLiteral("Imported %1 rows from %2")
               .arg(QString::number(m_app.curveModel().curve().size()), source));
}

void ProjectFileActions::showRestored() {
    m_document.markRestored();
    updateTitle();
    report(QStringLiteral("Restored %1 rows from the recovery file")
               .arg(m_app.curveModel().curve().size()));
}

void ProjectFileActions::settleUnsavedChanges(std::function<void()> then) {
    if (isSaving()) {
        m_afterSave.push_back([this, then = std::move(then)] { settleUnsavedChanges(then); });
        return;
    }
    if (!m_document.hasUnsavedChanges()) {
        then();
        return;
    }
    switch (m_app.services().messages.askAboutUnsavedChanges(m_document.unsavedChangesQuestion())) {
        case UnsavedChangesAnswer::Save: {
            // Once saved, asked again: an edit made while the file was written is still unsaved.
            auto settleAgain = [this, then = std::move(then)] { settleUnsavedChanges(then); };
            // Save Data writes to the name from New; an opened curve needs a name first.
            if (m_document.isSaveDataOn()) {
                save(std::move(settleAgain));
            } else {
                saveAs(std::move(settleAgain));
            }
            return;
        }
        case UnsavedChangesAnswer::Discard:
            then();
            return;
        case UnsavedChangesAnswer::Cancel:
            return;
    }
}

}  // namespace tavmeli
