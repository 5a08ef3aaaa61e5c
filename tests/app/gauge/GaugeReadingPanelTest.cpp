/*
 * Checks what the capture window shows, logs and hands to the main window when gauge text arrives
 * on a fake serial port. PanelApp builds the application, opens the curve, stores the reduced
 * depth values and then opens the window through its menu action. A test calls receive(), which
 * puts text on the port and fires the capture timer, and compares the panel's boxes, the main
 * window's boxes or the log file. Numbers follow one path: the reading plus 20 - 8 gives the
 * level, the curve turns the level into a volume, and the volume over the curve's largest volume
 * gives the percentage.
 */
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include "GaugePanelSupport.h"
#include "app/gauge/GaugeCaptureWindow.h"
#include "app/main/MainWindow.h"
#include "app/splash/SplashScreen.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::accessible;
using tavmeli::testing::child;
using tavmeli::testing::inLocale;
using tavmeli::testing::panelBox;

namespace tavmeli {
namespace {

// The expected levels are built from the D value, not from P. The date is day, month, year, so
// 22/12/2026 appears in the panel as 2026-12-22. kShort carries no time and parts its two fields
// with a tab instead of a space.
const QString kLong = QStringLiteral("ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152");
const QString kShort = QStringLiteral("P(dBar)= 4.001\tD(m)= 1.500");
const QString kFeet = QStringLiteral("ID:01 TIME:22/12/2026 07:31:00 P(dBar)= 3.487 D(ft)= 10.000");
// The checksum is the XOR of the characters between "$" and "*".
const QString kSentence = QStringLiteral("$PVTM0,01,22122026,073200,3.900,0.004,1,12.6,0004*0D");

// The program as the operator reaches the capture window, with the gauge curve open in the main
// window and the reduced depth values 20 and 8 stored.
// The box's text needs no more width than the box gives it (its frame and margins taken off).
bool textFitsIn(const QLineEdit& box) {
    // The style is asked with the box passed in, because the frame may differ by style and widget.
    // For a box 100 pixels wide with a frame of 2 and no text margins, 100 - 4 - 4 leaves 92
    // pixels for the text.
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    const QMargins margins = box.textMargins();
    // QLineEdit keeps two pixels clear on either side of its text.
    const int room = box.width() - 2 * frame - margins.left() - margins.right() - 2 * 2;
    return box.fontMetrics().horizontalAdvance(box.text()) <= room;
}

// Each test builds its own instance, so no reading, curve or log carries over to the next one. The
// windows come from the registry in app; main and window are borrowed pointers that are set in the
// constructor and not deleted here.
struct PanelApp {
    testing::TestApp app;
    MainWindow* main = nullptr;
    GaugeCaptureWindow* window = nullptr;

