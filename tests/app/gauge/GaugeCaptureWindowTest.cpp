/*
 * Checks the capture window against a fake serial port, mostly without waiting for real time.
 * CaptureApp reaches the window through the main window's menu; a test then presses Start, puts
 * text into the port with receive() and fires the capture timer by hand with tick(), which makes
 * the window read. The results are seen in the window's text, in the port's counts of reads and
 * opens, and in the messages kept by the fake services. The tests go from loading and line cutting
 * through folding and the size limit to lost ports and the shutdown.
 */
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include "../main/DesktopTestSupport.h"
#include "app/gauge/GaugeCaptureWindow.h"
#include "app/main/MainWindow.h"
#include "app/splash/SplashScreen.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/FixedGeometry.h"

using tavmeli::testing::accessible;
using tavmeli::testing::child;

namespace tavmeli {
namespace {

// Stands outside CaptureApp because the missing-port test builds its program itself and needs the
// timer as well.
QTimer& captureTimer(const GaugeCaptureWindow& window) {
    return child<QTimer>(window, "captureTimer");
}

const QString kGaugeLine =
    QStringLiteral("ID:01 TIME:20/11/2009 09:29:00 P(dBar)= 3.487 D(m)= 3.152");

// The program as the menu reaches the capture window: splash (hidden), main window, capture.
struct CaptureApp {
    testing::TestApp app;
    // Not owned here: the program's window list holds the window. The pointer is not cleared on
    // closing, so the shutdown tests look at the port through a QPointer instead.
    GaugeCaptureWindow* window = nullptr;

    CaptureApp() {
        app.windows().instance<SplashScreen>();
        child<QAction>(app.windows().show<MainWindow>(), "mnuTideGaugeValeport780").trigger();
        window = app.windows().find<GaugeCaptureWindow>();
    }
    // The port created last. The reference holds only until the program deletes the port, which it
    // does after the shutdown.
    testing::FakeSerialPort& port() { return *app.serialPorts.last(); }
    QPushButton& startButton() const { return child<QPushButton>(*window, "Command1"); }
    QPlainTextEdit& captureView() const { return child<QPlainTextEdit>(*window, "Text1"); }
    QTimer& timer() const { return captureTimer(*window); }
    // One expiry of the capture timer, as if its interval had passed.
    void tick() {
        // Invoking the signal works on a stopped timer too, so this check is what proves that
        // capture is running.
        QVERIFY(timer().isActive());
        // timeout is a private signal that cannot be emitted from outside QTimer, so it is invoked
        // by name. The connected slots run before the call returns, and results can be compared
        // straight away.
        QMetaObject::invokeMethod(&timer(), "timeout");
    }
    void start() { QTest::mouseClick(&startButton(), Qt::LeftButton); }
};

}  // namespace

class CaptureWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Showing the window already opens the port, but reading waits for Start: the timer is still
    // inactive. The settings string means 4800 baud, no parity, 8 data bits and 1 stop bit.
    void loadOpensPortOneAtGaugeSettingsAndClearsTheBox() {
        CaptureApp c;
        QVERIFY(c.window != nullptr);
        QVERIFY(c.window->isVisible());
        QCOMPARE(c.window->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(c.startButton().text(), QStringLiteral("&Start"));
        QCOMPARE(c.window->capturedText(), QString());
        QCOMPARE(c.port().portNumber(), 1);
        QCOMPARE(c.port().lineSettings(), QStringLiteral("4800,N,8,1"));
        QVERIFY(c.port().isOpen());
        QVERIFY(!c.timer().isActive());
        QVERIFY(c.app.messages.shown.empty());
    }

    void controlsStandAtTheirPlacesInTabOrder() {
        CaptureApp c;
        // A twip is 1/1440 inch, or 15 to the pixel at 96 dpi, so 120 twips are 8 pixels there.
        QCOMPARE(geometryTwips(c.startButton()), (TwipsRect{120, 240, 1575, 495}));
        QCOMPARE(geometryTwips(c.captureView()), (TwipsRect{360, 1080, 5295, 3495}));
        QVERIFY(c.window->rect().contains(c.captureView().geometry()));
        c.window->activateWindow();
        // Keyboard focus belongs to the active window, so the Tab checks below mean nothing until
        // this one is active.
        QVERIFY(QTest::qWaitForWindowActive(c.window, 60000));
        c.startButton().setFocus();
        QTest::keyClick(&c.startButton(), Qt::Key_Tab);
        QVERIFY(c.captureView().hasFocus());
        // The box passes Tab on, to the decoded reading beside it, instead of taking it as text.
        QTest::keyClick(&c.captureView(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("gaugeReadingBox"));
        QCOMPARE(c.window->capturedText(), QString());
    }

    // Each string in reads is one read from the port. It is cut at CR LF only, and each piece gets
    // a CR LF after it, so a read that ends in CR LF leaves a blank line and the next read begins
    // on a new line.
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
            // One tick for each piece of text keeps the reads apart; received together, they could
            // be read and cut as one.
            c.port().receive(read);
            c.tick();
        }
        QCOMPARE(c.window->capturedText(), expected);
        // One port read per timer expiry, the empty one included: "A", "" and "B" make three.
        QCOMPARE(c.port().reads(), reads.size());
    }

