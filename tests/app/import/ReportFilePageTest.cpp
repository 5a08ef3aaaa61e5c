// The report file page: the open dialog, the report read into the column editor, cancel.
#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "../ImportSteps.h"
#include "ImportPages.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/ReportFilePage.h"
#include "import/ReportParser.h"
#include "support/WidgetLookup.h"
#include "ui/FixedGeometry.h"

using tavmeli::testing::child;

namespace tavmeli {

using testing::TestApp;

namespace {

// A report of a few mebibytes, read in several pieces: data lines between heading lines.
std::string reportOfSomeMebibytes() {
    std::string report;
    for (int i = 0; i < 60'000; ++i) {
        // One pass adds a data line and a heading line, about 80 bytes together, so 60,000 passes
        // give roughly 4.8 million bytes. The data lines carry blanks at both ends, which the
        // import strips, and the headings have no ">", which gets them dropped.
        report += "  " + std::to_string(i) + ".5 > " + std::to_string(i + 1) +
                  ".0        40.125        0.000  \r\nDepth from - to   Cut Volume\r\n";
    }
    return report;
}

}  // namespace

// Each test builds its own TestApp, so queued dialog answers, recorded messages and pointer
// changes do not carry over from one test to the next.
class ReportFilePageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The three queued answers are used up in order, one for each click on Browse: cancel, a name,
    // cancel.
    void browseSetsUpTheDialogAndACancelKeepsTheLastName() {
        TestApp app;
        ReportFilePage& page = testing::openImport(app);
        QCOMPARE(page.windowTitle(), QStringLiteral("Terramodel source file"));
        QCOMPARE(geometryTwips(child<QLineEdit>(page, "txtFile")),
                 (TwipsRect{1080, 840, 7575, 375}));
        app.fileDialogs.cancel();
        app.fileDialogs.choose(QStringLiteral("/reports/a.txt"));
        app.fileDialogs.cancel();
        click(page, "cmdBrowse");
        QCOMPARE(child<QLineEdit>(page, "txtFile").text(), QString());
        click(page, "cmdBrowse");
        QCOMPARE(child<QLineEdit>(page, "txtFile").text(), QStringLiteral("/reports/a.txt"));
        child<QLineEdit>(page, "txtFile").setText(QStringLiteral("typed by hand"));
        click(page, "cmdBrowse");
        // The second cancel puts back the last name chosen in the dialog, not the text typed
        // since: "typed by hand" gives way to "/reports/a.txt". With no earlier choice, the first
        // cancel left the box empty.
        QCOMPARE(child<QLineEdit>(page, "txtFile").text(), QStringLiteral("/reports/a.txt"));
        const FileDialogRequest& request = app.fileDialogs.requests.back();
        QCOMPARE(request.filter, QStringLiteral("Files(*.txt)|*.txt"));
        QCOMPARE(request.defaultExt, QStringLiteral("txt"));
        QCOMPARE(request.title, QStringLiteral("Open File"));
        QCOMPARE(request.options.toInt(), FileDialogOptions(FileDialogOption::PathMustExist |
                                                            FileDialogOption::FileMustExist)
                                              .toInt());
        // No folder used yet that exists ("/reports" does not): the Documents folder.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The expected value follows the machine the test runs on: where no Documents folder
        // exists, the home folder is expected instead.
        QCOMPARE(request.initialDir, QFileInfo(documents).isDir() ? documents : QDir::homePath());

        // A report chosen in a folder that exists makes it the folder the next dialog starts in.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("report.txt")));
        click(page, "cmdBrowse");
        // The first click takes the chosen report and with it the folder; only the request made by
        // this second click can show that folder as its start.
        click(page, "cmdBrowse");
        QCOMPARE(app.fileDialogs.requests.back().initialDir, app.folder());
    }

