#include "app/import/ReportFilePage.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <new>
#include <utility>

#include "app/RecentFiles.h"
#include "app/import/BackgroundStep.h"
#include "app/import/WizardPage.h"
#include "import/ReportParser.h"
#include "ui/DialogKeys.h"
#include "ui/FileDialogService.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

constexpr TwipsRect kPathLabel{120, 840, 855, 375};
constexpr TwipsRect kPathEdit{1080, 840, 7575, 375};
constexpr TwipsRect kBrowseButton{8880, 840, 1095, 375};

// The read goes in pieces of this size, telling its progress and looking for a stop between them.
constexpr qint64 kPieceBytes = qint64{1} << 20;

int percentOf(qint64 done, qint64 total) {
    return total > 0 ? static_cast<int>(std::min<qint64>(100, done * 100 / total)) : 0;
}

struct ReadResult {
    bool cancelled = false;
    std::shared_ptr<ReportReading> reading = std::make_shared<ReportReading>();
};

// Reads the report in pieces; the kept lines (those before a failure included) and their report
// line numbers go to the reading.
ReadResult readReport(const QString& path, JobControl& control) {
    ReadResult result;
    ReportReading& reading = *result.reading;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        reading.failed = true;
        return result;
    }
    const qint64 size = file.isSequential() ? 0 : file.size();
    ReportLineFilter filter;
    try {
        filter.reserve(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        // Only a head start: the kept lines grow as they come all the same.
    }
    std::vector<char> piece(static_cast<std::size_t>(kPieceBytes));
    qint64 done = 0;
    for (;;) {
        const qint64 count = file.read(piece.data(), kPieceBytes);
        if (count <= 0) {
            reading.failed = count < 0;
            break;
        }
        filter.feed(std::string_view(piece.data(), static_cast<std::size_t>(count)));
        done += count;
        if (!file.isSequential() && file.atEnd()) {
            break;
        }
        control.reportProgress(percentOf(done, size));
        if (control.stopAsked()) {
            result.cancelled = true;
            return result;
        }
    }
    if (!reading.failed) {
        filter.finish();
    }
    reading.kept = filter.takeKept();
    reading.lineNumbers = filter.takeKeptLineNumbers();
    return result;
}

}  // namespace

ReportFilePage::ReportFilePage(Application& app) : ManagedWindow<QWidget>(app) {
    setUpWizardPage(*this, "dlgBrowseTerramodel", "Terramodel source file");
    buildPathRow();
    buildButtons();
    BackgroundStepLook look{"dlgReadingReport", "cmdCancelReading",
                            QStringLiteral("Reading the report"),
                            QStringLiteral("Reading the report\u2026")};
    // Only this page waits for the read, and its Cancel stops it before the dialog shows.
    look.modality = Qt::WindowModal;
    look.holdsInput = false;
    m_readStep = new BackgroundStep(*this, look);
}

ReportFilePage::~ReportFilePage() {
    if (m_readStep->isRunning()) {
        m_app.services().pointer.set(MousePointerShape::Normal);
    }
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
    if (m_readStep->isRunning()) {
        return;
    }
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

void ReportFilePage::setProgressDelay(std::chrono::milliseconds delay) {
    m_readStep->setProgressDelay(delay);
}

void ReportFilePage::goNext() {
    // Enter pressed again while the report is read starts no second read.
    if (m_readStep->isRunning()) {
        return;
    }
    m_app.services().pointer.set(MousePointerShape::Hourglass);
    const QString path = m_reportPathEdit->text();
    // The bar gives the percent read where the report's size is known beforehand.
    const QFileInfo file(path);
    m_readStep->setShowsPercent(file.isFile() && file.size() > 0);
    m_readStep->run([path](JobControl& control) { return readReport(path, control); },
                    [this, path](const ReadResult& result, bool /*stopped*/) {
                        if (!result.cancelled) {
                            emit reportRead(path, result.reading);
                            return;
                        }
                        // The page stays as it was and the column editor keeps its text.
                        m_app.services().pointer.set(MousePointerShape::Normal);
                        if (std::exchange(m_closeAfterRead, false)) {
                            emit cancelled();
                        }
                    });
}

void ReportFilePage::cancelImport() {
    if (m_readStep->isRunning()) {
        m_closeAfterRead = true;
        m_readStep->stop();
        return;
    }
    emit cancelled();
}

void ReportFilePage::closeEvent(QCloseEvent* event) {
    if (m_readStep->isRunning()) {
        event->ignore();
        cancelImport();
        return;
    }
    ManagedWindow<QWidget>::closeEvent(event);
}

}  // namespace tavmeli