    // A stretch with no CR LF is shown in pieces of at most kFoldLength characters, and folds is
    // the number of breaks, one fewer than the pieces. The 256 KiB row needs a fold length that
    // divides it evenly: with 4096 it would be 64 pieces and 63 folds.
    void dataWithoutLineEndsIsShownFoldedAndReadsBackAsReceived_data() {
        constexpr int kFold = GaugeCaptureWindow::kFoldLength;
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("folds");
        QTest::newRow("one piece long") << QString(kFold, QLatin1Char('x')) << 0;
        QTest::newRow("one character more") << QString(kFold + 1, QLatin1Char('x')) << 1;
        QTest::newRow("256 KiB at the wrong speed")
            << QString(256 * 1024, QLatin1Char('\xfe')) << 256 * 1024 / kFold - 1;
        // The long line is two full pieces plus the five characters of "a\rb\nc", so it takes
        // three pieces and two folds. The short lines around it are not folded.
        QTest::newRow("between short lines, lone CR and LF inside")
            << QStringLiteral("3.152\r\n") + QString(kFold * 2, QLatin1Char('y')) +
                   QStringLiteral("a\rb\nc\r\n3.153")
            << 2;
    }
    void dataWithoutLineEndsIsShownFoldedAndReadsBackAsReceived() {
        QFETCH(QString, read);
        QFETCH(int, folds);
        CaptureApp c;
        c.start();
        c.port().receive(read);
        c.tick();
        // Folding is for display only: the text read back has neither fold marks nor breaks at the
        // folds.
        QCOMPARE(c.window->capturedText(), read + QStringLiteral("\r\n"));
        // Every line the view lays out is at most one piece and its fold mark long; the pieces of
        // a folded line end in the mark, the line's end does not.
        int marks = 0;
        const QTextDocument& document = *c.captureView().document();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // QTextBlock::length() counts the block's separator, so the limit is the piece, its
            // fold mark and that separator.
            QVERIFY2(block.length() <= GaugeCaptureWindow::kFoldLength + 2,
                     qPrintable(QString::number(block.length())));
            marks += block.text().endsWith(QChar(u'\u21A9')) ? 1 : 0;
        }
        QCOMPARE(marks, folds);
    }

    void foldedDataKeepsTheBoxWithinItsBoundAndTheDecoderGetsTheBytes() {
        constexpr int kFold = GaugeCaptureWindow::kFoldLength;
        CaptureApp c;
        // Room for three pieces' worth of characters. The marks and line breaks count too, so
        // three whole pieces do not fit and two should remain.
        c.window->setKeptCharacters(std::size_t{3} * kFold);
        c.start();
        QString read;
        for (int piece = 0; piece < 64; ++piece) {
            // Neighbouring pieces differ in their letter, so a piece lost or out of order would
            // break the comparison with the end of the text. The last, number 63, is made of "l".
            read += QString(kFold, QLatin1Char(static_cast<char>('a' + piece % 26)));
        }
        c.port().receive(read);
        c.tick();
        // The newest pieces stay, whole, within the bound.
        const QString shown = c.window->capturedText();
        // A QTextDocument counts one closing paragraph separator even when it is empty; the
        // subtraction leaves that out.
        QVERIFY(c.captureView().document()->characterCount() - 1 <= 3 * kFold);
        QVERIFY2(shown.size() >= kFold * 2, qPrintable(QString::number(shown.size())));
        QVERIFY((read + QStringLiteral("\r\n")).endsWith(shown));
        // The decoder saw the 256 KiB as one line, too long to read, and reads the next one.
        c.port().receive(QStringLiteral("\r\n3.152\r\n"));
        // The CR LF at the front ends the overlong line, which is refused, and "3.152" after it is
        // decoded in the same read.
        c.tick();
        QCOMPARE(accessible<QLineEdit>(*c.window, "Rejected lines").text(), QStringLiteral("1"));
        QVERIFY(accessible<QLineEdit>(*c.window, "Gauge reading").text().endsWith(" m"));
    }

    // Runs on the real timer, not on tick(), because the subject is how often the timer itself
    // causes a read.
    void startTwiceReadsOncePerIntervalAndShowsWhatWaited() {
        CaptureApp c;
        c.port().receive(QStringLiteral("waited\r\n"));
        c.start();
        c.start();
        QCOMPARE(c.timer().interval(), GaugeCaptureWindow::kCaptureIntervalMs);
        QTRY_COMPARE_WITH_TIMEOUT(c.port().reads(), 1, 60000);
        QCOMPARE(c.window->capturedText(), QStringLiteral("waited\r\n\r\n"));
        // The next interval reads once: the second start made no second reader.
        const QSignalSpy intervals(&c.timer(), &QTimer::timeout);
        // Slots run in the order they were connected. The spy came after the window's reader, so
        // by the time it has counted an expiry that read is done and can be compared without a
        // further wait.
        QTRY_COMPARE_WITH_TIMEOUT(intervals.count(), 1, 60000);
        QCOMPARE(c.port().reads(), 2);
    }

    void typedTextStaysAndCaptureFollowsIt() {
        CaptureApp c;
        c.start();
        c.port().receive(QStringLiteral("one"));
        c.tick();
        c.captureView().setFocus();
        // After "one" and its line end the cursor stands on a new, empty last line. The note is
        // typed there, and since capture adds no break before its text, "two" follows it directly.
        c.captureView().moveCursor(QTextCursor::End);
        QTest::keyClicks(&c.captureView(), QStringLiteral("note"));
        c.port().receive(QStringLiteral("two"));
        c.tick();
        QCOMPARE(c.window->capturedText(), QStringLiteral("one\r\nnotetwo\r\n"));
    }

    void boxKeepsTheNewestWholeLinesWithinItsBound() {
        CaptureApp c;
        // Line breaks count as one character each.
        c.window->setKeptCharacters(8);
        c.start();
        c.port().receive(QStringLiteral("aaa\r\nbbb\r\nccc"));
        c.tick();
        QCOMPARE(c.window->capturedText(), QStringLiteral("bbb\r\nccc\r\n"));
        c.port().receive(QStringLiteral("dd"));
        c.tick();
        QCOMPARE(c.window->capturedText(), QStringLiteral("ccc\r\ndd\r\n"));
    }

    void menuAgainKeepsPortTextAndCapture() {
        CaptureApp c;
        c.start();
        c.port().receive(QStringLiteral("kept"));
        c.tick();
        // Hidden, not closed, because closing this window ends the whole program.
        c.window->hide();
        child<QAction>(*c.app.windows().find<MainWindow>(), "mnuTideGaugeValeport780").trigger();
        QCOMPARE(c.app.windows().find<GaugeCaptureWindow>(), c.window);
        QVERIFY(c.window->isVisible());
        // Neither a second port nor a second opening: the menu shows the same window again, with
        // its capture still running.
        QCOMPARE(c.app.serialPorts.created.size(), std::size_t{1});
        QCOMPARE(c.port().opens(), 1);
        QVERIFY(c.timer().isActive());
        QCOMPARE(c.window->capturedText(), QStringLiteral("kept\r\n"));
    }

    void missingPortIsNamedOnceAndCaptureStartsWhenItAppears() {
        testing::TestApp app;
        // The error has to be set before the menu opens the port, which is why CaptureApp, whose
        // constructor goes through the menu, is not used here.
        app.serialPorts.openError = QStringLiteral("No such file or directory");
        app.windows().instance<SplashScreen>();
        child<QAction>(app.windows().show<MainWindow>(), "mnuTideGaugeValeport780").trigger();
        GaugeCaptureWindow* window = app.windows().find<GaugeCaptureWindow>();
        QVERIFY(window != nullptr && window->isVisible());
        QCOMPARE(app.messages.texts(),
                 QStringList{QStringLiteral("The tide gauge port COM1 (/dev/ttyS0) could not be "
                                            "opened: No such file or directory")});
        QCOMPARE(app.messages.shown.front().icon, MessageIcon::Exclamation);

        testing::FakeSerialPort& port = *app.serialPorts.last();
        QTest::mouseClick(&child<QPushButton>(*window, "Command1"), Qt::LeftButton);
        QMetaObject::invokeMethod(&captureTimer(*window), "timeout");
        // One attempt when the window loaded and one more after Start and a timer expiry. The
        // second failure adds no message.
        QCOMPARE(port.opens(), 2);
        QCOMPARE(app.messages.shown.size(), std::size_t{1});

        port.setOpenError({});
        // With the error cleared, this expiry reopens the port; the text that follows is read at
        // the next.
        QMetaObject::invokeMethod(&captureTimer(*window), "timeout");
        QVERIFY(port.isOpen());
        port.receive(QStringLiteral("back"));
        QMetaObject::invokeMethod(&captureTimer(*window), "timeout");
        QCOMPARE(window->capturedText(), QStringLiteral("back\r\n"));
    }

    void vanishedPortIsReportedOnceAndCaptureResumes() {
        CaptureApp c;
        c.start();
        c.port().receive(QStringLiteral("before"));
        c.tick();
        // Makes the reopening attempts of the next two ticks fail, so the device stays away.
        c.port().setOpenError(QStringLiteral("No such device"));
        c.port().disappear();
        // The loss is signalled twice and followed by two failed attempts, yet one message is
        // expected for all four events.
        c.port().disappear();
        c.tick();
        c.tick();
        QCOMPARE(c.app.messages.texts(),
                 QStringList{QStringLiteral(
                     "The tide gauge port COM1 (/dev/ttyS0) is no longer available. Capture "
                     "goes on when the device is back.")});

        c.port().setOpenError({});
        c.port().receive(QStringLiteral("after"));
        // A single expiry both reopens the port and reads the text that was waiting.
        c.tick();
        QVERIFY(c.port().isOpen());
        QCOMPARE(c.window->capturedText(), QStringLiteral("before\r\nafter\r\n"));
        // A new loss is a new message.
        c.port().disappear();
        // Reopening ended the earlier loss, so this one is reported again, and at once, without a
        // tick.
        QCOMPARE(c.app.messages.shown.size(), std::size_t{2});
    }

    void closingRunsTheShutdown_data() {
        QTest::addColumn<bool>("calibrationChanged");
        QTest::newRow("calibration applied") << true;
        QTest::newRow("nothing applied") << false;
    }
    // Closing the capture window ends the program and every open window with it. settings.ini is
    // written only when the calibration has been changed.
    void closingRunsTheShutdown() {
        QFETCH(bool, calibrationChanged);
        CaptureApp c;
        c.app.settings().calibrationChanged = calibrationChanged;
        c.app.settings().calibration = {15, 30, 45, 60};
        c.start();
        // A QPointer turns null when its object is deleted, which lets the test tell a port that
        // is closed from one that is gone.
        QPointer<testing::FakeSerialPort> port = c.app.serialPorts.last();
        c.window->close();
        QVERIFY(c.app.programEnded());
        QVERIFY(c.app.windows().openInOrder().empty());
        QVERIFY(port && !port->isOpen());
        QCOMPARE(QFile::exists(c.app.pathInFolder(QStringLiteral("settings.ini"))),
                 calibrationChanged);
        // The port is closed during close() but deleted later, so it is still there above and null
        // only after the pending deletions have run.
        testing::flushDeletes();
        QVERIFY(!port);
    }

    // Each row gives an answer, whether the program then ends, and whether lake.acv is written.
    // Save and Discard both end it; Cancel does neither.
    void closingAsksAboutAnUnsavedCurveFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("written");
        QTest::newRow("Save") << int(UnsavedChangesAnswer::Save) << true << true;
        QTest::newRow("Discard") << int(UnsavedChangesAnswer::Discard) << true << false;
        QTest::newRow("Cancel") << int(UnsavedChangesAnswer::Cancel) << false << false;
    }
    void closingAsksAboutAnUnsavedCurveFirst() {
        QFETCH(int, answer);
        QFETCH(bool, ended);
        QFETCH(bool, written);
        CaptureApp c;
        MainWindow& main = *c.app.windows().find<MainWindow>();
        const QString lake = c.app.pathInFolder(QStringLiteral("lake.acv"));
        testing::newAndImport(c.app, main, lake);
        QVERIFY(main.isWindowModified());
        c.start();
        QPointer<testing::FakeSerialPort> port = c.app.serialPorts.last();
        // The answer is laid ready beforehand because the question comes up during close().
        c.app.messages.unsavedChangesAnswers.push_back(static_cast<UnsavedChangesAnswer>(answer));
        c.window->close();
        // The closing may still have work to do after close() returns, so the file and the ended
        // state are checked only once that is finished.
        testing::waitForWork(c.app);
        QCOMPARE(c.app.messages.unsavedChangesQuestions.size(), 1);
        QVERIFY(c.app.messages.unsavedChangesQuestions[0].contains(QStringLiteral("lake.acv")));
        QCOMPARE(c.app.programEnded(), ended);
        QCOMPARE(QFile::exists(lake), written);
        if (!ended) {
            // Cancel: the program, the capture window and its capture go on, the curve unsaved.
            QCOMPARE(c.app.windows().find<GaugeCaptureWindow>(), c.window);
            QVERIFY(c.window->isVisible());
            QVERIFY(port && port->isOpen());
            QVERIFY(c.timer().isActive());
            QVERIFY(main.isWindowModified());
            // A visible window and an active timer are not enough: new text must still arrive
            // after Cancel.
            port->receive(QStringLiteral("still"));
            c.tick();
            QCOMPARE(c.window->capturedText(), QStringLiteral("still\r\n"));
        }
    }

    // Start is not pressed here: the port has been open since the window loaded, and leaving
    // through the main window's menu must close it and write the changed calibration just the
    // same.
    void exitFromTheMainWindowClosesTheCaptureWindowToo() {
        CaptureApp c;
        c.app.settings().calibrationChanged = true;
        QPointer<testing::FakeSerialPort> port = c.app.serialPorts.last();
        child<QAction>(*c.app.windows().find<MainWindow>(), "mnuFileExit").trigger();
        QVERIFY(c.app.programEnded());
        QVERIFY(port && !port->isOpen());
        QVERIFY(QFile::exists(c.app.pathInFolder(QStringLiteral("settings.ini"))));
    }
};

}  // namespace tavmeli

// Generates a main() that creates the QApplication these widgets need before the first test runs.
QTEST_MAIN(tavmeli::CaptureWindowTest)
#include "GaugeCaptureWindowTest.moc"
