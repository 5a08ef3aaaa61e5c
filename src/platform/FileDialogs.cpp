/*
 * Shows a modal Qt file dialog set up from a request, and reports whether a path was chosen. The
 * request's flags are first mapped to dialog options, and the answer is then checked against them
 * once more. Only the Chosen outcome carries a path.
 */
#include "platform/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tavmeli {

QStringList qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read in pairs of label and patterns, and a last part without a partner is dropped.
    // "Text|*.txt;*.dat" becomes "Text (*.txt *.dat)", as Qt separates patterns by spaces.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

FileDialogResult QtFileDialogs::show(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const bool open = request.kind == FileDialogKind::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    const bool fileMustExist = (request.flags & FileDialogFlag::FileMustExist) != 0;
    dialog.setFileMode(open && fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The option is the reverse of the flag: without OverwritePrompt the question is switched off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     (request.flags & FileDialogFlag::OverwritePrompt) == 0);
    dialog.setNameFilters(qtNameFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultExt);
    if (!request.initialDir.isEmpty()) {
        dialog.setDirectory(request.initialDir);
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {FileDialogOutcome::Cancelled, {}};
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    const QFileInfo info(chosen);
    if ((request.flags & FileDialogFlag::PathMustExist) != 0 && !info.dir().exists()) {
        return {FileDialogOutcome::Failed, {}};
    }
    // This also covers a save request with the flag, for which the file mode above stays AnyFile.
    if (fileMustExist && !info.exists()) {
        return {FileDialogOutcome::Failed, {}};
    }
    return {FileDialogOutcome::Chosen, chosen};
}

}  // namespace tavmeli
