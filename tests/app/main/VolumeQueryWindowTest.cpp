/*
 * Exercises volume queries in the main window by driving its widgets as a user would: a curve file
 * is written and opened through the menu, a level is typed, and the result box, the messages and
 * the two marker bars are read back. The test functions share one application object, which is
 * rebuilt around each of them, and a pair of helpers that open a curve and submit a level. A curve
 * has to be open before a level is asked. Most refusals are set up with a result or bars already
 * showing, so that their removal can be observed.
 */
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "../WaitForWork.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {

class VolumeQueryWindowTest : public QObject {
    Q_OBJECT
  private:
    // The main window with a curve opened through File › Open.
    MainWindow& windowWithCurve(const QByteArray& bytes, const NumberSeparators& format) {
        // The separators are set before the window is shown and the curve is opened, so the file
        // and the typed levels are read under the same setting.
        m_app->locale.format = format;
        MainWindow& window = m_app->windows().show<MainWindow>();
        const QString path = m_app->pathInFolder(QStringLiteral("curve.acv"));
        QFile file(path);
        // A plain if stands here because QVERIFY returns without a value on failure, which a
        // function returning a reference cannot do.
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
        }
        // Closing flushes the buffered bytes to disk before the window reads the same path.
        file.close();
        m_app->fileDialogs.choose(path);
        child<QAction>(window, "mnuFileOpen").trigger();
        // Waiting before the return lets callers ask for a level at once, with the curve already
        // loaded.
        testing::waitForWork(*m_app);
        return window;
    }

    // Types the level and presses Get Volume, or Enter in the level box.
    static void ask(MainWindow& window, const QString& level, bool byEnter = false) {
        // keyClicks adds to the text already in the box, so a second query would be joined to the
        // first without this. An empty level types nothing and leaves the box empty.
        child<QLineEdit>(window, "txtElevUser").clear();
        QTest::keyClicks(&child<QLineEdit>(window, "txtElevUser"), level);
        if (byEnter) {
            QTest::keyClick(&child<QLineEdit>(window, "txtElevUser"), Qt::Key_Return);
        } else {
            QTest::mouseClick(&child<QPushButton>(window, "cmdGetVolume"), Qt::LeftButton);
        }
    }

    // Shows both bars by hand, so that finding them hidden afterwards proves the refusal hid them
    // and not that they had never been shown.
    static void showBars(MainWindow& window) {
        child<QFrame>(window, "FrameGraphRTLx").show();
        child<QFrame>(window, "FrameGraphRTLy").show();
    }

    // The two segments have different slopes, 10 and 20 volume units per unit of elevation, so
    // using the wrong segment gives a wrong answer: level 25 gives 100 + 5 * 20 = 200, while
    // extending the first segment would give 150.
    static constexpr const char* kCurve = "10,0,\r\n20,100,\r\n30,300,\r\n";

  private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and each data row, so messages,
    // locale and open curves do not carry over from one row to the next.
    void init() { m_app = std::make_unique<testing::TestApp>(); }
    void cleanup() { m_app.reset(); }

    void getVolumeShowsTheInterpolatedVolume_data() {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("volume");
        QTest::newRow("between rows") << false << "25"
                                      << "200.000";
        QTest::newRow("on a row") << false << "20"
                                  << "100.000";
        QTest::newRow("top") << false << "30"
                             << "300.000";
        // 2.34567 / 10 * 100 = 23.4567, which is shown with three decimals as 23.457.
        QTest::newRow("rounded") << false << "12.34567"
                                 << "23.457";
        QTest::newRow("decimal comma") << true << "12,34567"
                                       << "23,457";
    }
    void getVolumeShowsTheInterpolatedVolume() {
        QFETCH(bool, comma);
        QFETCH(QString, level);
        QFETCH(QString, volume);
        MainWindow& window =
            windowWithCurve(kCurve, comma ? NumberSeparators::comma() : NumberSeparators::point());
        for (bool byEnter : {false, true}) {
            ask(window, level, byEnter);
            QCOMPARE(child<QLineEdit>(window, "txtVolume").text(), volume);
            // The volume is written to the box even though the box itself is not visible, so the
            // tests read its text directly.
            QVERIFY(!child<QLineEdit>(window, "txtVolume").isVisible());
            // Emptied so that the pass with Enter has to fill the box again and cannot succeed on
            // the button's result.
            child<QLineEdit>(window, "txtVolume").clear();
        }
        QVERIFY(m_app->messages.shown.empty());
    }

    void aRefusedLevelClearsTheResultAndHidesTheBars_data() {
        QTest::addColumn<QByteArray>("curve");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("message");
        // The curve is wrapped in QByteArray because a bare literal would be stored as a QString
        // and not match the column's type.
        QTest::newRow("empty") << QByteArray(kCurve) << ""
                               << "Enter an elevation value!";
        // Blanks do not count as an empty box: they get past that check and are refused as lying
        // below the minimum.
        QTest::newRow("blanks") << QByteArray(kCurve) << "  "
                                << "Value is less then Minimum!";
        QTest::newRow("below") << QByteArray(kCurve) << "9.99"
                               << "Value is less then Minimum!";
        QTest::newRow("above") << QByteArray(kCurve) << "30.01"
                               << "Value is more then Maximum!";
        QTest::newRow("trailing text") << QByteArray(kCurve) << "15 m"
                                       << "Enter the elevation as a number!";
        // Under the point setting the comma groups thousands, so this is 25000, far above the top
        // elevation of 30, and not 25.
        QTest::newRow("grouped above") << QByteArray(kCurve) << "25,000"
                                       << "Value is more then Maximum!";
        // The file opens without a message. The text is reported only when a query needs it, here
        // for level 15 between the rows at 10 and 20.
        QTest::newRow("text in the table") << QByteArray("10,0,\r\n20,none,\r\n30,300,\r\n") << "15"
                                           << "The curve table holds a value that is not a number!";
    }
    void aRefusedLevelClearsTheResultAndHidesTheBars() {
        QFETCH(QByteArray, curve);
        QFETCH(QString, level);
        QFETCH(QString, message);
        MainWindow& window = windowWithCurve(curve, NumberSeparators::point());
        QVERIFY(m_app->messages.shown.empty());
        for (bool byEnter : {false, true}) {
            // Cleared on each pass so that the comparison below sees exactly one message for each
            // way of asking.
            m_app->messages.shown.clear();
            child<QLineEdit>(window, "txtVolume").setText(QStringLiteral("earlier"));
            showBars(window);
            ask(window, level, byEnter);
            QCOMPARE(m_app->messages.texts(), QStringList{message});
            QCOMPARE(m_app->messages.shown[0].icon, MessageIcon::Exclamation);
            QCOMPARE(m_app->messages.shown[0].buttons, MessageButtons::Ok);
            QCOMPARE(child<QLineEdit>(window, "txtVolume").text(), QString());
            QVERIFY(child<QFrame>(window, "FrameGraphRTLx").isHidden());
            QVERIFY(child<QFrame>(window, "FrameGraphRTLy").isHidden());
        }
    }

    void aQueryMarksTheCurveAndARefusedOneTakesTheMarkAway() {
        MainWindow& window = windowWithCurve(kCurve, NumberSeparators::point());
        window.showNormal();
        ask(window, QStringLiteral("25"));
        QVERIFY(!child<QFrame>(window, "FrameGraphRTLx").isHidden() &&
                !child<QFrame>(window, "FrameGraphRTLy").isHidden());
        QCOMPARE(child<QLineEdit>(window, "txtElevDisplay").text(), QStringLiteral("25.000"));
        QCOMPARE(child<QLineEdit>(window, "txtVolDisplay").text(), QStringLiteral("200.000"));
        ask(window, QStringLiteral("9.99"));
        QVERIFY(child<QFrame>(window, "FrameGraphRTLx").isHidden() &&
                child<QFrame>(window, "FrameGraphRTLy").isHidden());
    }

    // A failed Open (a missing file, a file read part way) leaves the curve that was open: its
    // answers and what Save Data As writes stay the same.
    void aFailedOpenLeavesThePreviousCurveAnswering() {
        MainWindow& window = windowWithCurve(kCurve, NumberSeparators::point());
        ask(window, QStringLiteral("25"));
        QCOMPARE(child<QLineEdit>(window, "txtVolume").text(), QStringLiteral("200.000"));
        m_app->fileDialogs.choose(m_app->pathInFolder(QStringLiteral("missing.acv")));
        child<QAction>(window, "mnuFileOpen").trigger();
        testing::waitForWork(*m_app);
        const QString path = m_app->pathInFolder(QStringLiteral("partly.acv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two good rows come before the blank third line, so the read fails after it has already
        // taken in data. Had those rows replaced the curve, the levels asked below would all lie
        // above its top elevation of 3.
        file.write("1,2,\r\n3,4,\r\n\r\n");
        file.close();
        m_app->fileDialogs.choose(path);
        child<QAction>(window, "mnuFileOpen").trigger();
        testing::waitForWork(*m_app);
        QCOMPARE(m_app->messages.texts(),
                 QStringList(2, QStringLiteral("There is an error opening the file")));
        QVERIFY(m_app->messages.shown[1].informativeText.contains(QStringLiteral("Line 3:")));
        m_app->messages.shown.clear();

        for (const auto& [level, volume] :
             {std::pair{"25", "200.000"}, std::pair{"30", "300.000"}, std::pair{"10", "0.000"}}) {
            ask(window, QString::fromLatin1(level));
            QCOMPARE(child<QLineEdit>(window, "txtVolume").text(), QString::fromLatin1(volume));
        }
        QVERIFY(m_app->messages.shown.empty());
        const QString copy = m_app->pathInFolder(QStringLiteral("copy.acv"));
        m_app->fileDialogs.choose(copy);
        child<QAction>(window, "mnuFileSaveAs").trigger();
        testing::waitForWork(*m_app);
        QFile written(copy);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The comparison is byte for byte, so kCurve has to keep the form that saving produces,
        // with the trailing comma and CRLF on each row.
        QCOMPARE(written.readAll(), QByteArray(kCurve));
    }

    // A level typed with the other decimal sign, or grouped badly, is refused with a message that
    // quotes it; the result box is cleared and the bars hidden, as after every refusal.
    void aLevelNotANumberUnderTheUsersSeparatorsIsQuoted_data() {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("message");
        QTest::newRow("C 100,5") << false << "100,5"
                                 << R"("100,5" is not a number here: the decimal sign is ".")";
        QTest::newRow("C -1,5") << false << "-1,5"
                                << R"("-1,5" is not a number here: the decimal sign is ".")";
        // Three digits follow the comma, but four stand before it, so it is not valid grouping
        // either.
        QTest::newRow("C 2500,500")
            << false << "2500,500"
            << R"("2500,500" is not a number here: the decimal sign is ".")";
        QTest::newRow("de 2500.500")
            << true << "2500.500"
            << R"("2500.500" is not a number here: the decimal sign is ",")";
        // 1e999 is beyond the range of a double, which ends near 1.8e308, so it gets a message of
        // its own.
        QTest::newRow("too large") << false << "1e999"
                                   << R"("1e999" is too large a number for a level)";
    }
    void aLevelNotANumberUnderTheUsersSeparatorsIsQuoted() {
        QFETCH(bool, comma);
        QFETCH(QString, level);
        QFETCH(QString, message);
        MainWindow& window =
            windowWithCurve("-3000,0,\r\n3000,6000,\r\n",
                            comma ? NumberSeparators::comma() : NumberSeparators::point());
        window.showNormal();
        // A successful query first puts up the bars, so the refusal that follows has something to
        // hide.
        ask(window, QStringLiteral("100"));
        QVERIFY(!child<QFrame>(window, "FrameGraphRTLx").isHidden());
        ask(window, level, true);
        QCOMPARE(m_app->messages.texts(), QStringList{message});
        QCOMPARE(child<QLineEdit>(window, "txtVolume").text(), QString());
        QVERIFY(child<QFrame>(window, "FrameGraphRTLx").isHidden() &&
                child<QFrame>(window, "FrameGraphRTLy").isHidden());
    }

    // A successful answer survives a resize: the bars are drawn again at the answered level, even
    // when the level box has been changed since.
    void theBarsFollowAResizeAtTheAnsweredLevel() {
        MainWindow& window = windowWithCurve(kCurve, NumberSeparators::point());
        window.showNormal();
        window.resize(1200, 800);
        QCoreApplication::processEvents();
        ask(window, QStringLiteral("25"));
        const QFrame& horizontal = child<QFrame>(window, "FrameGraphRTLx");
        const int before = horizontal.y();
        // The box is changed without asking. If the resize read the level from here, the bars
        // could not stay at 25.
        child<QLineEdit>(window, "txtElevUser").setText(QStringLiteral("not a level"));
        window.resize(1300, 1000);
        QCoreApplication::processEvents();
        QVERIFY(!horizontal.isHidden());
        QVERIFY(horizontal.y() != before);
        // The displayed elevation still comes from the answered query and not from the text now in
        // the box.
        QCOMPARE(child<QLineEdit>(window, "txtElevDisplay").text(), QStringLiteral("25.000"));
        // Asking again at the same level after the resize draws the bars where the resize did.
        const QRect afterResize = horizontal.geometry();
        ask(window, QStringLiteral("25"));
        QCOMPARE(horizontal.geometry(), afterResize);
    }

    void aLevelBelowTheCurveInTheLocalesReadingIsRefused() {
        // The level is picked so that the two readings disagree: -1 equals the lowest elevation
        // and passes the minimum check, while -1.5 lies below it and has no segment to interpolate
        // in.
        MainWindow& window = windowWithCurve("-1,0,\r\n3,9,\r\n", NumberSeparators::comma());
        // The checks read -1 from "-1,5"; the interpolation reads -1.5.
        ask(window, QStringLiteral("-1,5"));
        QCOMPARE(m_app->messages.texts(), QStringList{"Value is less then Minimum!"});
        QCOMPARE(child<QLineEdit>(window, "txtVolume").text(), QString());
    }

  private:
    // Null outside the span from init to cleanup, so the helper that opens a curve can be called
    // only from a running test function.
    std::unique_ptr<testing::TestApp> m_app;
};

}  // namespace tavmeli

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(tavmeli::VolumeQueryWindowTest)
#include "VolumeQueryWindowTest.moc"
