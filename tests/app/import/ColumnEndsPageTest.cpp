// The column end page: the report box's fill, the number boxes, scroll bars and markers, the
// number format hint and the settings it saves.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

#include "ImportPages.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/ReportFilePage.h"
#include "settings/SettingsFormat.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {

using testing::TestApp;

class ColumnEndsPageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aLongTextShowsAtOnceAndIsReadWhole() {
        TestApp app;
        writeSettings(app, 15, 27);
        const std::string text = longReportText(8000);
        ColumnEndsPage& content = app.windows().show<ColumnEndsPage>();
        // Left to the event loop, the fill ends with the whole text.
        content.setReportText(text);
        QVERIFY(content.isFillingReport());
        QTRY_VERIFY(!content.isFillingReport());
        QCOMPARE(content.reportText(), text);
        // Read at once, the text is completed first; an earlier fill does not come back.
        content.setReportText(text);
        content.setReportText("x > y\r\n" + text);
        QCOMPARE(content.reportText(), "x > y\r\n" + text);
        QVERIFY(!content.isFillingReport());
        QTest::qWait(20);
        QCOMPARE(child<QPlainTextEdit>(content, "TextEdit").document()->blockCount(), 8002);
    }

    void anEditDuringTheFillActsOnTheWholeText() {
        TestApp app;
        writeSettings(app, 15, 27);
        const std::string text = longReportText(8000);
        ColumnEndsPage& content = app.windows().show<ColumnEndsPage>();
        content.setReportText(text);
        QVERIFY(content.isFillingReport());
        QTest::keyClick(&child<QPlainTextEdit>(content, "TextEdit"), Qt::Key_A,
                        Qt::ControlModifier);
        QTest::keyClick(&child<QPlainTextEdit>(content, "TextEdit"), Qt::Key_Delete);
        QTest::qWait(20);
        QCOMPARE(content.reportText(), std::string());
    }

    // A line of a mebibyte without a blank is shown cut, with the mark, while the text read back
    // holds it whole, with an edit of its shown part; a long line among many does the same.
    void aVeryLongLineIsShownCutAndReadWhole() {
        TestApp app;
        writeSettings(app, 15, 27);
        std::string longLine(1024 * 1024 + 3, 'x');
        longLine.replace(0, 3, "1>2");
        const std::string before = longReportText(3000);
        std::string text = before;
        text.append(longLine).append("\r\n").append(kWorkedLine).append("\r\n");
        ColumnEndsPage& content = app.windows().show<ColumnEndsPage>();
        content.setReportText(text);
        QTRY_VERIFY(!content.isFillingReport());
        const QPlainTextEdit& view = child<QPlainTextEdit>(content, "TextEdit");
        const QTextBlock shown = view.document()->findBlockByNumber(3000);
        const QString mark = QStringLiteral(" \u2026 [line cut here: %1 more characters not shown]")
                                 .arg(longLine.size() - 1000);
        QCOMPARE(shown.text(), QString::fromStdString(longLine.substr(0, 1000)) + mark);
        QCOMPARE(view.document()->findBlockByNumber(3001).text(),
                 QString::fromStdString(kWorkedLine));
        QCOMPARE(content.reportText(), text);

        // The operator types at the start of the cut line: the rest stays behind the edit.
        QTextCursor cursor(shown);
        child<QPlainTextEdit>(content, "TextEdit").setTextCursor(cursor);
        QTest::keyClicks(&child<QPlainTextEdit>(content, "TextEdit"), "9");
        std::string edited = text;
        edited.insert(before.size(), 1, '9');
        QCOMPARE(content.reportText(), edited);
    }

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
        QVERIFY(!page.columnSettingsChanged());
        columnBox(page, 1).setText(text);
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(app.settings().columnEnds.columnEnd1, columnEnd);
        QCOMPARE(columnBar(page, 1).value(), columnEnd);
        QCOMPARE(columnBox(page, 1).text(), shown);
        QCOMPARE(columnMarker(page, 1).x(), page.characterBoundaryX(columnEnd));
        QVERIFY(page.columnSettingsChanged());
    }

    void outOfRangeNumbersAreRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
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
        QCOMPARE(app.settings().columnEnds.columnEnd2, 27);
        QCOMPARE(columnBar(page, 2).value(), 27);
        QCOMPARE(columnBox(page, 2).text(), text);
        QCOMPARE(columnMarker(page, 2).x(), markerX);
        QVERIFY(!page.columnSettingsChanged());
    }

    void typingIntoTheBoxFollowsEachKey() {
        TestApp app;
        writeSettings(app, 12, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        columnBox(page, 1).selectAll();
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
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));
        QCOMPARE(app.settings().columnEnds.columnEnd2, 28);
        QCOMPARE(columnBox(page, 2).text(), QStringLiteral("28"));
        QCOMPARE(columnMarker(page, 2).x(), page.characterBoundaryX(28));
        QVERIFY(columnMarker(page, 2).x() > before);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(2, bar.height() / 2));
        QCOMPARE(app.settings().columnEnds.columnEnd2, 27);
        QCOMPARE(columnMarker(page, 2).x(), before);
    }

    void markersStandAtTheCharacterBoundariesOfTheText() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        page.setReportText(kWorkedLine + "\r\n");
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QPlainTextEdit& reportView = child<QPlainTextEdit>(page, "TextEdit");
        for (int i = 1; i <= 2; ++i) {
            const int columnEnd = i == 1 ? 15 : 27;
            QTextCursor cursor(reportView.document());
            cursor.setPosition(columnEnd);
            const QRect caret = reportView.cursorRect(cursor);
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
        app.locale.format = {decimal.toStdString(), thousands.toStdString()};
        QCOMPARE(
            child<QLabel>(app.windows().instance<ColumnEndsPage>(), "LabelFraConRegionsettings")
                .text(),
            hint);
    }

    void saveButtonWritesAllTwelveLinesAndTheQuestionStays() {
        TestApp app;
        writeSettings(app, 15, 27);
        app.settings().calibration = {120, 0, 45, 30};
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        columnBox(page, 1).setText(QStringLiteral("40"));
        columnBox(page, 2).setText(QStringLiteral("60"));
        click(page, "ComSaveSettings");
        const std::string expected = formatSettings({40, 60}, {120, 0, 45, 30});
        QCOMPARE(readFile(app.pathInFolder(QStringLiteral("settings.ini"))), expected);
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
        app.windows().instance<ReportFilePage>();
        click(page, "cmdCancel");
        QCOMPARE(app.messages.texts(), change ? QStringList{kSaveQuestion} : QStringList{});
        QVERIFY(!app.windows().isOpen<ColumnEndsPage>());
        QVERIFY(!app.windows().isOpen<ReportFilePage>());
        const std::string file = readFile(app.pathInFolder(QStringLiteral("settings.ini")));
        QCOMPARE(readSettings(file).assignments.front().value, stored.toShort());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::ColumnEndsPageTest)
#include "ColumnEndsPageTest.moc"
