#include "app/import/ReportFilePage.h"

#include <QFile>
#include <array>

#include "app/import/ColumnEndsPage.h"
#include "app/import/WizardPage.h"
#include "app/main/RecentFiles.h"
#include "import/ReportParser.h"
#include "ui/DialogKeys.h"
#include "ui/FileDialogService.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

constexpr TwipsRect kPathLabel{120, 840, 855, 375};
constexpr TwipsRect kPathEdit{1080, 840, 7575, 375};
constexpr TwipsRect kBrowseButton{8880, 840, 1095, 375};

// Reads the report piece by piece; false when it cannot be opened or read, with the lines kept
// before the failure in `kept` and their line numbers in the report in `lineNumbers`.
bool readReportLines(const QString& path, std::string& kept,
                     std::vector<std::size_t>& lineNumbers) {
    ReportLineFilter filter;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        kept.clear();
        return false;
    }
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const qint64 count = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (count < 0) {
            kept = filter.takeKept();
            lineNumbers = filter.takeKeptLineNumbers();
            return false;
        }
        if (count == 0) {
            break;
        }
        filter.feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
    }
    filter.finish();
    kept = filter.takeKept();
    lineNumbers = filter.takeKeptLineNumbers();
    return true;
}

}  // namespace

ReportFilePage::ReportFilePage(Application& app) : ManagedWindow<QWidget>(app) {
    setUpWizardPage(*this, "dlgBrowseTerramodel", "Terramodel source file");
    buildPathRow();
    buildButtons();
}

void ReportFilePage::buildPathRow() {
    m_reportPathLabel =
        placeAt(new QLabel(QStringLiteral("File:"), this), "lblFilePath", kPathLabel);
    m_reportPathLabel->setAlignment(Qt::AlignCenter);

    m_reportPathEdit = placeAt(new QLineEdit(this), "txtFile", kPathEdit);
    m_reportPathEdit->setAccessibleName(QStringLiteral("File:"));
    m_reportPathLabel->setBuddy(m_reportPathEdit);
}

void ReportFilePage::buildButtons() {
    m_browseButton = wizardButton(*this, "cmdBrowse", "&Browse...", kBrowseButton);
    m_nextButton = wizardButton(*this, "cmdNext", "&Next", wizardLayout::kNextButton);
    m_cancelButton = wizardButton(*this, "cmdCancel", "&Cancel", wizardLayout::kCancelButton);
    wizardRule(*this);
    DialogKeys::install(*this, m_nextButton, m_cancelButton);

    connect(m_browseButton, &QPushButton::clicked, this, &ReportFilePage::browseForReport);
    connect(m_nextButton, &QPushButton::clicked, this, &ReportFilePage::goNext);
    connect(m_cancelButton, &QPushButton::clicked, this, &ReportFilePage::cancelImport);
}

void ReportFilePage::browseForReport() {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.filter = QStringLiteral("Files(*.txt)|*.txt");
    request.defaultExt = QStringLiteral("txt");
    request.title = QStringLiteral("Open File");
    request.options = FileDialogOption::PathMustExist | FileDialogOption::FileMustExist;
    request.fileName = m_dialogFileName;
    // The folder used last, as for project files; a name chosen before shows its own folder.
    request.initialDir = m_app.recentFiles().startFolder();
    const FileDialogResult result = m_app.services().fileDialogs.show(request);
    switch (result.outcome) {
        case FileDialogOutcome::Chosen:
            m_dialogFileName = result.fileName;
            m_app.recentFiles().useFolderOf(result.fileName);
            break;
        case FileDialogOutcome::Cancelled:
            // A cancel leaves the dialog's name from before, which the box then shows.
            break;
        case FileDialogOutcome::Failed:
            m_app.message(QStringLiteral("Error opening file"), MessageButtons::Ok,
                          MessageIcon::Exclamation);
            return;
    }
    m_reportPathEdit->setText(m_dialogFileName);
}

void ReportFilePage::goNext() {
    MousePointer& pointer = m_app.services().pointer;
    pointer.set(MousePointerShape::Hourglass);
    const QString path = m_reportPathEdit->text();
    // The box is filled once with the whole kept text, which replaces what it held.
    ColumnEndsPage& columnEnds = m_app.windows().instance<ColumnEndsPage>();
    std::string kept;
    std::vector<std::size_t> lineNumbers;
    const bool read = readReportLines(path, kept, lineNumbers);
    columnEnds.setReportText(std::move(kept), std::move(lineNumbers));
    pointer.set(MousePointerShape::Normal);
    if (!read) {
        m_app.message(QStringLiteral("There is an error opening the file"));
        return;
    }
    hide();
    m_app.windows().show<ColumnEndsPage>();
    columnEnds.showReportPathInCaption(path);
    columnEnds.raise();
}

void ReportFilePage::cancelImport() {
    m_app.windows().close(*this);
}

}  // namespace tavmeli
