#include <QFile>
#include <QtTest>

#include "app/gauge/GaugeCaptureWindow.h"
#include "app/main/MainWindow.h"
#include "app/splash/SplashScreen.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/FixedGeometry.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

const QString kGaugeLine =
    QStringLiteral("ID:01 TIME:20/11/2009 09:29:00 P(dBar)= 3.487 D(m)= 3.152");

// The program as the menu reaches the capture window: splash (hidden), main window, capture.
struct CaptureApp {
    testing::TestApp app;
    GaugeCaptureWindow* form = nullptr;

    CaptureApp() {
        app.windows().instance<SplashScreen>();
        child<QAction>(app.windows().show<MainWindow>(), "mnuTideGaugeValeport780").trigger();
        form = app.windows().find<GaugeCaptureWindow>();
    }
    testing::FakeSerialPort& port() { return *app.serialPorts.last(); }
    // One expiry of the capture timer, as if its interval had passed.
    void tick() {
        QVERIFY(form->captureTimer->isActive());
        QMetaObject::invokeMethod(form->captureTimer, "timeout");
    }
    void start() { QTest::mouseClick(form->Command1, Qt::LeftButton); }
};

}  // namespace

class CaptureWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void loadOpensPortOneAtGaugeSettingsAndClearsTheBox() {
        CaptureApp c;
        QVERIFY(c.form != nullptr);
        QVERIFY(c.form->isVisible());
        QCOMPARE(c.form->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(c.form->Command1->text(), QStringLiteral("Start"));
        QCOMPARE(c.form->text1Text(), QString());
        QCOMPARE(c.port().commPort(), 1);
        QCOMPARE(c.port().settings(), QStringLiteral("4800,N,8,1"));
        QVERIFY(c.port().isOpen());
        QVERIFY(!c.form->captureTimer->isActive());
        QVERIFY(c.app.messages.shown.empty());
    }