    // A failing dialog differs from a cancelled one: it gives a warning, and the box keeps even a
    // path that was typed by hand.
    void browseFailureWarnsAndLeavesThePath() {
        TestApp app;
        ReportFilePage& page = testing::openImport(app);
        child<QLineEdit>(page, "txtFile").setText(QStringLiteral("kept"));
        app.fileDialogs.fail();
        click(page, "cmdBrowse");
        QCOMPARE(app.messages.texts(), QStringList{QStringLiteral("Error opening file")});
        QCOMPARE(app.messages.shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(child<QLineEdit>(page, "txtFile").text(), QStringLiteral("kept"));
    }

    void nextHandsTheMarkedLinesToTheEditor() {
        TestApp app;
        writeSettings(app, 15, 27);
        // Of the five lines only the two with ">" survive. "   12.5 > 13.0   40.1  " loses its
        // outer blanks but keeps the inner ones, on which the column positions depend, and "note >
        // x" shows that no numbers are needed. Its bare line feed comes out as a carriage return
        // and line feed.
        ColumnEndsPage& content = loadReport(
            app, "Volume report\r\n\r\n   12.5 > 13.0   40.1  \r\nTotal 99\r\nnote > x\n");
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(content.reportText(), std::string("12.5 > 13.0   40.1\r\nnote > x\r\n"));
        QCOMPARE(content.windowTitle(), QStringLiteral("Tavmeli v:1.1.10 View Content => ") +
                                            app.pathInFolder(QStringLiteral("report.txt")));
        QVERIFY(content.isVisible());
        QVERIFY(!app.windows().find<ReportFilePage>()->isVisible());
        // The whole history is compared, so a second hourglass or a missing return to normal fails
        // the test, which a look at the final pointer would not reveal.
        QCOMPARE(app.pointer.history, (std::vector<MousePointerShape>{MousePointerShape::Hourglass,
                                                                      MousePointerShape::Normal}));
        // All pages share place and size.
        QCOMPARE(content.geometry(), app.windows().find<ReportFilePage>()->geometry());
    }

    void anotherReportReplacesTextAndCaption() {
        TestApp app;
        writeSettings(app, 15, 27);
        // This reference is used again after the second report, so the test also relies on the
        // column page being reused rather than made anew.
        ColumnEndsPage& content = loadReport(app, "1 > 2\r\n");
        click(content, "cmdBack");
        ReportFilePage& browse = *app.windows().find<ReportFilePage>();
        QVERIFY(browse.isVisible());
        const QString other = app.pathInFolder(QStringLiteral("other.txt"));
        writeFile(other, "heading\r\n3 > 4\r\n");
        child<QLineEdit>(browse, "txtFile").setText(other);
        click(browse, "cmdNext");
        testing::waitForWork(app);
        QCOMPARE(content.reportText(), std::string("3 > 4\r\n"));
        QCOMPARE(content.windowTitle(),
                 QStringLiteral("Tavmeli v:1.1.10 View Content => ") + other);
    }

    // QtTest runs the slot with the _data suffix first and then the test once for each row; QFETCH
    // picks the row's value by the column's name.
    void nextOnAnUnreadableFileStaysOnTheFirstPage_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << QString();
        QTest::newRow("missing file") << QStringLiteral("missing.txt");
        // This is the program folder itself: the path exists, yet it cannot be read as a file.
        QTest::newRow("folder") << QStringLiteral(".");
    }
    void nextOnAnUnreadableFileStaysOnTheFirstPage() {
        QFETCH(QString, name);
        TestApp app;
        writeSettings(app, 15, 27);
        // The page is created ahead of the import and given old text, so that the checks can tell
        // a cleared editor from one that was never filled.
        ColumnEndsPage& content = app.windows().instance<ColumnEndsPage>();
        content.setReportText("old\r\n");
        ReportFilePage& browse = testing::openImport(app);
        // The empty name goes in as it is, since joining it to the folder would make it a path and
        // test another case.
        child<QLineEdit>(browse, "txtFile").setText(name.isEmpty() ? name : app.pathInFolder(name));
        click(browse, "cmdNext");
        testing::waitForWork(app);
        QCOMPARE(app.messages.texts(),
                 QStringList{QStringLiteral("There is an error opening the file")});
        QCOMPARE(app.pointer.current(), MousePointerShape::Normal);
        QVERIFY(browse.isVisible());
        QVERIFY(!content.isVisible());
        // A failed read empties the editor and takes the path out of the caption, unlike a
        // cancelled read, which leaves the old text standing.
        QCOMPARE(content.reportText(), std::string());
        QCOMPARE(content.windowTitle(), QStringLiteral("Tavmeli v:1.1.10 View Content"));
    }

