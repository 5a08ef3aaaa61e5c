// Each file the program writes, under each way a write can fail: one message that names the file
// and the system's reason, the previous file byte for byte, and nothing left beside it.
#include <QCoreApplication>
#include <QtTest>
#include <cerrno>
#include <system_error>

#include "WaitForWork.h"
#include "app/FailedWriteReason.h"
#include "app/SettingsStore.h"
#include "app/dialogs/ReducedDepthDialog.h"
#include "app/gauge/GaugeCaptureWindow.h"
#include "app/main/MainWindow.h"
#include "app/recovery/CurveRecovery.h"
#include "export/ExportTestSupport.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "support/WriteFailure.h"

using tavmeli::testing::accessible;
using tavmeli::testing::child;
using tavmeli::testing::WriteFailure;
using tavmeli::testing::WriteFailureKind;

namespace tavmeli {
namespace {

// A value of this enum travels through the data table as an int and is cast back in the test. A
// new writer needs a row in the table, a case in the switch that picks the file name and a case in
// the switch that makes the program write.
enum class Writer {
    Settings,
    ReducedDepth,
    SaveDataAs,
    Recovery,
    CurveCsv,
    ChartImage,
    DailySheet,
    GaugeLog
};

// A previous log of exactly one page of the small disk: on the full disk any line added to it
// needs space the disk no longer has (a shorter file has room left in its last page).
QByteArray previousLog() {
    // The header is 54 bytes and a row 55, so 73 rows bring the log to 4069 bytes; another would
    // make 4124 and pass the page.
    constexpr qsizetype kPageSize = 4096;
    QByteArray log = "time,line,kind,depth,unit,reduced level,stored volume\n";
    const QByteArray row = "2026-12-22 07:30:00,3.152,depth,3.152,m,15.152,515.200\n";
    while (log.size() + row.size() <= kPageSize) {
        log += row;
    }
    // Fills what is left with spaces and a final newline: at 4069 bytes, 26 spaces and the newline
    // give 4096. At least one byte must remain for the newline if the header or row is changed.
    log += QByteArray(kPageSize - log.size() - 1, ' ') + '\n';
    return log;
}

// The exports need a curve that is open and has been queried, while the other writers make do with
// a new project.
bool isExport(Writer writer) {
    return writer == Writer::CurveCsv || writer == Writer::ChartImage ||
           writer == Writer::DailySheet;
}

// The export's message for the file.
QString exportFailureText(const QString& path) {
    // Compared as a whole with the message shown, so the path must be in the form the program
    // prints, with native separators.
    return QStringLiteral("Could not write %1; a file already there is left as it was.").arg(path);
}

// The capture window open and capturing, as the operator has it before choosing a log file.
GaugeCaptureWindow& startCapture(testing::TestApp& app, MainWindow& main) {
    // The menu command opens the window, so find() is only asked after it. The reference stays
    // valid only while the registry keeps that window open.
    child<QAction>(main, "mnuTideGaugeValeport780").trigger();
    GaugeCaptureWindow& window = *app.windows().find<GaugeCaptureWindow>();
    QTest::mouseClick(&child<QPushButton>(window, "Command1"), Qt::LeftButton);
    return window;
}

// The gauge sends a line and the capture timer's interval passes.
void receiveLine(testing::TestApp& app, GaugeCaptureWindow& window, const QString& line) {
    // The line must be waiting at the port before the timeout is raised. The signal is raised by
    // hand, so the test does not depend on the timer's real interval.
    app.serialPorts.last()->receive(line);
    QMetaObject::invokeMethod(&child<QTimer>(window, "captureTimer"), "timeout");
}

// The reason the message gives under its first text: the system's words for its error, in the
// user's language, or the program's own for a write-protected file.
QString systemReason(int error) {
    // The expected text goes through the program's own failedWriteReason, so the comparison is
    // about which error was reported and does not pin the wording for one language.
    return failedWriteReason(std::error_code(error, std::generic_category()).message());
}

// Maps a way of failing to the reason the message must give. A write-protected file is the one
// case with the program's own sentence instead of a system error.
QString reasonOf(WriteFailureKind kind) {
    switch (kind) {
        case WriteFailureKind::FullDisk:
            return systemReason(ENOSPC);
        case WriteFailureKind::ReadOnlyFolder:
            return systemReason(EACCES);
        case WriteFailureKind::ReadOnlyFile:
            return QStringLiteral("The file is write-protected.");
        case WriteFailureKind::FileSizeLimit:
            return systemReason(EFBIG);
        case WriteFailureKind::VanishedFolder:
            return systemReason(ENOENT);
    }
    // Reached only by a value outside the cases above; the return keeps the function defined for
    // it.
    return {};
}

// The previous content for the settings, Save Data As, recovery and export writers alike. It is
// settings text even where the file is a curve or a picture, since there it only serves as known
// bytes to find again afterwards.
const QByteArray kPrevious =
    "\"[ TextCol_1 ]\"\r\n15\r\n\"[ TextCol_2 ]\"\r\n29\r\n\"[ PLOTGRIDleft ]\"\r\n0\r\n"
    "\"[ PLOTGRIDright ]\"\r\n0\r\n\"[ PLOTGRIDtop ]\"\r\n0\r\n\"[ PLOTGRIDbottom ]\"\r\n0\r\n";

// These values differ from the 21 and 9 the test types into the dialog, so a write that got
// through would change the file.
const QByteArray kPreviousReducedDepth =
    "[ReducedDepth]\r\nTbmReducedLevel=20.25\r\nCableLength=8.5\r\n";

}  // namespace

// One test function runs once for each row of its data function. Each run builds its own TestApp,
// so messages and windows do not carry over from one row to the next.
class FailedWritesWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test calls the function with the _data suffix first and then runs the test of the same
    // name for each row made here. The column names must match the names given to QFETCH.
    void oneMessageNamingTheFileAndThePreviousFileKept_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("kind");
        const struct {
            Writer writer;
            const char* name;
        } writers[] = {{Writer::Settings, "settings.ini"},
                       {Writer::ReducedDepth, "reduced-depth.ini"},
                       {Writer::SaveDataAs, "Save Data As"},
                       {Writer::Recovery, "recovery file"},
                       {Writer::CurveCsv, "Export Curve as CSV"},
                       {Writer::ChartImage, "Export Chart as Image"},
                       {Writer::DailySheet, "Export Daily Sheet as PDF"},
                       {Writer::GaugeLog, "gauge log"}};
        // Pairs each writer with each failure kind. The row name joins both, so a failing row
        // tells which writer met which failure.
        for (const auto& w : writers) {
            for (const WriteFailureKind kind : testing::kEveryWriteFailure) {
                QTest::addRow("%s, %s", w.name, testing::nameOf(kind))
                    << int(w.writer) << int(kind);
            }
        }
    }

    // Runs in a fixed order: open the program and a project, set up the failure, make the program
    // write, then check the message and the file. The failure comes after the project is opened so
    // that it meets only the write under test.
    void oneMessageNamingTheFileAndThePreviousFileKept() {
        QFETCH(int, writer);
        QFETCH(int, kind);
        testing::TestApp app;
        const auto failureKind = static_cast<WriteFailureKind>(kind);
        QString fileName;
        switch (static_cast<Writer>(writer)) {
            case Writer::Settings:
                fileName = QStringLiteral("settings.ini");
                break;
            case Writer::ReducedDepth:
                fileName = QStringLiteral("reduced-depth.ini");
                break;
            case Writer::SaveDataAs:
                fileName = QStringLiteral("curve.acv");
                break;
            case Writer::Recovery:
                // The program chooses this name itself, so it is asked for rather than written out
                // here.
                fileName = QFileInfo(app.recovery().ownFilePath()).fileName();
                break;
            case Writer::CurveCsv:
                fileName = QStringLiteral("curve.csv");
                break;
            case Writer::ChartImage:
                // A drawing: written without the image size dialog of a PNG.
                fileName = QStringLiteral("chart.svg");
                break;
            case Writer::DailySheet:
                fileName = QStringLiteral("sheet.pdf");
                break;
            case Writer::GaugeLog:
                fileName = QStringLiteral("gauge-log.csv");
                break;
        }
        MainWindow* shown = nullptr;
        if (isExport(static_cast<Writer>(writer))) {
            // An export needs an open curve with a query made on it; this opens the small curve
            // and queries it at -5.
            shown = &testing::openAndQuery(app, testing::kSmallCurve, "-5");
        } else {
            shown = &app.windows().show<MainWindow>();
            app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
            child<QAction>(*shown, "mnuFileNew").trigger();
        }
        MainWindow& main = *shown;
        // Preparation must be silent, because the checks below take shown[0] as the message of the
        // failed write.
        QVERIFY(app.messages.shown.empty());
        // Declared after app, so it is destroyed before it, also when a failed check leaves the
        // function early. The failure is thus lifted while the program's folder still exists.
        std::unique_ptr<WriteFailure> failure;
        if (static_cast<Writer>(writer) == Writer::GaugeLog &&
            failureKind == WriteFailureKind::ReadOnlyFolder) {
            // A file already there grows in a read-only folder too (appending needs no right on
            // the folder): here the log is a new file, which cannot be made there.
            failure = std::make_unique<WriteFailure>(failureKind, fileName, QByteArray());
        } else if (static_cast<Writer>(writer) == Writer::GaugeLog) {
            // On a full disk the content matters here: the log is appended to, and only a file
            // that fills its last page makes the next line need new space.
            failure = std::make_unique<WriteFailure>(failureKind, fileName, previousLog());
        } else if (static_cast<Writer>(writer) == Writer::SaveDataAs ||
                   isExport(static_cast<Writer>(writer))) {
            // No folder is passed: the operator chooses where these files go, so the test later
            // hands failure->filePath() to the file dialog. The two forms below pass app.folder(),
            // because the program itself decides to write there.
            failure = std::make_unique<WriteFailure>(failureKind, fileName, kPrevious);
        } else if (static_cast<Writer>(writer) == Writer::ReducedDepth) {
            failure = std::make_unique<WriteFailure>(failureKind, app.folder(), fileName,
                                                     kPreviousReducedDepth);
        } else {
            failure =
                std::make_unique<WriteFailure>(failureKind, app.folder(), fileName, kPrevious);
        }
        // Some machines cannot produce a given failure. QSKIP leaves the function for this row
        // only, and it has to come before the program is made to write.
        if (!failure->available()) {
            QSKIP(qPrintable(failure->whyUnavailable()));
        }
        // Messages show paths with the platform's separators, so the expected path is converted
        // once for all writers.
        const QString path = QDir::toNativeSeparators(failure->filePath());
        const QString reason = reasonOf(failureKind);

        // Settings and Save Data As have a fixed first text, so file and reason stand together
        // below it as path, newline, reason. The others name the file in the first text and leave
        // only the reason below, apart from the log that cannot be opened.
        switch (static_cast<Writer>(writer)) {
            case Writer::Settings:
                // These offsets differ from the zeros in the previous file, so a write that went
                // through would show in the final check.
                app.settings().calibration = {120, 0, 45, 30};
                writeSettingsFile(app.application());
                QCOMPARE(app.messages.texts(),
                         QStringList{QString::fromLatin1(kSettingsWriteError)});
                QCOMPARE(app.messages.shown[0].informativeText, path + '\n' + reason);
                break;
            case Writer::ReducedDepth: {
                child<QAction>(main, "mnuFileRDProp").trigger();
                ReducedDepthDialog& window = *app.windows().find<ReducedDepthDialog>();
                QLineEdit& level = child<QLineEdit>(window, "txtRLTBM");
                QLineEdit& cable = child<QLineEdit>(window, "txtCableLength");
                // Both boxes are emptied first, because typed keys would otherwise join whatever
                // the dialog filled in.
                level.clear();
                cable.clear();
                QTest::keyClicks(&level, QStringLiteral("21"));
                QTest::keyClicks(&cable, QStringLiteral("9"));
                QTest::mouseClick(&child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
                // The count is checked before shown[0] is read, as there would be nothing to index
                // if no message came.
                QCOMPARE(app.messages.shown.size(), std::size_t{1});
                QVERIFY2(app.messages.shown[0].text.contains(path),
                         qPrintable(app.messages.shown[0].text));
                QCOMPARE(app.messages.shown[0].informativeText, reason);
                break;
            }
            case Writer::SaveDataAs:
                app.fileDialogs.choose(failure->filePath());
                child<QAction>(main, "mnuFileSaveAs").trigger();
                // Saving goes on in the background, so the message may not exist when trigger()
                // returns. The exports below are checked at once, without this wait.
                testing::waitForWork(app);
                QCOMPARE(app.messages.texts(), QStringList{QStringLiteral("Error saving data ")});
                QCOMPARE(app.messages.shown[0].informativeText, path + '\n' + reason);
                break;
            // No command is triggered here. The wait keeps the event loop running so that the
            // recovery's own delay can pass; 60000 milliseconds is a limit, not a fixed pause.
            case Writer::Recovery:
                // The curve of the New above is written a few seconds after it.
                QTRY_VERIFY_WITH_TIMEOUT(!app.messages.shown.empty(), 60000);
                QCOMPARE(app.messages.texts(),
                         QStringList{QString::fromLatin1(kRecoveryWriteError) + path});
                QCOMPARE(app.messages.shown[0].informativeText, reason);
                break;
            case Writer::CurveCsv:
                app.fileDialogs.choose(failure->filePath());
                child<QAction>(main, "exportCurveCsv").trigger();
                QCOMPARE(app.messages.texts(), QStringList{exportFailureText(path)});
                QCOMPARE(app.messages.shown[0].informativeText, reason);
                break;
            case Writer::ChartImage:
                app.fileDialogs.choose(failure->filePath());
                child<QAction>(main, "exportChartImage").trigger();
                QCOMPARE(app.messages.texts(), QStringList{exportFailureText(path)});
                QCOMPARE(app.messages.shown[0].informativeText, reason);
                break;
            case Writer::DailySheet:
                app.fileDialogs.choose(failure->filePath());
                child<QAction>(main, "exportDailySheet").trigger();
                QCOMPARE(app.messages.texts(), QStringList{exportFailureText(path)});
                QCOMPARE(app.messages.shown[0].informativeText, reason);
                break;
            case Writer::GaugeLog: {
                // Capture is already running when the log is chosen, so the failure has to be
                // handled in the middle of it.
                GaugeCaptureWindow& window = startCapture(app, main);
                app.fileDialogs.choose(failure->filePath());
                QTest::mouseClick(&accessible<QPushButton>(window, "Log to file…"), Qt::LeftButton);
                // Two readings are sent so that a log that already failed gets a second chance to
                // complain. The count of one message below shows that it stays quiet.
                receiveLine(app, window, QStringLiteral("3.152\n"));
                receiveLine(app, window, QStringLiteral("3.153\n"));
                // One message, and capture goes on without the log.
                QCOMPARE(app.messages.shown.size(), std::size_t{1});
                QVERIFY2(app.messages.shown[0].text.contains(path),
                         qPrintable(app.messages.shown[0].text));
                // A file there that cannot be opened for appending is told at once, with the
                // reason in its text; a failed append names it below.
                if (failureKind == WriteFailureKind::ReadOnlyFile) {
                    QVERIFY(
                        app.messages.shown[0].text.endsWith(QStringLiteral(": Permission denied")));
                } else {
                    QCOMPARE(app.messages.shown[0].informativeText, reason);
                }
                // The reading as the gauge sent it.
                QCOMPARE(accessible<QLineEdit>(window, "Gauge reading").text(),
                         QStringLiteral("3.153 m"));
                break;
            }
        }
        // leftAsItWas() returns a description of what changed, so comparing it with an empty text
        // prints that description when the check fails. It runs for all writers, after their
        // message has been checked.
        QCOMPARE(failure->leftAsItWas(), QString());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::FailedWritesWindowTest)
#include "FailedWritesWindowTest.moc"
