/*
 * Runs the export, print and copy commands from the main window's actions and checks the files,
 * messages and clipboard they leave. File dialogs are fakes that are told their answer before an
 * action is triggered, while the options, preview and print dialogs are real ones, handled by a
 * callback set up beforehand. The failure test makes real write errors with folder permissions and
 * a file size limit. Both are process or disk state that must be put back before the test goes on.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QTableView>
#include <csignal>

#include "ExportTestSupport.h"
#include "app/export/ExportCommands.h"
#include "ui/CurveChartView.h"

using tavmeli::testing::child;

namespace tavmeli {

namespace {

// The entries' captions as the menu shows them, without the mnemonic marks.
QStringList captions(const QList<QAction*>& actions) {
    // A separator has no text and gives an empty entry. The runs of captions expected below
    // therefore also demand that no separator stands between those commands.
    QStringList texts;
    for (const QAction* action : actions) {
        texts.append(QString(action->text()).remove(QLatin1Char('&')));
    }
    return texts;
}

// While it lives, this thread cannot write past file permissions, even as the superuser: the
// capability that overrides them is taken out of the thread's effective set and put back after.
class PermissionsEnforced {
  public:
    PermissionsEnforced() {
        // When the capabilities cannot be read, nothing is changed and m_dropped stays false, so
        // the destructor has nothing to put back.
        if (syscall(SYS_capget, &m_header, m_saved) != 0) {
            return;
        }
        // Version 3 of the interface spreads the capability bits over two structures of 32 bits
        // each. CAP_DAC_OVERRIDE is a low bit and so lies in the first. The permitted set is left
        // alone, which is what lets the destructor raise the effective bit again.
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        m_dropped = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~PermissionsEnforced() {
        if (m_dropped) {
            syscall(SYS_capset, &m_header, m_saved);
        }
    }
    // A copy would restore the saved set a second time, perhaps while another object still relies
    // on the reduced one.
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

  private:
    // A process id of 0 means the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

}  // namespace

class ExportCommandsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void cleanup() { testing::flushDeletes(); }

    void menus_exportAndPrintAfterSaveDataAs_editBetweenFileAndTideData() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QStringList bar = captions(main.menuBar()->actions());
        QCOMPARE(bar.mid(0, 3), (QStringList{"File", "Edit", "Tide Data"}));
        const QStringList file = captions(child<QMenu>(main, "mnuFile").actions());
        const qsizetype saveAs = file.indexOf(QStringLiteral("Save Data As"));
        QCOMPARE(file.mid(saveAs, 4),
                 (QStringList{"Save Data As", "Export", "Print…", "Print Preview…"}));
        QCOMPARE(captions(child<QMenu>(main, "fileExportMenu").actions()),
                 (QStringList{"Curve as CSV…", "Chart as image…", "Daily sheet as PDF…",
                              "History as CSV…"}));
        QCOMPARE(child<QAction>(main, "editCopy").shortcut(), QKeySequence(QKeySequence::Copy));

        const char* commands[] = {"exportCurveCsv", "exportChartImage", "exportDailySheet",
                                  "filePrint",      "filePrintPreview", "editCopy"};
        // Reads the actions afresh at each call, so the same lambda serves before and after a file
        // is opened.
        const auto enabled = [&] {
            QList<bool> states;
            for (const char* name : commands) {
                states.append(child<QAction>(main, name).isEnabled());
            }
            return states;
        };
        QCOMPARE(enabled(), QList<bool>(6, false));
        // A cancelled New covers the work panel again: still nothing to export.
        app.fileDialogs.cancel();
        child<QAction>(main, "mnuFileNew").trigger();
        QCOMPARE(enabled(), QList<bool>(6, false));
        // Choosing a path makes the same command succeed, and all six commands become available
        // together.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        QCOMPARE(enabled(), QList<bool>(6, true));
    }

    // The same bytes whatever the regional settings: "." as the decimal sign, LF line ends.
    void curveCsv_byteForByte_data() {
        QTest::addColumn<QString>("decimalSeparator");
        QTest::newRow("point") << ".";
        QTest::newRow("comma") << ",";
    }
    void curveCsv_byteForByte() {
        QFETCH(QString, decimalSeparator);
        testing::TestApp app;
        app.locale.format =
            decimalSeparator == "," ? NumberSeparators::comma() : NumberSeparators::point();
        MainWindow& main = testing::openAndQuery(app, testing::kSmallCurve, "-5");
        const QString path = app.pathInFolder(QStringLiteral("curve.csv"));
        app.fileDialogs.choose(path);
        child<QAction>(main, "exportCurveCsv").trigger();
        // Both rows expect the same bytes, with a line end after the last row too. The regional
        // format set above must not reach the file.
        QCOMPARE(testing::readBytes(path),
                 QByteArray("elevation,volume\n-20,0\n-10,600\n-7.5,700.25\n0,1000\n"));
        QVERIFY(app.messages.shown.empty());

        // The latest request is the export's own. Its proposed name is the curve file's name with
        // the csv extension.
        const FileDialogRequest& asked = app.fileDialogs.requests.back();
        QCOMPARE(asked.kind, FileDialogKind::Save);
        QCOMPARE(asked.defaultExt, QStringLiteral("csv"));
        QCOMPARE(asked.fileName, QStringLiteral("reservoir.csv"));
        QVERIFY(asked.options.testFlag(FileDialogOption::OverwritePrompt));
    }

    void cancelledDialogWritesNothing() {
        testing::TestApp app;
        MainWindow& main = testing::openAndQuery(app, testing::kSmallCurve, "-5");
        // The listing is taken after the curve is open, so the files of the setup are in it and
        // any file added by a cancelled export shows up as a difference.
        const QStringList before = QDir(app.folder()).entryList(QDir::Files);
        for (const char* command : {"exportCurveCsv", "exportChartImage", "exportDailySheet"}) {
            app.fileDialogs.cancel();
            child<QAction>(main, command).trigger();
        }
        // Cancel in the options dialog that follows the file's choice ends the export too.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("chart.png")));
        // The callback has to be in place before the trigger, because the options dialog holds up
        // the trigger until it is closed.
        testing::whileDialogOpen("exportOptionsDialog", [](QDialog& dialog) {
            QTest::mouseClick(&child<QPushButton>(dialog, "exportOptionsCancel"), Qt::LeftButton);
        });
        child<QAction>(main, "exportChartImage").trigger();
        QCOMPARE(QDir(app.folder()).entryList(QDir::Files), before);
        QVERIFY(app.messages.shown.empty());
    }

    void failedExport_oneMessageNamingTheFile_oldFileKept() {
        testing::TestApp app;
        MainWindow& main = testing::openAndQuery(app, testing::kSmallCurve, "-5");
        const QByteArray old("old content\r\n");
        // Gathers the expected messages in the order the failures happen. The one comparison at
        // the end then shows that each failure gave exactly one message.
        QStringList expected;

        // A read-only folder.
        QVERIFY(QDir(app.folder()).mkdir(QStringLiteral("locked")));
        const QString locked = app.pathInFolder(QStringLiteral("locked/curve.csv"));
        // The old file must be written before the folder is locked, since afterwards nothing can
        // be created in it.
        testing::writeBytes(locked, old);
        // Read and execute permission still let the folder be listed and entered. Without write
        // permission no file in it can be created, replaced or removed.
        QVERIFY(QFile::setPermissions(app.pathInFolder(QStringLiteral("locked")),
                                      QFile::ReadOwner | QFile::ExeOwner));
        {
            // The block limits how long the capability is missing. It is back before the folder's
            // permissions are restored, also when the skip below leaves the test early.
            const PermissionsEnforced enforced;
            // Tries a plain write first. If it succeeds, the locked folder would not make the
            // exports fail and the checks would mean nothing.
            if (QFile probe(app.pathInFolder(QStringLiteral("locked/probe")));
                probe.open(QIODevice::WriteOnly)) {
                QSKIP("file permissions are not enforced here");
            }
            for (const char* command : {"exportCurveCsv", "exportDailySheet"}) {
                app.fileDialogs.choose(locked);
                child<QAction>(main, command).trigger();
                expected.append(
                    QStringLiteral("Could not write %1; a file already there is left as it was.")
                        .arg(locked));
            }
        }
        QVERIFY(QFile::setPermissions(app.pathInFolder(QStringLiteral("locked")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(testing::readBytes(locked), old);
        // The old file must be the only one left, so a temporary file beside it would fail the
        // test.
        QCOMPARE(QDir(app.pathInFolder(QStringLiteral("locked"))).entryList(QDir::Files),
                 QStringList{"curve.csv"});

        // A disk that takes no more than a few bytes: the write fails part way.
        const QString full = app.pathInFolder(QStringLiteral("full.svg"));
        testing::writeBytes(full, old);
        struct rlimit limit {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Only the soft limit drops to 8 bytes. The hard limit keeps its value, because an
        // ordinary process could not raise it again afterwards. The 13 bytes of old content had to
        // be written before this.
        const rlimit small{8, limit.rlim_max};
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error that the export can report. It is
        // therefore ignored before the limit drops and handled as before only once the limit is
        // back.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        app.fileDialogs.choose(full);
        child<QAction>(main, "exportChartImage").trigger();
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previousHandler);
        expected.append(
            QStringLiteral("Could not write %1; a file already there is left as it was.")
                .arg(full));

        // A save-file dialog that fails writes nothing and says so.
        app.fileDialogs.fail();
        child<QAction>(main, "exportCurveCsv").trigger();
        expected.append(QStringLiteral("The file to export to could not be chosen."));

        // The write broke off after a few bytes, yet the old content must be whole, so the export
        // may not write straight over the existing file.
        QCOMPARE(testing::readBytes(full), old);
        QCOMPARE(app.messages.texts(), expected);
        QCOMPARE(app.messages.shown.back().icon, MessageIcon::Exclamation);
        // No temporary file is left behind.
        QCOMPARE(QDir(app.folder()).entryList({QStringLiteral("full*")}, QDir::Files),
                 QStringList{"full.svg"});
    }

    void copy_selectedCellsAsTabSeparatedText_chartAsImage() {
        testing::TestApp app;
        MainWindow& main = testing::openAndQuery(app, testing::kSmallCurve, "-5");
        auto& table = child<QTableView>(main, "GridFraTESCalc");
        QClipboard* clipboard = QGuiApplication::clipboard();
        // The clipboard outlives a single test, so it is emptied to keep earlier text from passing
        // for a fresh copy.
        clipboard->clear();
        // Shortcuts work in the active window.
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main, 60000));

        // Rows 2 and 3, both columns, picked with a click and a shift-click.
        table.setFocus();
        // The rectangle is in the viewport's coordinates, which is why the clicks below go to the
        // viewport and not to the table.
        const auto cellCentre = [&](int row, int column) {
            return table.visualRect(table.model()->index(row, column)).center();
        };
        // Model rows count from 0, so indexes 1 and 2 are the second and third rows. The
        // shift-click in the other column stretches the selection over all four cells.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cellCentre(1, 0));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(2, 1));
        QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
        // Tabs part the columns and a line feed parts the rows, with none after the last. Unlike
        // the CSV file, the numbers follow the regional format.
        const std::string expected = "-10\t600\n" + testing::localeText(app, "-7.5") + "\t" +
                                     testing::localeText(app, "700.25");
        QCOMPARE(clipboard->text(), QString::fromStdString(expected));

        // One cell alone.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cellCentre(3, 1));
        // The menu action takes the place of the keys here, and a single cell comes without tab or
        // line end.
        child<QAction>(main, "editCopy").trigger();
        QCOMPARE(clipboard->text(), QStringLiteral("1000"));

        // The chart, once it has the focus, as an image of its size on screen.
        auto& chart = child<CurveChartView>(main, "ChartFraTESCalc");
        QTest::mouseClick(chart.viewport(), Qt::LeftButton);
        // Copy goes by the focused widget, so the click must have moved the focus from the table
        // to the chart before the keys are sent.
        QCOMPARE(main.focusWidget(), &chart);
        QTest::keyClick(&chart, Qt::Key_C, Qt::ControlModifier);
        // The image must have one pixel for each of the widget's own units of width and height.
        QCOMPARE(clipboard->image().size(), chart.size());

        // In the level box, Copy takes the box's selected text, from the keys and from the menu.
        auto& levelBox = child<QLineEdit>(main, "txtElevUser");
        levelBox.setFocus();
        levelBox.selectAll();
        clipboard->clear();
        QTest::keyClick(&levelBox, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), levelBox.text());
        // Emptied again, so that the menu action has to fill the clipboard itself and cannot pass
        // on what the keys left there.
        clipboard->clear();
        child<QAction>(main, "editCopy").trigger();
        QCOMPARE(clipboard->text(), levelBox.text());
    }

    // The preview shows the daily sheet, one page for a small curve and one of the history; a
    // cancelled print dialog prints nothing and says nothing.
    void printPreviewShowsTheSheet_cancelledPrintDoesNothing() {
        testing::TestApp app;
        MainWindow& main = testing::openAndQuery(app, testing::kSmallCurve, "-5");
        // Stays at -1 if the dialog never opens or holds no preview, and the comparison after the
        // trigger then fails.
        int pages = -1;
        testing::whileDialogOpen("printPreviewDialog", [&pages](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            QVERIFY(preview != nullptr);
            // Lays the pages out at once, so that the count below is taken from a finished
            // preview.
            preview->updatePreview();
            pages = preview->pageCount();
            // Closing the dialog lets the trigger below return.
            dialog.reject();
        });
        child<QAction>(main, "filePrintPreview").trigger();
        QCOMPARE(pages, 2);

        // A command that did nothing would also leave no message, so the flag proves that the
        // print dialog really opened.
        bool shown = false;
        testing::whileDialogOpen("printDialog", [&shown](QDialog& dialog) {
            shown = true;
            dialog.reject();
        });
        child<QAction>(main, "filePrint").trigger();
        QVERIFY(shown);
        QVERIFY(app.messages.shown.empty());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::ExportCommandsTest)
#include "ExportCommandsTest.moc"
