#include "app/main/ProjectFileActions.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "app/Application.h"
#include "app/BackgroundJob.h"
#include "app/RecentFiles.h"
#include "app/main/ProjectCommands.h"
#include "app/main/ProjectFileOpening.h"
#include "app/main/RecentFilesMenu.h"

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
      m_opening(new BackgroundJob(this)) {
    // A newly opened main window shows no file yet.
    m_document.startAfresh();
    m_statusText->setObjectName(QStringLiteral("statusText"));
    m_statusText->setAccessibleName(QStringLiteral("Status"));
    window.statusBar()->addWidget(m_statusText, 1);
    // Every change of the curve may change the unsaved-changes mark.
    connect(&app.curveModel(), &QAbstractItemModel::modelReset, this,
            &ProjectFileActions::updateTitle);
}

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
    m_opening->start(
        [path, userFormat](JobControl&) { return readProjectFileAside(path, userFormat); },
        [this, path, name, opened = std::move(opened)](ProjectFileOpening opening) {
            const bool ok = m_commands.takeOpenedFile(path, std::move(opening));
            if (ok) {
                m_app.recentFiles().add(path);
                m_recentMenu.showFiles();
                m_document.markSaved(path);
                updateTitle();
                report(QStringLiteral("Opened %1: %2 rows")
                           .arg(name)
                           .arg(m_app.curveModel().curve().size()));
            } else {
                report(QStringLiteral("Could not open %1").arg(name));
            }
            endBusy();
            if (ok && opened) {
                opened();
            }
        });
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

bool ProjectFileActions::save() {
    const QString name = nameOf(m_commands.fileName());
    showBusy(QStringLiteral("Saving %1\u2026").arg(name));
    // The write holds the window: the status bar says so at once.
    m_window.statusBar()->repaint();
    const bool saved = m_commands.saveProject();
    if (saved) {
        showSaved();
    } else {
        report(QStringLiteral("Could not save %1").arg(name));
    }
    endBusy();
    return saved;
}

bool ProjectFileActions::saveAs() {
    if (!m_commands.saveProjectAs()) {
        return false;
    }
    showSaved();
    return true;
}

void ProjectFileActions::showSaved() {
    // The save marked the file it wrote.
    const QString path = m_document.fileName();
    m_recentMenu.showFiles();
    updateTitle();
    report(QStringLiteral("Saved %1: %2 rows")
               .arg(nameOf(path))
               .arg(m_app.curveModel().curve().size()));
}

void ProjectFileActions::showImported() {
    report(
        QStringLiteral("Imported %1 rows from the report").arg(m_app.curveModel().curve().size()));
}

void ProjectFileActions::showRestored() {
    m_document.markRestored();
    updateTitle();
    report(QStringLiteral("Restored %1 rows from the recovery file")
               .arg(m_app.curveModel().curve().size()));
}

bool ProjectFileActions::settleUnsavedChanges() {
    if (!m_document.hasUnsavedChanges()) {
        return true;
    }
    switch (m_app.services().messages.askAboutUnsavedChanges(m_document.unsavedChangesQuestion())) {
        case UnsavedChangesAnswer::Save:
            // Save Data writes to the name from New; an opened curve needs a name first.
            return m_document.isSaveDataOn() ? save() : saveAs();
        case UnsavedChangesAnswer::Discard:
            return true;
        case UnsavedChangesAnswer::Cancel:
            break;
    }
    return false;
}

}  // namespace tavmeli
