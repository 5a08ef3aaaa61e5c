/*
 * Drives the three import pages by clicks and typed text against fake services, and checks what
 * they show, store and pass on. The first page keeps the report's marked lines, the second holds
 * them as editable text with two column ends, and the third cuts them into a table whose running
 * sum becomes the main window's curve. The pages meet in the app's shared state and in
 * settings.ini. Each test builds its own TestApp; settings and queued dialog or message answers
 * must be in place before the page or click that uses them.
 */
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "numbers/NumberText.h"
#include "settings/SettingsFormat.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/FixedGeometry.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

using testing::TestApp;

// Compared as a whole string, so the leading space counts.
const QString kSaveQuestion = QStringLiteral(" The Settings are changed !! SAVE ?");

// A failed QVERIFY returns from this helper alone and the calling test runs on. The file is opened
// without text mode, so the line ends of a report reach the disk exactly as the test wrote them.
void writeFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// An unreadable file gives the word missing, so a comparison fails with a readable value and not
// with an empty one.
std::string readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("missing");
}

// A program folder whose settings.ini holds the given column ends.
void writeSettings(TestApp& app, std::int16_t c1, std::int16_t c2) {
    writeFile(app.pathInFolder(QStringLiteral("settings.ini")),
              formatSettings({c1, c2}, CalibrationOffsets{}));
}

// The first page with the given report typed into its path box, after Next.
ColumnEndsPage& loadReport(TestApp& app, const std::string& report) {
    // The name is fixed, so a second call in one test overwrites the first report. A test that
    // needs two reports side by side writes the other one itself.
    const QString path = app.pathInFolder(QStringLiteral("report.txt"));
    writeFile(path, report);
    ReportFilePage& browse = app.windows().show<ReportFilePage>();
    child<QLineEdit>(browse, "txtFile").setText(path);
    QTest::mouseClick(&child<QPushButton>(browse, "cmdNext"), Qt::LeftButton);
    // find looks up a page that is already open, so Next must have brought up the second page by
    // now. The reference holds as long as that page is not unloaded.
    return *app.windows().find<ColumnEndsPage>();
}

// Clicks the page's button of the given object name.
void click(const QWidget& page, const char* button) {
    QTest::mouseClick(&child<QPushButton>(page, button), Qt::LeftButton);
}

// The column end's controls by their column's number.
QLineEdit& columnBox(const QWidget& page, int column) {
    return child<QLineEdit>(page, column == 1 ? "TextCol_1" : "TextCol_2");
}
QScrollBar& columnBar(const QWidget& page, int column) {
    return child<QScrollBar>(page, column == 1 ? "HScrollCol_1" : "HScrollCol_2");
}
QFrame& columnMarker(const QWidget& page, int column) {
    return child<QFrame>(page, column == 1 ? "FrameCol_1" : "FrameCol_2");
}

// The headings are row 0 of the grid itself, so they come out as the first row here without being
// read separately.
std::vector<std::vector<std::string>> rowsOf(const TextGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < grid.rows(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < grid.cols(); ++c) {
            row.push_back(grid.textMatrix(r, c));
        }
        rows.push_back(row);
    }
    return rows;
}

// Kept report lines, more than the column editor shows at once.
std::string longReportText(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        // The > marks the line as one the first page would keep, and the running number makes each
        // line different, so lost or repeated lines show up in a comparison.
        text += "1.0 > 2.0   " + std::to_string(i) + "\r\n";
    }
    return text;
}

// 2500.5 stands at characters 19 to 24, 0.0 at 31 to 33.
const std::string kWorkedLine = "100.0 > 101.0     2500.5      0.0";

}  // namespace

class ImportWizardTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void browseSetsUpTheDialogAndACancelKeepsTheLastName() {
        TestApp app;
        ReportFilePage& page = app.windows().show<ReportFilePage>();
        QCOMPARE(page.windowTitle(), QStringLiteral("Terramodel source file"));
        // A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel: the box stands at 72, 56
        // and measures 505 by 25 pixels.
        QCOMPARE(geometryTwips(child<QLineEdit>(page, "txtFile")),
                 (TwipsRect{1080, 840, 7575, 375}));
        // Three answers for three clicks, taken in order. The first cancel finds no earlier name
        // and leaves the box empty, the second click picks a.txt, and the last cancel puts a.txt
        // back over the text typed by hand.
        app.fileDialogs.cancel();
        app.fileDialogs.choose(QStringLiteral("/reports/a.txt"));
        app.fileDialogs.cancel();
        click(page, "cmdBrowse");
        QCOMPARE(child<QLineEdit>(page, "txtFile").text(), QString());
        click(page, "cmdBrowse");
        QCOMPARE(child<QLineEdit>(page, "txtFile").text(), QStringLiteral("/reports/a.txt"));
        child<QLineEdit>(page, "txtFile").setText(QStringLiteral("typed by hand"));
        click(page, "cmdBrowse");
        QCOMPARE(child<QLineEdit>(page, "txtFile").text(), QStringLiteral("/reports/a.txt"));
        const FileDialogRequest& request = app.fileDialogs.requests.back();
        QCOMPARE(request.filter, QStringLiteral("Files(*.txt)|*.txt"));
        QCOMPARE(request.defaultExt, QStringLiteral("txt"));
        QCOMPARE(request.title, QStringLiteral("Open File"));
        QCOMPARE(request.flags, 6144);
        QCOMPARE(request.initialDir, QString());
    }

    // A dialog that fails differs from one that is cancelled: it warns, and the typed text stays
    // in the box.
    void browseFailureWarnsAndLeavesThePath() {
        TestApp app;
        ReportFilePage& page = app.windows().show<ReportFilePage>();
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
        // A line is kept for its > alone, so the heading, the blank line and the total drop out
        // while the note stays, though it holds no numbers. Kept lines lose their outer spaces and
        // end in CR LF, even the last one, which came with a bare LF.
        ColumnEndsPage& content = loadReport(
            app, "Volume report\r\n\r\n   12.5 > 13.0   40.1  \r\nTotal 99\r\nnote > x\n");
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(content.reportText(), std::string("12.5 > 13.0   40.1\r\nnote > x\r\n"));
        QCOMPARE(content.windowTitle(), QStringLiteral("Tavmeli v:1.1.10 View Content => ") +
                                            app.pathInFolder(QStringLiteral("report.txt")));
        QVERIFY(content.isVisible());
        QVERIFY(!app.windows().find<ReportFilePage>()->isVisible());
        // The exact history shows one change to the hourglass and one back; a second load or a
        // pointer left busy would alter it.
        QCOMPARE(app.pointer.history, (std::vector<MousePointerShape>{MousePointerShape::Hourglass,
                                                                      MousePointerShape::Normal}));
        // All pages share place and size.
        QCOMPARE(content.geometry(), app.windows().find<ReportFilePage>()->geometry());
    }

    void anotherReportReplacesTextAndCaption() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& content = loadReport(app, "1 > 2\r\n");
        // Back returns to the first page without unloading this one, so the reference stays good
        // and the second Next must replace the text, not append to it.
        click(content, "cmdBack");
        ReportFilePage& browse = *app.windows().find<ReportFilePage>();
        QVERIFY(browse.isVisible());
        const QString other = app.pathInFolder(QStringLiteral("other.txt"));
        writeFile(other, "heading\r\n3 > 4\r\n");
        child<QLineEdit>(browse, "txtFile").setText(other);
        click(browse, "cmdNext");
        QCOMPARE(content.reportText(), std::string("3 > 4\r\n"));
        QCOMPARE(content.windowTitle(),
                 QStringLiteral("Tavmeli v:1.1.10 View Content => ") + other);
    }

    void aLongTextShowsAtOnceAndIsReadWhole() {
        TestApp app;
        writeSettings(app, 15, 27);
        const std::string text = longReportText(8000);
        ColumnEndsPage& content = app.windows().show<ColumnEndsPage>();
        // Left to the event loop, the fill ends with the whole text.
        content.setReportText(text);
        // With 8000 lines the call returns before the editor holds the whole text; the rest is
        // added from the event loop, which QTRY_VERIFY keeps running while it waits.
        QVERIFY(content.isFillingReport());
        QTRY_VERIFY(!content.isFillingReport());
        QCOMPARE(content.reportText(), text);
        // Read at once, the text is completed first; an earlier fill does not come back.
        content.setReportText(text);
        // The first fill is still under way when this longer text arrives, so two fills could mix
        // if the older one were not dropped.
        content.setReportText("x > y\r\n" + text);
        QCOMPARE(content.reportText(), "x > y\r\n" + text);
        QVERIFY(!content.isFillingReport());
        QTest::qWait(20);
        // 8000 lines and the added one make 8001 blocks, and the final line break opens an empty
        // one: 8002. Rows from a leftover fill would raise the count, and the wait above gives
        // them time to arrive.
        QCOMPARE(child<QPlainTextEdit>(content, "TextEdit").document()->blockCount(), 8002);
    }

    void anEditDuringTheFillActsOnTheWholeText() {
        TestApp app;
        writeSettings(app, 15, 27);
        const std::string text = longReportText(8000);
        ColumnEndsPage& content = app.windows().show<ColumnEndsPage>();
        content.setReportText(text);
        QVERIFY(content.isFillingReport());
        // Select all must reach the lines not yet filled in. If it took just the part on show,
        // Delete would leave the rest, and the wait afterwards would let it appear.
        QTest::keyClick(&child<QPlainTextEdit>(content, "TextEdit"), Qt::Key_A,
                        Qt::ControlModifier);
        QTest::keyClick(&child<QPlainTextEdit>(content, "TextEdit"), Qt::Key_Delete);
        QTest::qWait(20);
        QCOMPARE(content.reportText(), std::string());
    }

    void nextOnAnUnreadableFileStaysOnTheFirstPage_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << QString();
        QTest::newRow("missing file") << QStringLiteral("missing.txt");
        QTest::newRow("folder") << QStringLiteral(".");
    }
    void nextOnAnUnreadableFileStaysOnTheFirstPage() {
        QFETCH(QString, name);
        TestApp app;
        writeSettings(app, 15, 27);
        // The second page is created without being shown and given old text, so the test can tell
        // that a failed read empties it and does not leave the previous report behind.
        ColumnEndsPage& content = app.windows().instance<ColumnEndsPage>();
        content.setReportText("old\r\n");
        ReportFilePage& browse = app.windows().show<ReportFilePage>();
        // The empty name is passed as it is, because joined to the folder it would no longer be
        // empty.
        child<QLineEdit>(browse, "txtFile").setText(name.isEmpty() ? name : app.pathInFolder(name));
        click(browse, "cmdNext");
        QCOMPARE(app.messages.texts(),
                 QStringList{QStringLiteral("There is an error opening the file")});
        // The pointer must return to normal on the failure path too, not just after a good load.
        QCOMPARE(app.pointer.current(), MousePointerShape::Normal);
        QVERIFY(browse.isVisible());
        QVERIFY(!content.isVisible());
        QCOMPARE(content.reportText(), std::string());
        QCOMPARE(content.windowTitle(), QStringLiteral("Tavmeli v:1.1.10 View Content"));
    }

    // Loading a report hides the first page, so it is shown again before Cancel. Unloading it
    // leaves the second page open, unlike Cancel on the second page, which takes both.
    void cancelOnTheFirstPageUnloadsItAlone() {
        TestApp app;
        writeSettings(app, 15, 27);
        loadReport(app, "1 > 2\r\n");
        click(app.windows().show<ReportFilePage>(), "cmdCancel");
        QVERIFY(!app.windows().isOpen<ReportFilePage>());
        QVERIFY(app.windows().isOpen<ColumnEndsPage>());
    }

    // Halves round to the even number: 12.5 gives 12 and 13.5 gives 14. Trailing letters are
    // ignored and an empty box counts as 0. The page starts at 12, and in these rows the box is
    // rewritten when the column end moves away from 12 but keeps its text when the result is 12
    // again, as with 12.5 and 12abc. 80 is the highest value accepted.
    void numberBoxRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columnEnd");
        QTest::addColumn<QString>("shown");
        QTest::newRow("12.5") << QStringLiteral("12.5") << 12 << QStringLiteral("12.5");
        QTest::newRow("13.5") << QStringLiteral("13.5") << 14 << QStringLiteral("14");
        QTest::newRow("12abc") << QStringLiteral("12abc") << 12 << QStringLiteral("12abc");
        QTest::newRow("empty") << QString() << 0 << QStringLiteral("0");
        QTest::newRow("80") << QStringLiteral("80") << 80 << QStringLiteral("80");
    }
    void numberBoxRules() {
        QFETCH(QString, text);
        QFETCH(int, columnEnd);
        QFETCH(QString, shown);
        TestApp app;
        writeSettings(app, 12, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        // Filling the boxes from settings.ini while the page opens does not count as a change.
        QVERIFY(!page.columnSettingsChanged());
        columnBox(page, 1).setText(text);
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(app.state().columnEnds.columnEnd1, columnEnd);
        QCOMPARE(columnBar(page, 1).value(), columnEnd);
        QCOMPARE(columnBox(page, 1).text(), shown);
        QCOMPARE(columnMarker(page, 1).x(), page.characterBoundaryX(columnEnd));
        // The flag marks an accepted entry, not a different value: it is set even for 12.5, which
        // leaves the column end at 12.
        QVERIFY(page.columnSettingsChanged());
    }

    void outOfRangeNumbersAreRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // 80.4 would round to 80, yet it is refused, so the limit applies to the number as typed,
        // before rounding.
        QTest::newRow("80.4") << QStringLiteral("80.4")
                              << QStringLiteral("Value too big: max.= 80");
        QTest::newRow("81") << QStringLiteral("81") << QStringLiteral("Value too big: max.= 80");
        QTest::newRow("-3") << QStringLiteral("-3") << QStringLiteral("Value too small: min.= 0");
    }
    void outOfRangeNumbersAreRefused() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        TestApp app;
        writeSettings(app, 12, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        const int markerX = columnMarker(page, 2).x();
        columnBox(page, 2).setText(text);
        QCOMPARE(app.messages.texts(), QStringList{message});
        QCOMPARE(app.state().columnEnds.columnEnd2, 27);
        QCOMPARE(columnBar(page, 2).value(), 27);
        // The refused text stays in the box for the operator to correct, while the stored column
        // end, scroll bar and marker keep 27. Box and state therefore differ until a valid number
        // is typed.
        QCOMPARE(columnBox(page, 2).text(), text);
        QCOMPARE(columnMarker(page, 2).x(), markerX);
        QVERIFY(!page.columnSettingsChanged());
    }

    void typingIntoTheBoxFollowsEachKey() {
        TestApp app;
        writeSettings(app, 12, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        // Selecting the old 12 lets the first key replace it.
        columnBox(page, 1).selectAll();
        // The box is read after every key: 1, 13, 13. and 13.5. The text 13. has to stand as
        // typed; if it were rewritten to 13, the final 5 would make 135 and not 13.5, which rounds
        // to 14.
        QTest::keyClicks(&columnBox(page, 1), QStringLiteral("13.5"));
        QCOMPARE(columnBox(page, 1).text(), QStringLiteral("14"));
        QCOMPARE(app.state().columnEnds.columnEnd1, 14);
    }

    void scrollArrowMovesOneCharacterAndItsMarker() {
        TestApp app;
        writeSettings(app, 12, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        QScrollBar& bar = columnBar(page, 2);
        const int before = columnMarker(page, 2).x();
        // Three pixels from the right edge lies on the bar's forward arrow, and two from the left
        // edge, further down, on its back arrow. One click moves the column end by one, from 27 to
        // 28 and back.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));
        QCOMPARE(app.state().columnEnds.columnEnd2, 28);
        QCOMPARE(columnBox(page, 2).text(), QStringLiteral("28"));
        QCOMPARE(columnMarker(page, 2).x(), page.characterBoundaryX(28));
        QVERIFY(columnMarker(page, 2).x() > before);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(2, bar.height() / 2));
        QCOMPARE(app.state().columnEnds.columnEnd2, 27);
        QCOMPARE(columnMarker(page, 2).x(), before);
    }

    void markersStandAtTheCharacterBoundariesOfTheText() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        page.setReportText(kWorkedLine + "\r\n");
        // Caret positions depend on the final layout, so the window must be exposed before they
        // are measured.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QPlainTextEdit& reportView = child<QPlainTextEdit>(page, "TextEdit");
        for (int i = 1; i <= 2; ++i) {
            const int columnEnd = i == 1 ? 15 : 27;
            QTextCursor cursor(reportView.document());
            // Positions count from the start of the document and the tested text is its first
            // line, so position 15 is the caret after 15 characters. The line has 33, enough for
            // 27 as well.
            cursor.setPosition(columnEnd);
            const QRect caret = reportView.cursorRect(cursor);
            // The caret is given in viewport coordinates and the marker in page coordinates, so
            // the caret is mapped before the two are compared, with one pixel of tolerance.
            const int boundary = reportView.viewport()->mapTo(&page, caret.topLeft()).x();
            QVERIFY2(std::abs(columnMarker(page, i).x() - boundary) <= 1,
                     qPrintable(QStringLiteral("marker %1 at %2, boundary at %3")
                                    .arg(i)
                                    .arg(columnMarker(page, i).x())
                                    .arg(boundary)));
        }
        QCOMPARE(columnMarker(page, 1).palette().color(QPalette::Window), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(columnMarker(page, 2).palette().color(QPalette::Window), QColor(0x00, 0x00, 0xFF));
    }

    void hintShowsTheUsersSeparators_data() {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("hint");
        QTest::newRow("point") << "."
                               << ","
                               << "Data must be of the format= 1,234,567.89";
        QTest::newRow("comma") << ","
                               << "."
                               << "Data must be of the format= 1.234.567,89";
    }
    void hintShowsTheUsersSeparators() {
        QFETCH(QString, decimal);
        QFETCH(QString, thousands);
        QFETCH(QString, hint);
        TestApp app;
        writeSettings(app, 15, 27);
        // The separators are set before the page exists, because instance creates it here and the
        // hint is read straight away.
        app.locale.format = {decimal.toStdString(), thousands.toStdString()};
        QCOMPARE(
            child<QLabel>(app.windows().instance<ColumnEndsPage>(), "LabelFraConRegionsettings")
                .text(),
            hint);
    }

    void saveButtonWritesAllTwelveLinesAndTheQuestionStays() {
        TestApp app;
        writeSettings(app, 15, 27);
        // Calibration is set in the shared state and not in the file, so the saved file shows that
        // the button writes it along with the column ends and does not drop it.
        app.state().calibration = {120, 0, 45, 30};
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        columnBox(page, 1).setText(QStringLiteral("40"));
        columnBox(page, 2).setText(QStringLiteral("60"));
        click(page, "ComSaveSettings");
        const std::string expected = formatSettings({40, 60}, {120, 0, 45, 30});
        QCOMPARE(readFile(app.pathInFolder(QStringLiteral("settings.ini"))), expected);
        // Saving does not clear the flag, so closing still asks. The answer has to be queued
        // before close, which puts the question during the call.
        QVERIFY(page.columnSettingsChanged());
        app.messages.answers = {MessageAnswer::No};
        app.windows().close(page);
        QCOMPARE(app.messages.texts(), QStringList{kSaveQuestion});
        QCOMPARE(app.messages.shown[0].buttons, MessageButtons::YesNo);
    }

    void unloadAsksOnlyAfterAChange_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        // No question is asked in this row, so its 0 is a filler and not an answer.
        QTest::newRow("unchanged") << false << 0 << "15";
        QTest::newRow("changed, yes") << true << int(MessageAnswer::Yes) << "33";
        QTest::newRow("changed, no") << true << int(MessageAnswer::No) << "15";
    }
    void unloadAsksOnlyAfterAChange() {
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(QString, stored);
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        if (change) {
            columnBox(page, 1).setText(QStringLiteral("33"));
        }
        app.messages.answers = {static_cast<MessageAnswer>(answer)};
        // The first page is created unseen, so Cancel has one to unload and the check below means
        // something.
        app.windows().instance<ReportFilePage>();
        click(page, "cmdCancel");
        QCOMPARE(app.messages.texts(), change ? QStringList{kSaveQuestion} : QStringList{});
        QVERIFY(!app.windows().isOpen<ColumnEndsPage>());
        QVERIFY(!app.windows().isOpen<ReportFilePage>());
        const std::string file = readFile(app.pathInFolder(QStringLiteral("settings.ini")));
        // The first assignment in settings.ini is the end of column 1, the value this test changes
        // to 33.
        QCOMPARE(readSettings(file).assignments.front().value, stored.toShort());
    }

    void tableIsCutFromTheTextAsTheOperatorLeftIt() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& content = loadReport(app, "ignored\r\n");
        content.setReportText(kWorkedLine + "\r\n");
        click(content, "cmdNext");
        DepthSlicesPage& table = *app.windows().find<DepthSlicesPage>();
        QVERIFY(table.isVisible());
        QCOMPARE(table.windowTitle(), QStringLiteral("Dialog Caption"));
        // The reference is taken once and still shows the new table after Back and Next, so the
        // page refills the same grid.
        const TextGrid& grid = child<FlexGrid>(table, "GridData").table();
        // With ends 15 and 27, characters 1 to 15 hold the two depths, 16 to 27 the cut volume and
        // the rest the fill volume, each trimmed. One report line gives two rows: the closing row
        // carries the last end depth, 101.0, as its initial depth.
        QCOMPARE(rowsOf(grid), (std::vector<std::vector<std::string>>{
                                   {"Initial Depth", "End Depth", "Cut Volume", "Fill Volume"},
                                   {"100.0", "101.0", "2500.5", "0.0"},
                                   {"101.0", "", "", ""}}));
        QCOMPARE(grid.fixedRows(), 1);
        QCOMPARE(grid.fixedCols(), 0);
        // The four columns share the grid's width less 480 twips equally, rounded half to even.
        QCOMPARE(grid.colWidth(3),
                 static_cast<int>(
                     roundHalfEven((child<FlexGrid>(table, "GridData").widthTwips() - 480) / 4.0)));
        // The width in twips comes from whole pixels and so varies with the screen's resolution;
        // the fixed number is checked at 96 dpi alone.
        if (child<FlexGrid>(table, "GridData").logicalDpiX() == 96) {
            QCOMPARE(grid.colWidth(0), 2029);
        }
        // Back, move a column end, Next again: the table is cut anew.
        click(table, "cmdBack");
        // 2500.5 stands at 19 to 24, so an end at 22 splits it: 2500 stays in the cut volume and
        // .5 moves to the fill volume, with the spaces before 0.0 kept.
        columnBox(content, 2).setText(QStringLiteral("22"));
        click(content, "cmdNext");
        QCOMPARE(grid.textMatrix(1, 2), std::string("2500"));
        QCOMPARE(grid.textMatrix(1, 3), std::string(".5      0.0"));
    }

    void tableRefusesColumnsItCannotCut_data() {
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<QString>("message");
        const QString order = QStringLiteral("Value cols NOK : Column 1 is bigger then Column 2 !");
        QTest::newRow("bigger") << 30 << 27 << order;
        QTest::newRow("equal") << 27 << 27 << order;
        // The first four characters are 100. with no space among them, so the depths cannot be
        // told apart. Ends in the right order get this shorter message.
        QTest::newRow("no space") << 4 << 27 << QStringLiteral("Value cols NOK !");
    }
    void tableRefusesColumnsItCannotCut() {
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(QString, message);
        TestApp app;
        writeSettings(app, static_cast<std::int16_t>(c1), static_cast<std::int16_t>(c2));
        ColumnEndsPage& content = loadReport(app, kWorkedLine + "\r\n");
        click(content, "cmdNext");
        QCOMPARE(app.messages.texts(), QStringList{message});
        DepthSlicesPage& table = *app.windows().find<DepthSlicesPage>();
        QVERIFY(table.isVisible());
        // The page opens even when the cut is refused, but with the heading row alone, and no
        // depth slices are left in the shared state.
        QCOMPARE(child<FlexGrid>(table, "GridData").table().rows(), 1);
        QVERIFY(app.state().depthSlices.empty());
    }

    void tableCancelUnloadsAllThreePages() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& content = loadReport(app, kWorkedLine + "\r\n");
        // Moving an end from 15 to 16 makes the second page ask on unload, although Cancel is
        // clicked on the third.
        columnBox(content, 1).setText(QStringLiteral("16"));
        click(content, "cmdNext");
        app.messages.answers = {MessageAnswer::No};
        click(*app.windows().find<DepthSlicesPage>(), "cmdCancel");
        QCOMPARE(app.messages.texts(), QStringList{kSaveQuestion});
        QVERIFY(!app.windows().isOpen<DepthSlicesPage>());
        QVERIFY(!app.windows().isOpen<ColumnEndsPage>());
        QVERIFY(!app.windows().isOpen<ReportFilePage>());
        // The slices live in the shared state and outlast the pages: one for the report line and
        // one closing row.
        QCOMPARE(app.state().depthSlices.size(), std::size_t{2});
    }

    void nextWritesTheCurveIntoTheMainWindow() {
        TestApp app;
        writeSettings(app, 15, 27);
        app.locale.format = NumberSeparators::point();
        MainWindow& main = app.windows().show<MainWindow>();
        TextGrid& curve = child<FlexGrid>(main, "GridFraTESCalc").table();
        // Six old rows are more than the new curve needs, so any that were not cleared would show
        // in the comparison. The tab parts the two cells.
        for (int r = 0; r < 6; ++r) {
            curve.addItem("9\t9");
        }
        // Disabled beforehand, so that the import itself has to enable it.
        child<QPushButton>(main, "cmdGetVolume").setEnabled(false);
        click(app.windows().show<ReportFilePage>(), "cmdCancel");
        child<QAction>(main, "mnuDownloadTerramodel").trigger();
        // The sum grows by 100.24, 0.00 and 50, and is shown with one decimal: 100.2, 100.2 and
        // 150.2. In the second line the cut volume of 0.00 counts and the fill of 512.3 does not;
        // in the third the cut is blank and the fill of 50 is taken. Three slices give four
        // points, the first depth starting at 0.0. The heading and total have no > and are left
        // out.
        ColumnEndsPage& content = loadReport(app,
                                             "Report\r\n"
                                             "1.0  > 2.0        100.24\r\n"
                                             "2.0  > 3.0        0.00        512.3\r\n"
                                             "3.0  > 4.0                    50\r\n"
                                             "Total   650.54\r\n");
        click(content, "cmdNext");
        click(*app.windows().find<DepthSlicesPage>(), "cmdNext");
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(rowsOf(curve),
                 (std::vector<std::vector<std::string>>{{"Water Depth", "Cummulative Volume"},
                                                        {"1.0", "0.0"},
                                                        {"2.0", "100.2"},
                                                        {"3.0", "100.2"},
                                                        {"4.0", "150.2"}}));
        QCOMPARE(app.state().curveChartData.volumes.back(), std::string("150.2"));
        QCOMPARE(app.state().curveChartData.elevations.front(), std::string("1.0"));
        QVERIFY(main.isWorkPanelShown());
        QVERIFY(child<QPushButton>(main, "cmdGetVolume").isEnabled());
        QVERIFY(child<QLineEdit>(main, "txtElevUser").isEnabled());
        QVERIFY(child<QLineEdit>(main, "txtVolume").isEnabled());
        for (QWidget* page : {static_cast<QWidget*>(app.windows().find<DepthSlicesPage>()),
                              static_cast<QWidget*>(app.windows().find<ColumnEndsPage>()),
                              static_cast<QWidget*>(app.windows().find<ReportFilePage>())}) {
            // The pages are hidden but not unloaded, so find still returns them.
            QVERIFY(page && !page->isVisible());
        }
    }

    void aCommaLocaleWritesItsOwnDecimalSign() {
        TestApp app;
        writeSettings(app, 15, 27);
        app.locale.format = NumberSeparators::comma();
        MainWindow& main = app.windows().show<MainWindow>();
        ColumnEndsPage& content = loadReport(app,
                                             "1,0  > 2,0        100,24\r\n"
                                             "2,0  > 3,0        200,5\r\n");
        click(content, "cmdNext");
        click(*app.windows().find<DepthSlicesPage>(), "cmdNext");
        QVERIFY(app.messages.shown.empty());
        const TextGrid& curve = child<FlexGrid>(main, "GridFraTESCalc").table();
        // Row 0 holds the headings and row 1 the starting depth with no volume, so the first
        // slice's sum is in row 2. Row 3 adds 200,5 to 100,24 and shows 300,74 as 300,7.
        QCOMPARE(curve.textMatrix(2, 1), std::string("100,2"));
        QCOMPARE(curve.textMatrix(3, 1), std::string("300,7"));
    }

    void nextWithoutValidDataReportsAndKeepsThePages() {
        TestApp app;
        writeSettings(app, 15, 27);
        app.locale.format = NumberSeparators::point();
        MainWindow& main = app.windows().show<MainWindow>();
        TextGrid& curve = child<FlexGrid>(main, "GridFraTESCalc").table();
        curve.addItem("5\t50");
        // Taken before the import, so the comparison covers the heading row as well as the added
        // point.
        const auto earlier = rowsOf(curve);
        ColumnEndsPage& content = loadReport(app,
                                             "1.0  > 2.0        100\r\n"
                                             "2.0  > 3.0        abc\r\n");
        click(content, "cmdNext");
        DepthSlicesPage& table = *app.windows().find<DepthSlicesPage>();
        click(table, "cmdNext");
        QCOMPARE(app.messages.texts(), QStringList{QStringLiteral("No valid data in Grid!")});
        QVERIFY(table.isVisible());
        // The second page stays visible behind the third, so the operator can go back and correct
        // the text.
        QVERIFY(content.isVisible());
        // The main grid keeps the curve its chart still shows.
        QCOMPARE(rowsOf(curve), earlier);
        // One bad volume refuses the whole import: the good first line reaches neither the grid
        // nor the chart data, which stays unset.
        QVERIFY(!app.state().curveChartData.dimensioned);
    }
};

}  // namespace tavmeli

// Widgets need a QApplication, which this macro creates before running the tests. The .moc include
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tavmeli::ImportWizardTest)
#include "ImportWizardTest.moc"
