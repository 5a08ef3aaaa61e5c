#include "app/import/ReportFilePage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <algorithm>
#include <new>

#include "app/RecentFiles.h"
#include "app/import/ColumnEndsPage.h"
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

// The read goes in pieces of this size, the event loop turning between them.
constexpr qint64 kPieceBytes = qint64{1} << 20;

int percentOf(qint64 done, qint64 total) {
    return total > 0 ? static_cast<int>(std::min<qint64>(100, done * 100 / total)) : 0;
}

// The progress of a read, window-modal over the page; its range is empty (a busy bar) when the
// report's size is not known beforehand.
QProgressDialog* showReadProgress(QWidget& page, bool sizeKnown) {
    auto* dialog = new QProgressDialog(&page);
    dialog->setObjectName(QStringLiteral("dlgReadingReport"));
    dialog->setWindowTitle(page.windowTitle());
    dialog->setAccessibleName(QStringLiteral("Reading the report"));
    dialog->setLabelText(QStringLiteral("Reading the report\u2026"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("cmdCancelReading"));
    dialog->setCancelButton(cancel);
    // Escape closes the dialog without its cancel: it stops the read all the same.
    QObject::connect(dialog, &QDialog::rejected, dialog, &QProgressDialog::cancel);
    dialog->setRange(0, sizeKnown ? 100 : 0);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setMinimumDuration(0);
    // Wide enough for the bar to show the progress plainly.
    dialog->setMinimumWidth(page.width() / 2);
    dialog->show();
    return dialog;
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
    if (m_reading) {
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
    m_progressDelay = delay;
}

ReportFilePage::ReadOutcome ReportFilePage::readReport(const QString& path, std::string& kept,
                                                       KeptLineNumbers& lineNumbers) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        kept.clear();
        return ReadOutcome::Failed;
    }
    const qint64 size = file.isSequential() ? 0 : file.size();
    ReportLineFilter filter;
    try {
        filter.reserve(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        // Only a head start: the kept lines grow as they come all the same.
    }
    std::vector<char> piece(static_cast<std::size_t>(kPieceBytes));
    // A handler run between the pieces may unload the page (the program closing).
    const QPointer<ReportFilePage> self(this);
    QPointer<QProgressDialog> progress;
    QElapsedTimer clock;
    clock.start();
    qint64 done = 0;
    ReadOutcome outcome = ReadOutcome::Read;
    for (;;) {
        const qint64 count = file.read(piece.data(), kPieceBytes);
        if (count <= 0) {
            outcome = count < 0 ? ReadOutcome::Failed : ReadOutcome::Read;
            break;
        }
        filter.feed(std::string_view(piece.data(), static_cast<std::size_t>(count)));
        done += count;
        if (!file.isSequential() && file.atEnd()) {
            break;
        }
        if (!progress && clock.elapsed() >= m_progressDelay.count()) {
            progress = showReadProgress(*this, size > 0);
        }
        if (progress) {
            progress->setValue(percentOf(done, size));
        }
        QCoreApplication::processEvents();
        if (!self) {
            return ReadOutcome::PageGone;
        }
        if (m_stopRequested || (progress && progress->wasCanceled())) {
            outcome = ReadOutcome::Cancelled;
            break;
        }
    }
    delete progress.data();
    if (outcome == ReadOutcome::Cancelled) {
        return outcome;
    }
    if (outcome == ReadOutcome::Read) {
        filter.finish();
    }
    kept = filter.takeKept();
    lineNumbers = filter.takeKeptLineNumbers();
    return outcome;
}

void ReportFilePage::goNext() {
    // Enter pressed again while the report is read starts no second read.
    if (m_reading) {
        return;
    }
    MousePointer& pointer = m_app.services().pointer;
    pointer.set(MousePointerShape::Hourglass);
    const QString path = m_reportPathEdit->text();
    std::string kept;
    KeptLineNumbers lineNumbers;
    m_reading = true;
    m_stopRequested = false;
    const ReadOutcome outcome = readReport(path, kept, lineNumbers);
    if (outcome == ReadOutcome::PageGone) {
        pointer.set(MousePointerShape::Normal);
        return;
    }
    m_reading = false;
    if (outcome == ReadOutcome::Cancelled) {
        // The page stays as it was and the column editor keeps its text.
        pointer.set(MousePointerShape::Normal);
        if (m_closeAfterRead) {
            m_closeAfterRead = false;
            m_app.windows().close(*this);
        }
        return;
    }
    // The box is filled once with the whole kept text, which replaces what it held.
    ColumnEndsPage& columnEnds = m_app.windows().instance<ColumnEndsPage>();
    columnEnds.setReportText(std::move(kept), std::move(lineNumbers));
    pointer.set(MousePointerShape::Normal);
    if (outcome == ReadOutcome::Failed) {
        m_app.message(QStringLiteral("There is an error opening the file"));
        return;
    }
    hide();
    m_app.windows().show<ColumnEndsPage>();
    columnEnds.showReportPathInCaption(path);
    columnEnds.raise();
}

void ReportFilePage::cancelImport() {
    if (m_reading) {
        m_stopRequested = true;
        m_closeAfterRead = true;
        return;
    }
    m_app.windows().close(*this);
}

void ReportFilePage::closeEvent(QCloseEvent* event) {
    if (m_reading) {
        event->ignore();
        cancelImport();
        return;
    }
    ManagedWindow<QWidget>::closeEvent(event);
}

}  // namespace tavmeli
