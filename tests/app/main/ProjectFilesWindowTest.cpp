/*
 * Drives New, Open, Save and Save As from the menu and compares what they leave behind: files on
 * disk, table cells, chart data, enabled commands, pointer shape and messages. Small helpers read
 * the window into plain values, so a test can take a snapshot, run a command and compare
 * afterwards. Every test slot and data row gets a fresh TestApp from init. The order inside a test
 * matters: the dialog's answer is queued before the command is triggered, and waitForWork comes
 * before a look at what was read or written.
 */
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <csignal>

#include "../WaitForWork.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/TableCells.h"
#include "support/WidgetLookup.h"
#include "ui/CurveChartView.h"
#include "ui/StorageCurveModel.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

using Rows = QList<QPair<QString, QString>>;

// The checks return from this helper only. A failed write marks the test as failed, but the caller
// carries on with its next line.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives "<missing>", so it is not mistaken for an empty one.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Reads the cells as the table shows them, so comparisons are on text: "0,5" and "0.5" are
// different.
Rows rowsOf(MainWindow& window) {
    const QTableView& table = child<QTableView>(window, "GridFraTESCalc");
    Rows rows;
    for (int r = 0; r < testing::rowCount(table); ++r) {
        rows.append({testing::cellText(table, r, 0), testing::cellText(table, r, 1)});
    }
    return rows;
}

QStringList headersOf(MainWindow& window) {
    const QTableView& table = child<QTableView>(window, "GridFraTESCalc");
    return {testing::headerText(table, 0), testing::headerText(table, 1)};
}

CurveChartView& chartOf(MainWindow& window) {
    return child<CurveChartView>(window, "ChartFraTESCalc");
}

// What the commands switch on and off, and the panel in front.
struct CommandStates {
    // The order matters: statesOf and the tests fill these by position, and since all are bool a
    // swapped pair would compile unnoticed. {true, true, true, false, false, false, true} means
    // that the three file commands are on, the query is off and the panel is shown.
    bool save, saveAs, download, getVolume, level, volume, workPanel;
    bool operator==(const CommandStates&) const = default;
};

// A control's own enabled state, whether or not its panel is covered (which disables it too).
bool ownEnabled(const QWidget* control) {
    // Qt sets this attribute when a control itself is disabled, not when it is disabled through
    // its parent. isEnabled would report false for every control on a covered panel and hide the
    // difference.
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

// The values must follow the order of the fields in CommandStates.
CommandStates statesOf(MainWindow& w) {
    return {child<QAction>(w, "mnuFileSave").isEnabled(),
            child<QAction>(w, "mnuFileSaveAs").isEnabled(),
            child<QMenu>(w, "mnuFileDownload").isEnabled(),
            ownEnabled(&child<QPushButton>(w, "cmdGetVolume")),
            ownEnabled(&child<QLineEdit>(w, "txtElevUser")),
            ownEnabled(&child<QLineEdit>(w, "txtVolume")),
            w.isWorkPanelShown()};
}

}  // namespace

class ProjectFilesWindowTest : public QObject {
    Q_OBJECT
  private:
    // Opens a project file with the given content through File › Open.
    static void open(testing::TestApp& app, MainWindow& window, const QByteArray& bytes) {
        // The same name is used each time, so a second call in one test overwrites the first file,
        // and its folder becomes the one used last.
        const QString path = app.pathInFolder(QStringLiteral("curve.acv"));
        writeFile(path, bytes);
        app.fileDialogs.choose(path);
        child<QAction>(window, "mnuFileOpen").trigger();
        testing::waitForWork(app);
    }

  private Q_SLOTS:
    void init() { m_app = std::make_unique<testing::TestApp>(); }
    void cleanup() { m_app.reset(); }

