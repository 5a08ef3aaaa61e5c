/*
 * Turns a FileDialogRequest into one modal run of Qt's file dialog, and its end into a
 * FileDialogResult. show() sets mode, filters, folder and name, may add the read-only box, and
 * waits in exec(). When the user accepts, CheckedFileDialog::accept() runs first and can keep the
 * dialog open.
 */
#include "ui/FileDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

namespace tavmeli {
namespace {

// Refuses a name whose folder does not exist (with PathMustExist) and
// stays open for another try; Qt's own check covers a file that must exist.
class CheckedFileDialog final : public QFileDialog {
  public:
    CheckedFileDialog(QWidget* parent, const FileDialogRequest& request)
        : QFileDialog(parent, request.title),
          m_pathMustExist(request.options.testFlag(FileDialogOption::PathMustExist)) {}

    void accept() override {
        const QStringList files = selectedFiles();
        if (m_pathMustExist && !files.isEmpty()) {
            // Looking at the first file is enough, as show() uses only modes that select a single
            // file.
            const QFileInfo chosen(files.constFirst());
            // A new name in an existing folder passes, while one in a missing folder is refused. A
            // folder itself is left to QFileDialog, which opens it.
            if (!chosen.isDir() && !chosen.dir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("%1\nThe path does not exist.\nCheck the path "
                                                    "and try again.")
                                         .arg(QDir::toNativeSeparators(chosen.filePath())));
                // Without the base accept() the dialog does not finish, so exec() in show() keeps
                // waiting.
                return;
            }
        }
        QFileDialog::accept();
    }

  private:
    bool m_pathMustExist;
};

}  // namespace

QStringList qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps through whole pairs and drops a last piece without a partner: "A|*.a;*.b|C" gives just
    // "A (*.a *.b)". An empty filter splits into one piece and gives no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString inParentheses = QLatin1Char('(') + patterns + QLatin1Char(')');
        // A description that already names its patterns is shown as it stands.
        filters << (parts[i].endsWith(inParentheses) ? parts[i]
                                                     : parts[i] + QLatin1Char(' ') + inParentheses);
    }
    return filters;
}

FileDialogResult QtFileDialogService::show(const FileDialogRequest& request) {
    CheckedFileDialog dialog(QApplication::activeWindow(), request);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    // The read-only box sits in the layout of Qt's own widget dialog, which a native dialog would
    // not show. Qt wants this option set before the other properties.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const bool open = request.kind == FileDialogKind::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    const bool fileMustExist = request.options.testFlag(FileDialogOption::FileMustExist);
    dialog.setFileMode(fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to, hence the negated flag.
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     !request.options.testFlag(FileDialogOption::OverwritePrompt));
    dialog.setNameFilters(qtNameFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultExt);
    if (!request.initialDir.isEmpty()) {
        dialog.setDirectory(request.initialDir);
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    // An open dialog offers the read-only box unless asked to hide it.
    QCheckBox* readOnly = nullptr;
    if (open && !request.options.testFlag(FileDialogOption::HideReadOnly)) {
        // If the layout is not a grid, the box is left out and the result reports readOnly as
        // false.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            readOnly = new QCheckBox(QStringLiteral("Open as &read-only"), &dialog);
            readOnly->setObjectName(QStringLiteral("readOnlyBox"));
            // rowCount() is read before the box is added, so the box gets a new row below the
            // others, across all columns.
            grid->addWidget(readOnly, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {FileDialogOutcome::Cancelled, {}, false};
    }
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) {
        return {FileDialogOutcome::Failed, {}, false};
    }
    // The pointer is null when no box was offered, for example in a save dialog.
    return {FileDialogOutcome::Chosen, files.constFirst(), readOnly && readOnly->isChecked()};
}

}  // namespace tavmeli