    void controlsStandAtTheirPlacesInTabOrder() {
        CaptureApp c;
        QCOMPARE(geometryTwips(*c.form->Command1), (TwipsRect{120, 240, 1575, 495}));
        QCOMPARE(geometryTwips(*c.form->Text1), (TwipsRect{360, 1080, 5295, 3495}));
        QVERIFY(c.form->rect().contains(c.form->Text1->geometry()));
        c.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.form));
        c.form->Command1->setFocus();
        QTest::keyClick(c.form->Command1, Qt::Key_Tab);
        QVERIFY(c.form->Text1->hasFocus());
        // The box passes Tab on instead of taking it as text.
        QTest::keyClick(c.form->Text1, Qt::Key_Tab);
        QVERIFY(c.form->Command1->hasFocus());
        QCOMPARE(c.form->text1Text(), QString());
    }

    void eachReadIsAppendedByTheCutRule_data() {
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QString>("expected");
        QTest::newRow("line and start of the next")
            << QStringList{kGaugeLine + "\r\nID:01 TI", "ME:20/11/2009\r\n"}
            << kGaugeLine + "\r\nID:01 TI\r\n" + "ME:20/11/2009\r\n\r\n";
        QTest::newRow("read ending in CR LF")
            << QStringList{kGaugeLine + "\r\n"} << kGaugeLine + "\r\n\r\n";
        QTest::newRow("empty read adds nothing")
            << QStringList{"A", "", "B"} << QStringLiteral("A\r\nB\r\n");
        QTest::newRow("lone LF and CR do not cut")
            << QStringList{"a\nb\rc"} << QStringLiteral("a\nb\rc\r\n");
        QTest::newRow("8-bit characters")
            << QStringList{QStringLiteral("20\u00B0C")} << QStringLiteral("20\u00B0C\r\n");
    }
    void eachReadIsAppendedByTheCutRule() {
        QFETCH(QStringList, reads);
        QFETCH(QString, expected);
        CaptureApp c;
        c.start();
        for (const QString& read : reads) {
            c.port().receive(read);
            c.tick();
        }
        QCOMPARE(c.form->text1Text(), expected);
        QCOMPARE(c.port().reads, reads.size());
    }

    void startTwiceReadsOncePerIntervalAndShowsWhatWaited() {
        CaptureApp c;
        c.port().receive(QStringLiteral("waited\r\n"));
        c.start();
        c.start();
        QCOMPARE(c.form->captureTimer->interval(), GaugeCaptureWindow::kCaptureIntervalMs);
        QTRY_COMPARE_WITH_TIMEOUT(c.port().reads, 1, 5000);
        QCOMPARE(c.form->text1Text(), QStringLiteral("waited\r\n\r\n"));
        // Well inside the next interval nothing has been read twice.
        QTest::qWait(300);
        QCOMPARE(c.port().reads, 1);
    }

    void typedTextStaysAndCaptureFollowsIt() {
        CaptureApp c;
        c.start();
        c.port().receive(QStringLiteral("one"));
        c.tick();
        c.form->Text1->setFocus();
        c.form->Text1->moveCursor(QTextCursor::End);
        QTest::keyClicks(c.form->Text1, QStringLiteral("note"));
        c.port().receive(QStringLiteral("two"));
        c.tick();
        QCOMPARE(c.form->text1Text(), QStringLiteral("one\r\nnotetwo\r\n"));
    }

    void boxKeepsTheNewestWholeLinesWithinItsBound() {
        CaptureApp c;
        // Line breaks count as one character each.
        c.form->keptCharacters = 8;
        c.start();
        c.port().receive(QStringLiteral("aaa\r\nbbb\r\nccc"));
        c.tick();
        QCOMPARE(c.form->text1Text(), QStringLiteral("bbb\r\nccc\r\n"));
        c.port().receive(QStringLiteral("dd"));
        c.tick();
        QCOMPARE(c.form->text1Text(), QStringLiteral("ccc\r\ndd\r\n"));
    }

    void menuAgainKeepsPortTextAndCapture() {
        CaptureApp c;
        c.start();
        c.port().receive(QStringLiteral("kept"));
        c.tick();
        c.form->hide();
        child<QAction>(*c.app.windows().find<MainWindow>(), "mnuTideGaugeValeport780").trigger();
        QCOMPARE(c.app.windows().find<GaugeCaptureWindow>(), c.form);
        QVERIFY(c.form->isVisible());
        QCOMPARE(c.app.serialPorts.created.size(), std::size_t{1});
        QCOMPARE(c.port().opens, 1);
        QVERIFY(c.form->captureTimer->isActive());
        QCOMPARE(c.form->text1Text(), QStringLiteral("kept\r\n"));
    }

    void missingPortIsNamedOnceAndCaptureStartsWhenItAppears() {
        testing::TestApp app;
        app.serialPorts.openError = QStringLiteral("No such file or directory");
        app.windows().instance<SplashScreen>();
        child<QAction>(app.windows().show<MainWindow>(), "mnuTideGaugeValeport780").trigger();
        GaugeCaptureWindow* form = app.windows().find<GaugeCaptureWindow>();
        QVERIFY(form != nullptr && form->isVisible());
        QCOMPARE(app.messages.texts(),
                 QStringList{QStringLiteral("The tide gauge port COM1 (/dev/ttyS0) could not be "
                                            "opened: No such file or directory")});
        QCOMPARE(app.messages.shown.front().icon, MessageIcon::Exclamation);

        testing::FakeSerialPort& port = *app.serialPorts.last();
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        QMetaObject::invokeMethod(form->captureTimer, "timeout");
        QCOMPARE(port.opens, 2);
        QCOMPARE(app.messages.shown.size(), std::size_t{1});

        port.openError.clear();
        QMetaObject::invokeMethod(form->captureTimer, "timeout");
        QVERIFY(port.isOpen());
        port.receive(QStringLiteral("back"));
        QMetaObject::invokeMethod(form->captureTimer, "timeout");
        QCOMPARE(form->text1Text(), QStringLiteral("back\r\n"));
    }

    void vanishedPortIsReportedOnceAndCaptureResumes() {
        CaptureApp c;
        c.start();
        c.port().receive(QStringLiteral("before"));
        c.tick();
        c.port().openError = QStringLiteral("No such device");
        c.port().disappear();
        c.port().disappear();
        c.tick();
        c.tick();
        QCOMPARE(c.app.messages.texts(),
                 QStringList{QStringLiteral(
                     "The tide gauge port COM1 (/dev/ttyS0) is no longer available. Capture "
                     "goes on when the device is back.")});

        c.port().openError.clear();
        c.port().receive(QStringLiteral("after"));
        c.tick();
        QVERIFY(c.port().isOpen());
        QCOMPARE(c.form->text1Text(), QStringLiteral("before\r\nafter\r\n"));
        // A new loss is a new message.
        c.port().disappear();
        QCOMPARE(c.app.messages.shown.size(), std::size_t{2});
    }

    void closingRunsTheShutdown_data() {
        QTest::addColumn<bool>("calibrationChanged");
        QTest::newRow("calibration applied") << true;
        QTest::newRow("nothing applied") << false;
    }
    void closingRunsTheShutdown() {
        QFETCH(bool, calibrationChanged);
        CaptureApp c;
        c.app.state().calibrationChanged = calibrationChanged;
        c.app.state().calibration = {15, 30, 45, 60};
        c.start();
        QPointer<testing::FakeSerialPort> port = c.app.serialPorts.last();
        c.form->close();
        QVERIFY(c.app.programEnded());
        QVERIFY(c.app.windows().openInOrder().empty());
        QVERIFY(port && !port->isOpen());
        QCOMPARE(QFile::exists(c.app.pathInFolder(QStringLiteral("settings.ini"))),
                 calibrationChanged);
        testing::flushDeletes();
        QVERIFY(!port);
    }

    void exitFromTheMainWindowClosesTheCaptureWindowToo() {
        CaptureApp c;
        c.app.state().calibrationChanged = true;
        QPointer<testing::FakeSerialPort> port = c.app.serialPorts.last();
        child<QAction>(*c.app.windows().find<MainWindow>(), "mnuFileExit").trigger();
        QVERIFY(c.app.programEnded());
        QVERIFY(port && !port->isOpen());
        QVERIFY(QFile::exists(c.app.pathInFolder(QStringLiteral("settings.ini"))));
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::CaptureWindowTest)
#include "GaugeCaptureWindowTest.moc"