    void newAsksForTheNameAndSaveWritesTheZeroCurve() {
        auto& app = *m_app;
        MainWindow& window = app.windows().show<MainWindow>();
        const QString path = app.pathInFolder(QStringLiteral("project.acv"));
        app.fileDialogs.choose(path);
        child<QAction>(window, "mnuFileNew").trigger();

        QCOMPARE(app.fileDialogs.requests.size(), std::size_t{1});
        const FileDialogRequest& newRequest = app.fileDialogs.requests[0];
        // New uses a save dialog, because it asks for the name of a file that need not exist yet.
        QCOMPARE(newRequest.kind, FileDialogKind::Save);
        QCOMPARE(newRequest.title, QStringLiteral("New File"));
        QCOMPARE(newRequest.filter, QStringLiteral("Tavmeli Project (*.acv)|*.acv"));
        QCOMPARE(newRequest.defaultExt, QStringLiteral("acv"));
        // No folder used yet and no "Accumulated Volume" folder: the user's Documents folder.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(newRequest.initialDir,
                 QFileInfo(documents).isDir() ? documents : QDir::homePath());
        // The options are compared as integers, so one extra flag fails as surely as a missing
        // one.
        QCOMPARE(newRequest.options.toInt(),
                 FileDialogOptions(FileDialogOption::OverwritePrompt |
                                   FileDialogOption::HideReadOnly | FileDialogOption::PathMustExist)
                     .toInt());
        // New only remembers the name; the file appears with the first Save.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(window.projectFileName(), path);
        QCOMPARE(rowsOf(window), (Rows{{"0", "0"}}));
        // With a single row the curve's first and last ends are the same point.
        QCOMPARE(chartOf(window).curveEnds(), (std::optional<CurveEnds>{{{"0", "0"}, {"0", "0"}}}));
        QCOMPARE(chartOf(window).chartData(), (std::vector<ChartPoint>{{0, 0}}));
        // Saving is possible straight away, but the volume query stays off for the zero curve.
        QVERIFY((statesOf(window) == CommandStates{true, true, true, false, false, false, true}));