    // A read long enough to show its progress: the dialog over the page gives the percent read.
    void aLongReadShowsThePercentRead() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& content = app.windows().instance<ColumnEndsPage>();
        content.setReportText("old\r\n");
        const std::string report = reportOfSomeMebibytes();
        const QString path = app.pathInFolder(QStringLiteral("long.txt"));
        writeFile(path, report);
        ReportFilePage& browse = testing::openImport(app);
        // Without a delay the dialog is up as soon as Next has been clicked, so the test can look
        // for it before it waits.
        browse.setProgressDelay(std::chrono::milliseconds(0));
        child<QLineEdit>(browse, "txtFile").setText(path);

        click(browse, "cmdNext");
        auto* dialog = browse.findChild<QProgressDialog*>(QStringLiteral("dlgReadingReport"));
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->labelText(), QStringLiteral("Reading the report\u2026"));
        QVERIFY(!content.isVisible());
        std::vector<int> percents;
        // Connected before waitForWork runs the event loop, so the values reported during the wait
        // are caught. With the dialog as context object, the connection ends when the dialog is
        // destroyed, and the vector outlives both.
        connect(dialog->findChild<QProgressBar*>(), &QProgressBar::valueChanged, dialog,
                [&percents](int percent) { percents.push_back(percent); });
        testing::waitForWork(app);

        // Only a value strictly between the ends proves that progress was shown piece by piece; a
        // bar that jumps from 0 to 100 fails.
        QVERIFY(std::any_of(percents.begin(), percents.end(),
                            [](int percent) { return percent > 0 && percent < 100; }));
        QVERIFY(browse.findChild<QProgressDialog*>() == nullptr);
        QVERIFY(app.messages.shown.empty());
        QVERIFY(content.isVisible());
        QVERIFY(!browse.isVisible());
        // The expected text comes from filtering the whole report at once, so a line split between
        // two pieces of the read must still come out whole and only once.
        QCOMPARE(content.reportText(), keepReportLines(report));
        QCOMPARE(content.windowTitle(), QStringLiteral("Tavmeli v:1.1.10 View Content => ") + path);
    }

    // A report that comes slowly (through a pipe, its size unknown): a busy bar, and Cancel
    // (button or Escape) stops the read with both pages as they were; Next then reads a report
    // to the end.
    void cancelStopsALongReadWithBothPagesAsTheyWere_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Cancel button") << QStringLiteral("cmdCancelReading");
        QTest::newRow("Escape key") << QStringLiteral("Escape");
    }
    void cancelStopsALongReadWithBothPagesAsTheyWere() {
        QFETCH(QString, answer);
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& content = app.windows().instance<ColumnEndsPage>();
        content.setReportText("old\r\n");
        const QString pipe = app.pathInFolder(QStringLiteral("slow.txt"));
        // A named pipe stands in for a slow file. It has no size to measure a percentage against,
        // and the read lasts as long as the writer keeps its end open. The mode 0600 lets the
        // owner read and write.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // The pipe's writer: a first part, then, once the read is cancelled, a little more.
        std::atomic<bool> cancelled{false};
        const std::unique_ptr<std::thread, void (*)(std::thread*)> writerEnd(
            nullptr, [](std::thread* thread) { thread->join(); });
        std::thread writer([&pipe, &cancelled] {
            QFile end(pipe);
            // Opening a pipe for writing blocks until someone opens it for reading, so this thread
            // stands still until Next starts the read. Unbuffered sends the bytes on at once
            // instead of holding them in the QFile.
            if (!end.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                return;
            }
            end.write(QByteArray::fromStdString(reportOfSomeMebibytes().substr(0, 40'000)));
            // While this loop holds the pipe open, the reader sees no end of file, so the read
            // cannot finish by itself before the test has cancelled it.
            while (!cancelled.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            // A reader blocked on the empty pipe cannot notice a cancel. This line, and then the
            // closing of the pipe as the thread ends, lets its read call return.
            end.write("1.0 > 2.0  3.0  4.0\r\n");
        });
        ReportFilePage& browse = testing::openImport(app);
        browse.setProgressDelay(std::chrono::milliseconds(0));
        child<QLineEdit>(browse, "txtFile").setText(pipe);

        click(browse, "cmdNext");
        auto* dialog = browse.findChild<QProgressDialog*>(QStringLiteral("dlgReadingReport"));
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        // A maximum of 0 is how Qt marks a busy bar without a percentage, the form needed when the
        // size is unknown.
        QCOMPARE(dialog->maximum(), 0);
        if (answer == QStringLiteral("Escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            // Here the row's value is the object name of the dialog's Cancel button, so it serves
            // directly for the lookup.
            QTest::mouseClick(&child<QPushButton>(*dialog, qPrintable(answer)), Qt::LeftButton);
        }
        // Must come after the cancel and before waitForWork: set earlier, the writer could end the
        // report and let the read complete; set later, the wait could hang on a read that gets no
        // more data.
        cancelled = true;
        testing::waitForWork(app);
        // The thread uses the path and the flag by reference, so it has to end before these locals
        // go.
        writer.join();

        QVERIFY(browse.findChild<QProgressDialog*>() == nullptr);
        QVERIFY(app.messages.shown.empty());
        QVERIFY(browse.isVisible());
        QVERIFY(!content.isVisible());
        QCOMPARE(child<QLineEdit>(browse, "txtFile").text(), pipe);
        QCOMPARE(content.reportText(), std::string("old\r\n"));
        QCOMPARE(content.windowTitle(), QStringLiteral("Tavmeli v:1.1.10 View Content"));

        // An ordinary file now goes through the same page, which shows that the cancelled read
        // left no state behind that would block or spoil the next one.
        const QString path = app.pathInFolder(QStringLiteral("report.txt"));
        writeFile(path, "  1.0 > 2.0   3.0  4.0\r\n");
        child<QLineEdit>(browse, "txtFile").setText(path);
        click(browse, "cmdNext");
        testing::waitForWork(app);
        QVERIFY(content.isVisible());
        QCOMPARE(content.reportText(), keepReportLines("  1.0 > 2.0   3.0  4.0\r\n"));
    }

    void cancelOnTheFirstPageUnloadsItAlone() {
        TestApp app;
        writeSettings(app, 15, 27);
        loadReport(app, "1 > 2\r\n");
        // openImport brings the first page back while the column page of the finished import is
        // still loaded. isOpen asks whether a page is loaded, not whether it is visible, so the
        // test tells unloading from mere hiding.
        click(testing::openImport(app), "cmdCancel");
        QVERIFY(!app.windows().isOpen<ReportFilePage>());
        QVERIFY(app.windows().isOpen<ColumnEndsPage>());
    }
};

}  // namespace tavmeli

// The tests need a QApplication, since they create real widgets and send them mouse and key
// events; this macro sets it up before the first slot runs.
QTEST_MAIN(tavmeli::ReportFilePageTest)
#include "ReportFilePageTest.moc"
