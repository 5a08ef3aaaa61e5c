// The column end page: the report box, the number boxes, scroll bars and markers, the number
// format hint and the settings it saves.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QtTest>

#include "../ImportSteps.h"
#include "ImportPages.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "import/KeptLinesText.h"
#include "settings/SettingsFormat.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {

using testing::TestApp;

// Drives the column end page as an operator would, with keys, clicks and text put in its boxes,
// and checks that the number box, scroll bar, marker and stored setting of a column end agree.
// Each test builds its own TestApp, so settings, messages and the settings file do not carry over
// to the next. The settings are written first and the page is asked for afterwards, so that it
// starts from known column ends. An answer to the save question is queued before the step that
// raises the question. A slot ending in _data gives the rows for the slot of the same name.
class ColumnEndsPageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The whole text is in the box as soon as it is set; a later text replaces it whole.
    void aLongTextIsSetAtOnceAndReadWhole() {
        TestApp app;
        writeSettings(app, 15, 27);
        const std::string text = longReportText(8000);
        ColumnEndsPage& content = app.windows().show<ColumnEndsPage>();
        content.setReportText(text);
        QCOMPARE(content.reportText(), text);
        content.setReportText("x > y\r\n" + text);
        QCOMPARE(content.reportText(), "x > y\r\n" + text);
        // Two more than the 8000 asked for; one of them is the line put in front.
        QCOMPARE(content.reportLines().lineCount(), std::size_t{8002});
    }

    // What the operator types, deletes, splits, pastes and undoes is what page 3 reads.
    void editsInTheBoxAreWhatTheSlicingReads() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& content = app.windows().show<ColumnEndsPage>();
        const std::string text = longReportText(3);
        content.setReportText(text);
        QWidget& box = child<QWidget>(content, "TextEdit");
        QCOMPARE(box.accessibleName(), QStringLiteral("Report data lines"));
        box.setFocus();
        // The caret starts at the beginning of the text, so End stops at the end of the first line
        // and the next keys change that line alone.
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, "7");
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, kWorkedLine.c_str());
        // The pasted line ends in a bare line feed. It is expected back with "\r\n" like the rest,
        // so the box gives one kind of line end whatever came in.
        QGuiApplication::clipboard()->setText(QStringLiteral("1 > 2  3\n"));
        QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        std::string edited = text;
        const std::size_t firstEnd = text.find("\r\n");
        edited.replace(firstEnd - 1, 1, "7\r\n" + kWorkedLine);
        QCOMPARE(content.reportText(), "1 > 2  3\r\n" + edited);
        // The line count changed, so the report's line numbers no longer apply.
        QVERIFY(!content.reportLineOf(0).has_value());
        // One undo takes back the whole paste and leaves the typed edits in place.
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(content.reportText(), edited);
        // Enter in the box breaks the line rather than pressing Next.
        QVERIFY(!app.windows().isOpen<DepthSlicesPage>());
    }

    // A line of a mebibyte without a blank is in the box whole: it is shown cut at the box's
    // edge, read back whole, and an edit at its start keeps the rest behind it.
    void aVeryLongLineIsShownCutAndReadWhole() {
        TestApp app;
        writeSettings(app, 15, 27);
        std::string longLine(1024 * 1024 + 3, 'x');
        // Three characters replace three, so the line keeps its length of 1,048,579 while starting
        // with a ">" between two numbers.
        longLine.replace(0, 3, "1>2");
        const std::string before = longReportText(3000);
        std::string text = before;
        text.append(longLine).append("\r\n").append(kWorkedLine).append("\r\n");
        ColumnEndsPage& content = app.windows().show<ColumnEndsPage>();
        content.setReportText(text);
        QCOMPARE(content.reportText(), text);
        QWidget& box = child<QWidget>(content, "TextEdit");
        QAccessibleTextInterface* read =
            QAccessible::queryAccessibleInterface(&box)->textInterface();
        int start = 0;
        int end = 0;
        const auto lines = std::count(before.begin(), before.end(), '\n');
        // The accessible text counts a line break as one character, but the report has two bytes
        // for it, so one is taken off per line. For "ab\r\ncd\r\n" that is 8 bytes less 2 breaks,
        // and the next line starts at 6.
        const int lineStart = static_cast<int>(before.size() - static_cast<std::size_t>(lines));
        QCOMPARE(read->textAtOffset(lineStart, QAccessible::LineBoundary, &start, &end),
                 QString::fromStdString(longLine));

        // The operator goes to the start of the long line and types there.
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        // Ctrl+End stands on the empty line after the last break. The first Up reaches the short
        // line and the second the long one, which works because the long line takes a single row;
        // if it wrapped, Up would stop in one of its later rows.
        QTest::keyClick(&box, Qt::Key_Up, {});
        QTest::keyClick(&box, Qt::Key_Up, {});
        QTest::keyClick(&box, Qt::Key_Home, {});
        QTest::keyClicks(&box, "9");
        std::string edited = text;
        // The long line begins right after the text before it, so the size of that text in bytes
        // is where the 9 must appear.
        edited.insert(before.size(), 1, '9');
        QCOMPARE(content.reportText(), edited);
    }

    // Halves go to the even number: 12.5 gives 12 and 13.5 gives 14. The test starts from 12, so
    // "12.5" and "12abc" leave the number as it was and the typed text stays, while "13.5" and the
    // empty text change it and the box then shows the new number.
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
        // Filling the boxes from the settings while the page loads must not count as a change, or
        // the save question would come up on an untouched page.
        QVERIFY(!page.columnSettingsChanged());
        columnBox(page, 1).setText(text);
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(app.settings().columnEnds.columnEnd1, columnEnd);
        QCOMPARE(columnBar(page, 1).value(), columnEnd);
        QCOMPARE(columnBox(page, 1).text(), shown);
        QCOMPARE(columnMarker(page, 1).x(), page.characterBoundaryX(columnEnd));
        // Holds for the rows that read as 12 too: new text in the box marks the settings as
        // changed even when the number stays the same.
        QVERIFY(page.columnSettingsChanged());
    }

    void outOfRangeNumbersAreRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // 80.4 would round to 80, which is allowed, yet it is refused: the limit applies to the
        // number before rounding.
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
        // Taken before the text is set, to show afterwards that a refused number does not move the
        // marker.
        const int markerX = columnMarker(page, 2).x();
        columnBox(page, 2).setText(text);
        QCOMPARE(app.messages.texts(), QStringList{message});
        QCOMPARE(app.settings().columnEnds.columnEnd2, 27);
        QCOMPARE(columnBar(page, 2).value(), 27);
        // The refused text stays in the box for the operator to correct, so box and setting differ
        // here, unlike after an accepted number.
        QCOMPARE(columnBox(page, 2).text(), text);
        QCOMPARE(columnMarker(page, 2).x(), markerX);
        QVERIFY(!page.columnSettingsChanged());
    }

    void typingIntoTheBoxFollowsEachKey() {
        TestApp app;
        writeSettings(app, 12, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        // With the old text selected, the first key replaces it; otherwise the digits would be
        // added to the 12 already there.
        columnBox(page, 1).selectAll();
        // The keys give 1, 13, 13 again for "13." and then 13.5, which becomes 14. The text "13."
        // has to survive its key: were it rewritten as "13", the 5 would make 135 and be refused
        // as too big.
        QTest::keyClicks(&columnBox(page, 1), QStringLiteral("13.5"));
        QCOMPARE(columnBox(page, 1).text(), QStringLiteral("14"));
        QCOMPARE(app.settings().columnEnds.columnEnd1, 14);
    }

    void scrollArrowMovesOneCharacterAndItsMarker() {
        TestApp app;
        writeSettings(app, 12, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        QScrollBar& bar = columnBar(page, 2);
        const int before = columnMarker(page, 2).x();
        // Three pixels in from the right edge lies on the bar's right arrow, and the click at x =
        // 2 further down lies on the left one. Each click is one step of one character.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));
        QCOMPARE(app.settings().columnEnds.columnEnd2, 28);
        QCOMPARE(columnBox(page, 2).text(), QStringLiteral("28"));
        QCOMPARE(columnMarker(page, 2).x(), page.characterBoundaryX(28));
        QVERIFY(columnMarker(page, 2).x() > before);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(2, bar.height() / 2));
        QCOMPARE(app.settings().columnEnds.columnEnd2, 27);
        QCOMPARE(columnMarker(page, 2).x(), before);
    }

    // Each marker stands at the boundary after its column end's characters on every line: a
    // click just right of it puts the caret there, and a typed character lands at that column.
    void markersStandAtTheCharacterBoundariesOfTheText() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        page.setReportText(kWorkedLine + "\r\n" + kWorkedLine + "\r\n");
        // The clicks below go by pixel positions, so the window has to be laid out and on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&page, 60000));
        auto& box = child<QAbstractScrollArea>(page, "TextEdit");
        for (int i = 1; i <= 2; ++i) {
            const int columnEnd = i == 1 ? 15 : 27;
            const QFrame& marker = columnMarker(page, i);
            QCOMPARE(marker.x(), page.characterBoundaryX(columnEnd));
            for (int line = 0; line < 2; ++line) {
                // The marker's x is in page coordinates and the click needs those of the viewport.
                // Two pixels right of the boundary is still nearer to it than to the next one, so
                // the caret lands on the boundary itself. The mapped y is not used.
                const QPoint rowOfLine = box.viewport()->mapFrom(&page, QPoint(marker.x() + 2, 0));
                // The line spacing picks the row, and the fixed pixels keep the click inside the
                // row rather than on its upper edge.
                const int y = 4 + box.fontMetrics().lineSpacing() * line + 2;
                // Sets the text afresh on each pass, since the "|" typed in the pass before would
                // still be in it.
                page.setReportText(kWorkedLine + "\r\n" + kWorkedLine + "\r\n");
                QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(rowOfLine.x(), y));
                QTest::keyClicks(&box, "|");
                std::string expected = kWorkedLine + "\r\n" + kWorkedLine + "\r\n";
                // Each earlier line takes its length plus 2 for "\r\n". For marker 2 on the second
                // line the place is the line's length + 2 + 27.
                expected.insert(static_cast<std::size_t>(line) * (kWorkedLine.size() + 2) +
                                    static_cast<std::size_t>(columnEnd),
                                1, '|');
                QCOMPARE(page.reportText(), expected);
            }
        }
        QCOMPARE(columnMarker(page, 1).palette().color(QPalette::Window), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(columnMarker(page, 2).palette().color(QPalette::Window), QColor(0x00, 0x00, 0xFF));
    }

    void tabMovesOnFromTheBox() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        page.setReportText(kWorkedLine + "\r\n");
        QWidget& box = child<QWidget>(page, "TextEdit");
        box.setFocus();
        // Confirms that the box had the focus, so that the check after Tab proves a move. The
        // page's own focusWidget is asked, which does not depend on the window being active.
        QCOMPARE(page.focusWidget(), &box);
        QTest::keyClick(&box, Qt::Key_Tab);
        QVERIFY(page.focusWidget() != &box);
        // Tab must not enter a character either: the slices are cut by character position, and an
        // added one would shift all that follows on its line.
        QCOMPARE(page.reportText(), kWorkedLine + "\r\n");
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
        // The separators are in place before the test first asks for the page, whose label is read
        // without showing the window.
        app.locale.format = {decimal.toStdString(), thousands.toStdString()};
        QCOMPARE(
            child<QLabel>(app.windows().instance<ColumnEndsPage>(), "LabelFraConRegionsettings")
                .text(),
            hint);
    }

    void saveButtonWritesAllTwelveLinesAndTheQuestionStays() {
        TestApp app;
        writeSettings(app, 15, 27);
        // Values the page does not edit, set to show that saving writes them out along with the
        // column ends.
        app.settings().calibration = {120, 0, 45, 30};
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        // For a moment column end 1 is 40 while column end 2 is still 27. No message is expected
        // for that, so the page accepts the boxes in any order; the order of the columns is
        // refused later, on the slice page.
        columnBox(page, 1).setText(QStringLiteral("40"));
        columnBox(page, 2).setText(QStringLiteral("60"));
        click(page, "ComSaveSettings");
        const std::string expected = formatSettings({40, 60}, {120, 0, 45, 30});
        QCOMPARE(readFile(app.pathInFolder(QStringLiteral("settings.ini"))), expected);
        // Saving does not clear the changed state, which is why closing the page still asks below.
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
        // No question is expected in this row, so its 0 merely fills the column.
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
        // Opens the import as well, so that Cancel on this page can be seen to close the report
        // file page too.
        testing::importOf(app).open();
        click(page, "cmdCancel");
        QCOMPARE(app.messages.texts(), change ? QStringList{kSaveQuestion} : QStringList{});
        QVERIFY(!app.windows().isOpen<ColumnEndsPage>());
        QVERIFY(!app.windows().isOpen<ReportFilePage>());
        const std::string file = readFile(app.pathInFolder(QStringLiteral("settings.ini")));
        // Read from the file rather than from the settings in memory: column end 1 is the first
        // assignment there, and 33 may reach it only through Yes.
        QCOMPARE(readSettings(file).assignments.front().value, stored.toShort());
    }
};

}  // namespace tavmeli

// Supplies main and the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tavmeli::ColumnEndsPageTest)
#include "ColumnEndsPageTest.moc"