        child<QAction>(window, "mnuFileSave").trigger();
        testing::waitForWork(app);
        // A row is written with a comma after its last cell and ends in CR LF.
        QCOMPARE(readFile(path), QByteArray("0,0,\r\n"));
        QCOMPARE(app.pointer.current(), MousePointerShape::Normal);
        QVERIFY(app.messages.shown.empty());
    }

    void cancelledNewCoversTheWorkPanelAndChangesNothingElse() {
        auto& app = *m_app;
        MainWindow& window = app.windows().show<MainWindow>();
        // New gives the project its name and Open then supplies the rows. The name must still be
        // first.acv at the end, since neither Open nor a cancelled New changes it.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("first.acv")));
        child<QAction>(window, "mnuFileNew").trigger();
        open(app, window, "1,2,\r\n3,4,\r\n");
        const CommandStates before = statesOf(window);
        QVERIFY(before.workPanel);

        // A cancelled dialog and one that fails must have the same effect, so both are run before
        // the state is compared.
        app.fileDialogs.cancel();
        child<QAction>(window, "mnuFileNew").trigger();
        app.fileDialogs.fail();
        child<QAction>(window, "mnuFileNew").trigger();

        // The expected state is the earlier one with a single field changed, so any other command
        // that switched would fail the comparison.
        CommandStates covered = before;
        covered.workPanel = false;
        QVERIFY(statesOf(window) == covered);
        // The panel's frame is disabled although the controls on it keep their own enabled state,
        // which is what the comparison above looks at.
        QVERIFY(!child<QFrame>(window, "FrameTES").isEnabled());
        QCOMPARE(rowsOf(window), (Rows{{"1", "2"}, {"3", "4"}}));
        QCOMPARE(chartOf(window).chartData().size(), std::size_t{2});
        QCOMPARE(window.projectFileName(), app.pathInFolder(QStringLiteral("first.acv")));
    }

    void openReadsTheRowsAndEnablesTheQuery() {
        auto& app = *m_app;
        // Fixes the point as decimal sign, so the numbers in the file read the same on any
        // machine.
        app.locale.format = NumberSeparators::point();
        MainWindow& window = app.windows().show<MainWindow>();
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(window, "mnuFileNew").trigger();
        // The rows end in three ways: with a closing comma, without one, and with an additional
        // cell. All are accepted, and the additional cell is dropped.
        open(app, window, "12.5,100,\r\n13,200\r\n14,300,extra,\r\n");

        const FileDialogRequest& openRequest = app.fileDialogs.requests.back();
        QCOMPARE(openRequest.kind, FileDialogKind::Open);
        QCOMPARE(openRequest.title, QStringLiteral("Open File"));
        QCOMPARE(openRequest.filter, QStringLiteral("Tavmeli Project (*.acv)|*.acv"));
        QCOMPARE(openRequest.defaultExt, QStringLiteral("acv"));
        QCOMPARE(openRequest.options.toInt(), FileDialogOptions(FileDialogOption::PathMustExist |
                                                                FileDialogOption::FileMustExist)
                                                  .toInt());
        // The dialog starts in the folder used last, here New's.
        QCOMPARE(openRequest.initialDir, app.folder());
        QCOMPARE(rowsOf(window), (Rows{{"12.5", "100"}, {"13", "200"}, {"14", "300"}}));
        QCOMPARE(headersOf(window), (QStringList{"Elevation", "Cumulative Volume"}));
        // Chart points put the volume first: the row 12.5,100 becomes {100, 12.5}.
        QCOMPARE(chartOf(window).chartData(),
                 (std::vector<ChartPoint>{{100, 12.5}, {200, 13}, {300, 14}}));
        // The ends keep the cells' text, whereas the chart points are numbers.
        QCOMPARE(chartOf(window).curveEnds(),
                 (std::optional<CurveEnds>{{{"12.5", "100"}, {"14", "300"}}}));
        // Save Data is off after an Open even though a New was confirmed before.
        QVERIFY((statesOf(window) == CommandStates{false, true, true, true, true, true, true}));
        QVERIFY(app.messages.shown.empty());

        // The folder used last comes before an "Accumulated Volume" folder beside the program.
        QVERIFY(QDir(app.folder()).mkdir(QStringLiteral("Accumulated Volume")));
        open(app, window, "1,2,\r\n");
        QCOMPARE(app.fileDialogs.requests.back().initialDir, app.folder());

        // A confirmed New switches Save Data on again after the Open switched it off.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("again.acv")));
        child<QAction>(window, "mnuFileNew").trigger();
        QVERIFY(child<QAction>(window, "mnuFileSave").isEnabled());
    }

    void failedOpenChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("where");
        // An empty line at the end counts as a line of its own, so the third one is reported
        // although both rows above it are good.
        QTest::newRow("trailing empty line") << QByteArray("1,2,\r\n3,4,\r\n\r\n") << "Line 3:";
        QTest::newRow("line without comma") << QByteArray("1,2,\r\n5\r\n6,7,\r\n") << "Line 2:";
        QTest::newRow("empty file") << QByteArray() << "Line 1:";
        QTest::newRow("first row not a number") << QByteArray("low,0,\r\n3,4,\r\n") << "Line 1:";
        // A unit after the number makes the whole cell unreadable.
        QTest::newRow("last row not a number") << QByteArray("1,0,\r\n3,4 m3,\r\n") << "Line 2:";
        // The cells fit two readings: 1 and 2500 with a decimal point, or 1000 and 2.5 with a
        // decimal comma.
        QTest::newRow("ambiguous cell") << QByteArray("1,0,\r\n1.000,\"2,500\",\r\n") << "Line 2:";
        // The first two rows use the point as decimal sign, while "2500,500" can only be a decimal
        // comma, as a thousands sign would also have to stand after the 2.
        QTest::newRow("other decimal sign")
            << QByteArray("1.5,0,\r\n2.5,1,\r\n\"2500,500\",7,\r\n") << "Line 3:";
        // The cell is a 1 with 400 zeros, scaled by e-2 to 10^398, which is beyond the largest
        // double of about 1.8 * 10^308.
        QTest::newRow("too large") << QByteArray("1,0,\r\n2,1") + QByteArray(400, '0') + "e-2,\r\n"
                                   << "Line 2:";
    }
    // The table, the chart and the commands stay as they were; the message names the file and
    // the line where reading stopped.
    void failedOpenChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, where);
        auto& app = *m_app;
        app.locale.format = NumberSeparators::point();
        MainWindow& window = app.windows().show<MainWindow>();
        const CommandStates atLoad = statesOf(window);
        StorageCurve before;
        // "before" is no number and occurs in none of the test files, so finding it afterwards
        // proves that the table was not touched.
        before.append("before", "before");
        app.curveModel().replaceCurve(std::move(before));
        // The chart is given the ends as well, so that it too has something to lose.
        chartOf(window).takeCurveEnds(app.curveModel());
        // Set by hand, so that the normal pointer seen at the end shows that the failing command
        // put it back.
        app.pointer.set(MousePointerShape::Hourglass);

        open(app, window, bytes);
        QCOMPARE(app.messages.texts(), QStringList{"There is an error opening the file"});
        QCOMPARE(app.messages.shown[0].icon, MessageIcon::None);
        QCOMPARE(app.messages.shown[0].buttons, MessageButtons::Ok);
        const QString informative = app.messages.shown[0].informativeText;
        QVERIFY2(informative.contains(QDir::toNativeSeparators(app.pathInFolder("curve.acv"))),
                 qPrintable(informative));
        // The line number is the only part that differs between the data rows.
        QVERIFY2(informative.contains(where), qPrintable(informative));
        QCOMPARE(app.pointer.current(), MousePointerShape::Normal);
        QCOMPARE(rowsOf(window), (Rows{{"before", "before"}}));
        QVERIFY(statesOf(window) == atLoad);
        // The chart's ends must still be the ones planted above, not those of the rows read before
        // the error.
        QCOMPARE(chartOf(window).curveEnds()->first.volume, std::string("before"));
    }

    void openOfAMissingFileFails() {
        auto& app = *m_app;
        MainWindow& window = app.windows().show<MainWindow>();
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("gone.acv")));
        child<QAction>(window, "mnuFileOpen").trigger();
        testing::waitForWork(app);
        QCOMPARE(app.messages.texts(), QStringList{"There is an error opening the file"});
    }

    void cancelledOpenChangesNothing() {
        auto& app = *m_app;
        MainWindow& window = app.windows().show<MainWindow>();
        open(app, window, "1,2,\r\n");
        const CommandStates before = statesOf(window);
        for (int i = 0; i < 2; ++i) {
            // The first round cancels the dialog and the second makes it fail; neither may show a
            // message or change the window.
            i == 0 ? app.fileDialogs.cancel() : app.fileDialogs.fail();
            child<QAction>(window, "mnuFileOpen").trigger();
            testing::waitForWork(app);
        }
        QVERIFY(statesOf(window) == before);
        QCOMPARE(rowsOf(window), (Rows{{"1", "2"}}));
        QVERIFY(app.messages.shown.empty());
    }

    void saveAsThenOpenGivesTheIdenticalCells() {
        auto& app = *m_app;
        // The decimal comma is the hard case, because the comma also separates the cells in the
        // file.
        app.locale.format = NumberSeparators::comma();
        MainWindow& window = app.windows().show<MainWindow>();
        const QString projectPath = app.pathInFolder(QStringLiteral("project.acv"));
        app.fileDialogs.choose(projectPath);
        child<QAction>(window, "mnuFileNew").trigger();
        // As an import in a decimal-comma locale leaves the table.
        StorageCurve imported;
        // The headings are not kept in the file: after reopening, the table shows its standard
        // ones again.
        imported.setHeadings({"Water Depth", "Cummulative Volume"});
        imported.append("0", "0,000");
        // "1.250,75" holds both a thousands sign and a decimal comma. It has to come back
        // character for character, not as a number written anew.
        imported.append("0,5", "1.250,75");
        imported.append("1,25", "10,50");
        app.curveModel().replaceCurve(std::move(imported));
        const Rows saved = rowsOf(window);

        const QString copyPath = app.pathInFolder(QStringLiteral("copy.acv"));
        app.fileDialogs.choose(copyPath);
        child<QAction>(window, "mnuFileSaveAs").trigger();
        testing::waitForWork(app);
        const FileDialogRequest& saveAsRequest = app.fileDialogs.requests.back();
        QCOMPARE(saveAsRequest.kind, FileDialogKind::Save);
        QCOMPARE(saveAsRequest.title, QStringLiteral("Save File As"));
        QCOMPARE(saveAsRequest.filter, QStringLiteral("Files(*.acv)|*.acv"));
        QCOMPARE(saveAsRequest.defaultExt, QStringLiteral("acv"));
        QCOMPARE(saveAsRequest.initialDir, app.folder());
        QCOMPARE(
            saveAsRequest.options.toInt(),
            FileDialogOptions(FileDialogOption::OverwritePrompt | FileDialogOption::PathMustExist)
                .toInt());
        // The whole history is compared, so New must not have touched the pointer and Save As must
        // set the hourglass once and take it away once.
        QCOMPARE(app.pointer.history,
                 (std::vector{MousePointerShape::Hourglass, MousePointerShape::Normal}));
        // Save As writes a copy: the project keeps its name, and nothing is written under that
        // name.
        QCOMPARE(window.projectFileName(), projectPath);
        QVERIFY(!QFile::exists(projectPath));

        app.fileDialogs.choose(copyPath);
        child<QAction>(window, "mnuFileOpen").trigger();
        testing::waitForWork(app);
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(rowsOf(window), saved);
        QCOMPARE(headersOf(window), (QStringList{"Elevation", "Cumulative Volume"}));
    }

    void cancelledSaveAsWritesNothing() {
        auto& app = *m_app;
        MainWindow& window = app.windows().show<MainWindow>();
        open(app, window, "1,2,\r\n");
        // Opening the file may have changed the pointer, so the history is emptied to leave only
        // what Save As does.
        app.pointer.history.clear();
        app.fileDialogs.cancel();
        child<QAction>(window, "mnuFileSaveAs").trigger();
        testing::waitForWork(app);
        // The hourglass is put up and taken down even when the dialog is cancelled.
        QCOMPARE(app.pointer.history,
                 (std::vector{MousePointerShape::Hourglass, MousePointerShape::Normal}));
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(QDir(app.folder()).entryList({"*.acv"}, QDir::Files), QStringList{"curve.acv"});
    }

    void failedSaveShowsTheMessageAndKeepsTheOldFile() {
        auto& app = *m_app;
        MainWindow& window = app.windows().show<MainWindow>();
        const QString oldPath = app.pathInFolder(QStringLiteral("old.acv"));
        writeFile(oldPath, "5,6,\r\n");
        // Four rows of 6 bytes make 24 bytes, well over the limit of 8 set below, so the write
        // breaks off inside the second row.
        open(app, window, "1,2,\r\n3,4,\r\n5,6,\r\n7,8,\r\n");

        // A disk that takes no more than a few bytes: the write fails part way.
        struct rlimit limit {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Only the soft limit is lowered. The hard limit stays, because an ordinary process could
        // not raise it again.
        const rlimit small{8, limit.rlim_max};
        // Going over the limit sends SIGXFSZ, which by default ends the process; once ignored, the
        // write just returns an error that the program can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        app.fileDialogs.choose(oldPath);
        child<QAction>(window, "mnuFileSaveAs").trigger();
        testing::waitForWork(app);
        // The limit holds for the whole process, so it is lifted before anything else is written.
        // No check stands between lowering and lifting it, since a failed one would leave the test
        // with the limit still in force.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previousHandler);
        // The earlier content must survive in full, so a save may not empty or shorten the old
        // file before the new data is complete.
        QCOMPARE(readFile(oldPath), QByteArray("5,6,\r\n"));

        // A folder in the file's place, and a dialog that fails.
        QVERIFY(QDir(app.folder()).mkdir(QStringLiteral("taken.acv")));
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("taken.acv")));
        child<QAction>(window, "mnuFileSaveAs").trigger();
        testing::waitForWork(app);
        app.fileDialogs.fail();
        child<QAction>(window, "mnuFileSaveAs").trigger();
        testing::waitForWork(app);

        // Three failed saves give three messages with the same text, whose closing blank is part
        // of it.
        QCOMPARE(app.messages.texts(), QStringList(3, QStringLiteral("Error saving data ")));
        QCOMPARE(app.messages.shown[0].icon, MessageIcon::None);
        QCOMPARE(app.pointer.current(), MousePointerShape::Normal);
        // Only files are listed, so the folder taken.acv does not show, and no partly written .acv
        // file may be left over.
        QCOMPARE(QDir(app.folder()).entryList({"*.acv"}, QDir::Files),
                 (QStringList{"curve.acv", "old.acv"}));
    }

    void saveDataIntoAVanishedFolderFails() {
        auto& app = *m_app;
        MainWindow& window = app.windows().show<MainWindow>();
        QVERIFY(QDir(app.folder()).mkdir(QStringLiteral("work")));
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("work/project.acv")));
        child<QAction>(window, "mnuFileNew").trigger();
        // The folder goes after New has accepted the name but before the first write, so Save is
        // the first to meet the loss.
        QVERIFY(QDir(app.pathInFolder(QStringLiteral("work"))).removeRecursively());
        child<QAction>(window, "mnuFileSave").trigger();
        testing::waitForWork(app);
        // Save must report the error and not create the folder anew.
        QCOMPARE(app.messages.texts(), QStringList{"Error saving data "});
        QCOMPARE(app.pointer.current(), MousePointerShape::Normal);
    }

  private:
    std::unique_ptr<testing::TestApp> m_app;
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::ProjectFilesWindowTest)
#include "ProjectFilesWindowTest.moc"