    // Each switch takes away one input of the calculation: without the values no level can be
    // formed, without the curve no volume.
    explicit PanelApp(bool withCurve = true, bool withValues = true) {
        app.windows().instance<SplashScreen>();
        main = &app.windows().show<MainWindow>();
        if (withCurve) {
            testing::openGaugeCurve(app, *main);
        }
        if (withValues) {
            app.application().installationValues().store({20.0, 8.0});
        }
        // The action has to run before find(), whose result is dereferenced on the next line
        // without a check.
        child<QAction>(*main, "mnuTideGaugeValeport780").trigger();
        window = app.windows().find<GaugeCaptureWindow>();
        QTest::mouseClick(&child<QPushButton>(*window, "Command1"), Qt::LeftButton);
    }
    // Looked up afresh on each call, so it gives the newest port even if another one has been
    // created since. The result is dereferenced unchecked, so a port must exist by then.
    testing::FakeSerialPort& port() { return *app.serialPorts.last(); }
    // The text arrives and the capture timer's interval passes.
    void receive(const QString& text) {
        // The text must be on the port before the timer fires, or the tick would find nothing new.
        // Calling timeout by name makes the tick happen at once, so tests need not wait for the
        // real interval.
        port().receive(text);
        QMetaObject::invokeMethod(&child<QTimer>(*window, "captureTimer"), "timeout");
    }
    QString box(const char* label) const { return panelBox(*window, QString::fromLatin1(label)); }
    // Levels, volumes and percentages are shown with the user's decimal sign and are compared
    // through this. The "Gauge reading" box keeps the gauge's own ".", so it is compared with
    // plain text.
    QString local(const char* number) const { return inLocale(app, QString::fromLatin1(number)); }
    QPushButton& useLevel() const { return child<QPushButton>(*window, "useLevelButton"); }
    QCheckBox& follow() const { return accessible<QCheckBox>(*window, "Follow the gauge"); }
    QString mainLevel() const { return child<QLineEdit>(*main, "txtElevUser").text(); }
    QString mainVolume() const { return child<QLineEdit>(*main, "txtVolume").text(); }
};

// Gives the file's lines without their line feeds. A file that cannot be opened gives one marker
// line, so a failing comparison tells a missing log from an empty one, which gives an empty list.
QStringList logLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no file)")};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Text that ends in a line feed splits into one empty piece too many: "a\nb\n" gives "a", "b"
    // and "". Dropping it makes the list's size the number of lines.
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

}  // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data is not a test itself but
// fills the rows for the slot of the same name without that ending.
class GaugeReadingPanelTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void boxesAreReadOnlyAndFoundByTheirLabels() {
        PanelApp c;
        for (const char* label : {"Gauge reading", "Reading time", "Reduced level", "Stored volume",
                                  "Percent full", "Device status", "Rejected lines"}) {
            QLineEdit& box = accessible<QLineEdit>(*c.window, QString::fromLatin1(label));
            QVERIFY(box.isReadOnly());
            // The visible label must match in both ways, by its buddy and by its text. A box with
            // the right accessible name but a label that points to another box fails here.
            bool buddied = false;
            for (const QLabel* text : c.window->findChildren<QLabel*>()) {
                buddied = buddied || (text->buddy() == &box && text->text() == label);
            }
            QVERIFY2(buddied, label);
        }
        QCOMPARE(c.box("Rejected lines"), QStringLiteral("0"));
        // Nothing has been received yet, so there is no level to use.
        QCOMPARE(accessible<QPushButton>(*c.window, "Use this level").isEnabled(), false);
        QCOMPARE(accessible<QPushButton>(*c.window, "Log to file…").text(),
                 QStringLiteral("Log to file…"));
        // The raw text keeps its place; the panel stands beside it, inside the window.
        const QWidget& panel = child<QWidget>(*c.window, "gaugeReadingPanel");
        // geometry() is given in the parent's coordinates, so both checks hold for a panel and a
        // raw text box that lie directly in the window.
        QVERIFY(c.window->rect().contains(panel.geometry()));
        QVERIFY(!panel.geometry().intersects(child<QPlainTextEdit>(*c.window, "Text1").geometry()));
    }

    // Numbers are written with "." here and the test puts level, volume and percent into the
    // user's decimal sign. An empty time stands for a line that brings none of its own. For the
    // long form 12 + 3.152 = 15.152, then 5.152 / 10 * 1000 = 515.2, and 515.2 / 3000 is 17.2 %.
    void eachFormShowsItsReadingLevelVolumeAndPercent_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("status");
        QTest::newRow("long form") << kLong << "3.152 m"
                                   << "2026-12-22 07:30:00"
                                   << "15.152"
                                   << "515.200"
                                   << "17.2 %"
                                   << "not sent";
        QTest::newRow("short form") << kShort << "1.500 m"
                                    << ""
                                    << "13.500"
                                    << "350.000"
                                    << "11.7 %"
                                    << "not sent";
        // The reading is shown in feet as sent, but the level is worked out in metres: 10 ft is
        // 3.048 m, 12 + 3.048 = 15.048, which holds 504.8, or 16.8 % of 3000.
        QTest::newRow("feet") << kFeet << "10.000 ft"
                              << "2026-12-22 07:31:00"
                              << "15.048"
                              << "504.800"
                              << "16.8 %"
                              << "not sent";
        // The status box shows the sentence's last field before "*"; the other forms have no such
        // field and show "not sent". The level is 12 + 3.9 = 15.9 and the volume 590.
        QTest::newRow("sentence") << kSentence << "3.900 m"
                                  << "2026-12-22 07:32:00"
                                  << "15.900"
                                  << "590.000"
                                  << "19.7 %"
                                  << "0004";
        // A bare number is taken as metres, and zero is a valid reading: the level is then 20 - 8
        // = 12 and the volume 200, which is 6.7 % of 3000.
        QTest::newRow("plain number") << "0"
                                      << "0 m"
                                      << ""
                                      << "12.000"
                                      << "200.000"
                                      << "6.7 %"
                                      << "not sent";
    }
    void eachFormShowsItsReadingLevelVolumeAndPercent() {
        QFETCH(QString, line);
        QFETCH(QString, reading);
        QFETCH(QString, time);
        QFETCH(QString, level);
        QFETCH(QString, volume);
        QFETCH(QString, percent);
        QFETCH(QString, status);
        PanelApp c;
        c.receive(line + QStringLiteral("\r\n"));
        QCOMPARE(c.box("Gauge reading"), reading);
        if (time.isEmpty()) {
            // Without a time from the gauge the box shows when the line came in. That changes from
            // run to run, so just the ending is compared.
            QVERIFY2(c.box("Reading time").endsWith(QStringLiteral(" (received)")),
                     qPrintable(c.box("Reading time")));
        } else {
            QCOMPARE(c.box("Reading time"), time);
        }
        QCOMPARE(c.box("Reduced level"), inLocale(c.app, level));
        QCOMPARE(c.box("Stored volume"), inLocale(c.app, volume));
        QCOMPARE(c.box("Percent full"), inLocale(c.app, percent));
        QCOMPARE(c.box("Device status"), status);
        QCOMPARE(c.box("Rejected lines"), QStringLiteral("0"));
        QVERIFY(c.useLevel().isEnabled());
        // Every box shows its text whole, "(received)" included.
        for (const char* label : {"Gauge reading", "Reading time", "Reduced level", "Stored volume",
                                  "Percent full", "Device status"}) {
            const QLineEdit& shown = accessible<QLineEdit>(*c.window, QString::fromLatin1(label));
            QVERIFY2(textFitsIn(shown), qPrintable(shown.text()));
        }
        // The raw text shows the line as it came.
        QCOMPARE(c.window->capturedText(), line + QStringLiteral("\r\n\r\n"));
    }

    void rejectedLinesAreCountedAndChangeNothing() {
        PanelApp c;
        c.receive(kLong + QStringLiteral("\r\n"));
        // These four texts are kept from a good reading, to prove that bad lines neither replace
        // nor clear them.
        const QStringList before{c.box("Gauge reading"), c.box("Reading time"),
                                 c.box("Reduced level"), c.box("Stored volume")};
        // One delivery mixes endings "\r\n", "\n" and a lone "\r", and one line is 1100 digits
        // long. It holds five lines but the count expected below is 4, so a line can leave the
        // panel unchanged without counting as rejected.
        c.receive(QStringLiteral("$PVTM0,01,22122026,073200,9.9,0.004,1,12.6,0000*00\r\n"
                                 "D(m)= 9.9\nhello\r") +
                  QString(1100, QLatin1Char('9')) + QStringLiteral("\r\n") +
                  QStringLiteral("$PVTM2,01,22122026,073000,14.25*01\r\n"));
        QCOMPARE(c.box("Rejected lines"), QStringLiteral("4"));
        QCOMPARE((QStringList{c.box("Gauge reading"), c.box("Reading time"), c.box("Reduced level"),
                              c.box("Stored volume")}),
                 before);
        // A byte that is no text: the port hands it on as a character of its own.
        c.receive(
            QStringLiteral("3.1\x01"
                           "52\n"));
        // The count is what proves the rejection. Had the odd character just been dropped, "3.1"
        // and "52" would have joined into 3.152, the very reading already on show.
        QCOMPARE(c.box("Rejected lines"), QStringLiteral("5"));
        QCOMPARE(c.box("Gauge reading"), QStringLiteral("3.152 m"));
        QVERIFY(c.app.messages.shown.empty());
    }

    // Text without a line ending is held back until the rest arrives. The boxes stay empty after
    // the first piece, although it already holds the start of a valid line.
    void aLineInPiecesIsOneReading() {
        PanelApp c;
        c.receive(QStringLiteral("ID:01 TIME:22/12/2026 07:"));
        QCOMPARE(c.box("Gauge reading"), QString());
        // The carriage return alone completes the line, so the level is there before the line feed
        // comes.
        c.receive(QStringLiteral("30:00 P(dBar)= 3.487 D(m)= 3.152\r"));
        QCOMPARE(c.box("Reduced level"), c.local("15.152"));
        // The leading line feed belongs to the carriage return of the previous delivery. It must
        // not count as an empty line, which the zero in "Rejected lines" confirms. The reading 3.5
        // is shown as sent, without added zeros.
        c.receive(QStringLiteral("\n3.5\n"));
        QCOMPARE(c.box("Gauge reading"), QStringLiteral("3.5 m"));
        QCOMPARE(c.box("Rejected lines"), QStringLiteral("0"));
    }

    // Goes through the cases in which a valid reading has no volume: no stored values, no curve, a
    // level off either end of the curve, and a line with pressure alone. None of them is a
    // rejected line.
    void readingsWithoutAVolumeSayWhy() {
        {
            PanelApp c(true, false);
            c.receive(kLong + QStringLiteral("\n"));
            QCOMPARE(c.box("Gauge reading"), QStringLiteral("3.152 m"));
            QVERIFY2(c.box("Reduced level").contains(QStringLiteral("reduced depth properties")),
                     qPrintable(c.box("Reduced level")));
            QVERIFY(textFitsIn(accessible<QLineEdit>(*c.window, QStringLiteral("Reduced level"))));
            QVERIFY(!c.useLevel().isEnabled());
            // Values entered later count at once.
            c.app.application().installationValues().store({20.0, 8.0});
            // No new text has come since the values were stored, so the panel must have worked out
            // the level again from the reading it kept.
            QCOMPARE(c.box("Reduced level"), c.local("15.152"));
        }
        {
            PanelApp c(false, true);
            c.receive(kLong + QStringLiteral("\n"));
            QCOMPARE(c.box("Stored volume"), QStringLiteral("no curve open"));
            QCOMPARE(c.box("Percent full"), QString());
        }
        PanelApp c;
        // The level is 12 - 3 = 9, under the curve's lowest level of 10.
        c.receive(QStringLiteral("-3\n"));
        QCOMPARE(c.box("Stored volume"), QStringLiteral("below the curve"));
        // The level is 12 + 18.5 = 30.5, over the curve's highest level of 30. There is no
        // percentage without a volume.
        c.receive(QStringLiteral("18.5\n"));
        QCOMPARE(c.box("Stored volume"), QStringLiteral("above the curve"));
        QCOMPARE(c.box("Percent full"), QString());
        // Pressure alone is accepted and shown with its unit, but it is not turned into a depth,
        // so level and volume stay without a number and the button is off.
        c.receive(QStringLiteral("P(dBar)= 3.487\n"));
        QCOMPARE(c.box("Gauge reading"), QStringLiteral("3.487 dBar (pressure only)"));
        QVERIFY2(c.box("Reduced level").startsWith(QStringLiteral("no level")),
                 qPrintable(c.box("Reduced level")));
        QCOMPARE(c.box("Stored volume"), QString());
        QCOMPARE(c.box("Rejected lines"), QStringLiteral("0"));
        QVERIFY(!c.useLevel().isEnabled());
    }

    // With user-defined units there is no known factor, so 10 ft is added as a plain 10 and gives
    // 22. With feet the reading is converted to the program's unit: 0.3048 m is 1 ft, and 12 + 1 =
    // 13.
    void userDefinedUnitsUseTheReadingAsSent() {
        PanelApp c;
        c.app.session().setUnits(MeasurementUnits::UserDefined);
        c.receive(kFeet + QStringLiteral("\n"));
        QVERIFY2(c.box("Reduced level").startsWith(c.local("22.000 ")),
                 qPrintable(c.box("Reduced level")));
        QVERIFY(c.box("Reduced level").contains(QStringLiteral("as sent")));
        c.app.session().setUnits(MeasurementUnits::Feet);
        c.receive(QStringLiteral("P(dBar)= 4.001 D(m)= 0.3048\n"));
        QCOMPARE(c.box("Reduced level"), c.local("13.000"));
    }

    // The last reading is kept and its volume worked out again whenever the curve changes, without
    // new gauge text. On the second curve 5.152 / 10 * 2000 = 1030.4, which is 51.5 % of 2000.
    void curveChangesAreFollowedAtOnce() {
        PanelApp c;
        c.receive(kLong + QStringLiteral("\n"));
        QCOMPARE(c.box("Stored volume"), c.local("515.200"));
        testing::openGaugeCurve(c.app, *c.main, "10,0,\r\n20,2000,\r\n", QStringLiteral("b.acv"));
        QCOMPARE(c.box("Stored volume"), c.local("1030.400"));
        QCOMPARE(c.box("Percent full"), c.local("51.5 %"));
        // The answer to the file dialog is set before the action is triggered, because the action
        // asks for it.
        c.app.fileDialogs.choose(c.app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(*c.main, "mnuFileNew").trigger();
        QCOMPARE(c.box("Stored volume"), QStringLiteral("above the curve"));
    }

    // The button hands the level to the main window, which fills in its own volume. That volume
    // must agree with the one in the panel.
    void useThisLevelAsksTheMainWindowForItsVolume() {
        PanelApp c;
        c.receive(kLong + QStringLiteral("\n"));
        QTest::mouseClick(&c.useLevel(), Qt::LeftButton);
        QCOMPARE(c.mainLevel(), c.local("15.152"));
        QCOMPARE(c.mainVolume(), c.local("515.200"));
        QVERIFY(child<QFrame>(*c.main, "FrameGraphRTLx").isVisible());
        QCOMPARE(child<QLineEdit>(*c.main, "txtVolDisplay").text(), c.local("515.200"));
        QVERIFY(c.app.messages.shown.empty());

        // While the query is off (a new curve) the main window is left as it is.
        c.app.fileDialogs.choose(c.app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(*c.main, "mnuFileNew").trigger();
        // This reading would give the level 16, so the unchanged 15.152 below shows that the click
        // had no effect.
        c.receive(QStringLiteral("4\n"));
        QTest::mouseClick(&c.useLevel(), Qt::LeftButton);
        QCOMPARE(c.mainLevel(), c.local("15.152"));
        QVERIFY(c.app.messages.shown.empty());
    }

    // Ticking the box sends the current level at once. Readings that follow within the second
    // wait, and the newest of them is sent when it is over.
    void followTheGaugeAtMostOnceASecond() {
        PanelApp c;
        c.receive(kLong + QStringLiteral("\n"));
        c.follow().click();
        QCOMPARE(c.mainLevel(), c.local("15.152"));
        // The level 16 comes too soon after 15.152, so the main window does not show it yet.
        c.receive(QStringLiteral("4\n"));
        QCOMPARE(c.mainLevel(), c.local("15.152"));
        c.receive(QStringLiteral("5\n"));
        // Within a second the newest reading follows, once.
        QTRY_COMPARE_WITH_TIMEOUT(c.mainLevel(), c.local("17.000"), 60000);
        // The level is 12 + 5 = 17, which holds 700. The long limit above is just an upper bound;
        // the wait ends as soon as the level matches.
        QCOMPARE(c.mainVolume(), c.local("700.000"));
        // Readings off the curve do not follow (no message each second).
        QTest::qWait(1100);
        // The level would be 31, above the curve. The wait before it lets the second run out, so
        // the level is held back for lying off the curve and not for coming too soon.
        c.receive(QStringLiteral("19\n"));
        QTest::qWait(100);
        QCOMPARE(c.mainLevel(), c.local("17.000"));
        QVERIFY(c.app.messages.shown.empty());
        // The second click unticks the box. The reading 1 gives 13, which lies on the curve, and
        // the wait is long enough for a late update to show itself.
        c.follow().click();
        c.receive(QStringLiteral("1\n"));
        QTest::qWait(1100);
        QCOMPARE(c.mainLevel(), c.local("17.000"));
    }

    void theLogHoldsEveryLineAndThePortsComingsAndGoings() {
        PanelApp c;
        const QString path = c.app.pathInFolder(QStringLiteral("gauge.csv"));
        // The fake dialog's answer has to be in place before the button asks for a file name.
        c.app.fileDialogs.choose(path);
        QTest::mouseClick(&accessible<QPushButton>(*c.window, "Log to file…"), Qt::LeftButton);
        QCOMPARE(c.app.fileDialogs.requests.back().kind, FileDialogKind::Save);
        c.receive(kLong + QStringLiteral("\r\n") + QStringLiteral("bad \"line\"\r\n") + kSentence +
                  QStringLiteral("\r\n"));
        // The loss and the return of the port each get a row of their own, with an empty raw text.
        c.port().disappear();
        c.receive(QString());  // reopens the port
        c.receive(QStringLiteral("P(dBar)= 3.487\r\n"));
        const QStringList lines = logLines(path);
        // One heading, three received lines, the port lost, the port regained and the pressure
        // line make seven.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("received,gauge_time,reading,unit,reduced_level,"
                                          "stored_volume,percent_full,status,raw"));
        // The time must carry "Z" or an offset such as +01:00, so the check passes in whichever
        // time zone the test runs.
        const QRegularExpression iso(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d),"));
        for (const QString& line : lines.mid(1)) {
            QVERIFY2(iso.match(line).hasMatch(), qPrintable(line));
        }
        // The numbers in the log keep "." whatever the user's decimal sign is, since a decimal
        // comma would split the fields. The raw line is escaped because its parentheses have a
        // meaning in a pattern.
        QVERIFY2(QRegularExpression(
                     QStringLiteral(",2026-12-22T07:30:00(Z|[+-]\\d\\d:\\d\\d),3.152,m,15.152,"
                                    "515.200,17.2,,\"") +
                     QRegularExpression::escape(kLong) + QStringLiteral("\"$"))
                     .match(lines[1])
                     .hasMatch(),
                 qPrintable(lines[1]));
        // The seven commas step over the six empty fields from gauge_time to percent_full and lead
        // to the status. Quotes inside the raw text are doubled, as CSV needs.
        QVERIFY2(lines[2].endsWith(QStringLiteral(",,,,,,,rejected: not a gauge line,"
                                                  "\"bad \"\"line\"\"\"")),
                 qPrintable(lines[2]));
        QVERIFY2(lines[3].contains(QStringLiteral(",3.900,m,15.900,590.000,19.7,0004,\"$PVTM0")),
                 qPrintable(lines[3]));
        QVERIFY2(lines[4].endsWith(QStringLiteral(",,,,,,,port lost,\"\"")), qPrintable(lines[4]));
        QVERIFY2(lines[5].endsWith(QStringLiteral(",,,,,,,port regained,\"\"")),
                 qPrintable(lines[5]));
        // The pressure fills reading and unit; level, volume, percent and status stay empty, and
        // the row is not marked as rejected.
        QVERIFY2(lines[6].endsWith(QStringLiteral(",,3.487,dBar,,,,,\"P(dBar)= 3.487\"")),
                 qPrintable(lines[6]));

        // A second choice of the same file appends to it.
        c.app.fileDialogs.choose(path);
        QTest::mouseClick(&accessible<QPushButton>(*c.window, "Log to file…"), Qt::LeftButton);
        c.receive(QStringLiteral("3\n"));
        // Seven lines and one new one: the file was neither cut off nor given a second heading.
        QCOMPARE(logLines(path).size(), 8);
    }

    // On Linux /dev/full can be opened for writing, but writes to it fail for lack of space. That
    // makes the log fail after a successful choice; other systems skip the test.
    void aFailingLogIsReportedOnceAndCaptureGoesOn() {
        if (!QFile::exists(QStringLiteral("/dev/full"))) {
            QSKIP("no /dev/full on this system");
        }
        PanelApp c;
        c.app.fileDialogs.choose(QStringLiteral("/dev/full"));
        QTest::mouseClick(&accessible<QPushButton>(*c.window, "Log to file…"), Qt::LeftButton);
        c.receive(kLong + QStringLiteral("\n3\n"));
        c.receive(QStringLiteral("4\n"));
        // Three lines arrived in two deliveries while the log was failing, and there is still one
        // message.
        QCOMPARE(c.app.messages.shown.size(), std::size_t{1});
        QVERIFY2(c.app.messages.shown.front().text.contains(QStringLiteral("/dev/full")),
                 qPrintable(c.app.messages.shown.front().text));
        QCOMPARE(c.box("Gauge reading"), QStringLiteral("4 m"));
        // The window adds a "\r\n" of its own after the text of a delivery, hence the two endings.
        QVERIFY(c.window->capturedText().endsWith(QStringLiteral("4\n\r\n")));
    }
};

}  // namespace tavmeli

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tavmeli::GaugeReadingPanelTest)
#include "GaugeReadingPanelTest.moc"
