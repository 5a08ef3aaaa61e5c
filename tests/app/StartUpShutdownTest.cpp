/*
 * Takes the program through its life over the fakes of a TestApp: start() reads settings.ini and
 * shows the splash, a key there ends the program, and a click on its frame opens the main window.
 * Closing the last visible window ends the program, and the settings are written on the way out
 * only if the calibration was changed. A test that needs a certain settings.ini puts it in the
 * application's folder before start(), because that is when it is read. Later changes to the file
 * or to the settings in memory then act on the write alone.
 */
#include <sys/resource.h>
#include <QFile>
#include <QtTest>
#include <csignal>

#include "app/SettingsStore.h"
#include "app/main/MainWindow.h"
#include "app/splash/SplashScreen.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

// The columns 12 and 34 differ from the fallback of 40 and 60, so a test can tell whether the file
// was read. Several tests also compare the file with these bytes at the end to show that it was
// not rewritten.
const QByteArray kSettings =
    "\"[ TextCol_1 ]\"\r\n12\r\n\"[ TextCol_2 ]\"\r\n34\r\n"
    "\"[ PLOTGRIDleft ]\"\r\n120\r\n\"[ PLOTGRIDright ]\"\r\n0\r\n"
    "\"[ PLOTGRIDtop ]\"\r\n45\r\n\"[ PLOTGRIDbottom ]\"\r\n30\r\n";

// Points at the list of the test that is running and is null otherwise. It has to be set before a
// LaterWindow closes, because onClosing writes through it.
std::vector<std::string>* g_unloads = nullptr;

// A window opened after the main window, to see the order of the shutdown.
class LaterWindow final : public ManagedWindow<QWidget> {
  public:
    using ManagedWindow<QWidget>::ManagedWindow;

  protected:
    void onClosing() override { g_unloads->push_back("later"); }
};

// The folder must exist already, as that of a TestApp does.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class StartUpShutdownTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void startUpReadsTheSettingsQuietly() {
        testing::TestApp app;
        writeFile(app.pathInFolder("settings.ini"), kSettings);
        // Set beforehand, so that the last check proves that start() clears the flag.
        app.settings().calibrationChanged = true;
        app.application().start();

        auto* splash = app.windows().find<SplashScreen>();
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(child<QLabel>(*splash, "lblVersion").text(), QStringLiteral("Version 1.1.10"));
        QCOMPARE(child<QLabel>(*splash, "lblCompanyProduct").text(), QStringLiteral("Tavmeli"));
        QVERIFY(app.messages.shown.empty());
        // QCOMPARE wants the same type on both sides, hence the explicit std::int16_t.
        QCOMPARE(app.settings().columnEnds.columnEnd1, std::int16_t{12});
        QCOMPARE(app.settings().columnEnds.columnEnd2, std::int16_t{34});
        const CalibrationOffsets& offsets = app.settings().calibration;
        QCOMPARE((std::vector<int>{offsets.gridLeft, offsets.gridRight, offsets.gridTop,
                                   offsets.gridBottom}),
                 (std::vector<int>{120, 0, 45, 30}));
        QVERIFY(!app.settings().calibrationChanged);
    }

    void aBadSettingsFileIsReportedAndTheColumnsFallBack() {
        // Values before the first bad one are kept and those after it have no effect. With a
        // column of 81, gridLeft is 7 but the 9 for gridTop is lost. With 40000, which is above
        // the 16-bit limit of 32767, the 12 that follows does not reach the first column. That
        // last case is reported once, because the column keys themselves hold nothing wrong.
        const struct {
            const char* name;
            QByteArray content;  // empty: no file
            int gridLeft;
            int reports;  // the column editor reads the two column keys once more
        } cases[] = {
            {"missing", {}, 0, 2},
            {"column of 81",
             "\"[ PLOTGRIDleft ]\"\r\n7\r\n\"[ TextCol_1 ]\"\r\n81\r\n"
             "\"[ PLOTGRIDtop ]\"\r\n9\r\n",
             7, 2},
            {"offset beyond 16 bits",
             "\"[ PLOTGRIDleft ]\"\r\n7\r\n\"[ PLOTGRIDtop ]\"\r\n40000\r\n"
             "\"[ TextCol_1 ]\"\r\n12\r\n",
             7, 1},
        };
        for (const auto& c : cases) {
            testing::TestApp app;
            if (!c.content.isEmpty()) {
                writeFile(app.pathInFolder("settings.ini"), c.content);
            }
            app.application().start();
            // The expected list is the same text repeated c.reports times, so any other message
            // fails the test as well.
            QCOMPARE(
                app.messages.texts(),
                QStringList(c.reports,
                            QStringLiteral("There is an error in the ...\\settings.ini file ")));
            QCOMPARE(app.messages.shown.back().icon, MessageIcon::None);
            QCOMPARE(app.settings().columnEnds.columnEnd1, std::int16_t{40});
            QCOMPARE(app.settings().columnEnds.columnEnd2, std::int16_t{60});
            QCOMPARE(int(app.settings().calibration.gridLeft), c.gridLeft);
            QCOMPARE(int(app.settings().calibration.gridTop), 0);
            QVERIFY(!app.settings().calibrationChanged);
            // A bad file does not stop the start: the splash is open all the same.
            QVERIFY(app.windows().isOpen<SplashScreen>());
        }
    }

    void aKeyOnTheSplashEndsTheProgramBeforeTheMainWindow() {
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Return}) {
            testing::TestApp app;
            writeFile(app.pathInFolder("settings.ini"), kSettings);
            app.application().start();
            // Shift alone must leave the program running. It is tried first, because the splash is
            // gone after the next key.
            QTest::keyClick(app.windows().find<SplashScreen>(), Qt::Key_Shift);
            QVERIFY(!app.programEnded());
            QTest::keyClick(app.windows().find<SplashScreen>(), key);
            QVERIFY(app.programEnded());
            QVERIFY(app.windows().openInOrder().empty());
            QVERIFY(readFile(app.pathInFolder("settings.ini")) == kSettings);
        }
    }

    void aClickOnTheSplashShowsTheMainWindow() {
        // On the frame's bare surface, and on the line drawn across it.
        for (const bool onTheLine : {false, true}) {
            testing::TestApp app;
            app.application().start();
            auto* splash = app.windows().find<SplashScreen>();
            QFrame& frame = child<QFrame>(*splash, "Frame1");
            const QPoint at =
                onTheLine ? child<QFrame>(*splash, "Line1").geometry().center() : QPoint(10, 10);
            // childAt gives null where only the bare frame lies under the point, and the click
            // then goes to the frame itself. Otherwise it goes to the child, with the point
            // converted, since mouseClick expects the coordinates of the widget it is given.
            QWidget* target = frame.childAt(at);
            QTest::mouseClick(target ? target : &frame, Qt::LeftButton, {},
                              target ? target->mapFrom(&frame, at) : at);
            QVERIFY(!splash->isVisible());
            // The click hides the splash but does not close it, so it still counts as an open
            // window.
            QVERIFY(app.windows().isOpen<SplashScreen>());
            auto* main = app.windows().find<MainWindow>();
            QVERIFY(main && main->isVisible());

            // The program has to end here although the hidden splash was still open.
            app.windows().close<MainWindow>();
            QVERIFY(app.programEnded());
        }
    }

    void clicksOnTheLogoDoNothing() {
        testing::TestApp app;
        app.application().start();
        auto* splash = app.windows().find<SplashScreen>();
        // Without a position the click lands in the middle of the label. If it were passed on to
        // the frame, the main window would open.
        QTest::mouseClick(&child<QLabel>(*splash, "imgLogo"), Qt::LeftButton);
        QTest::mouseClick(&child<QLabel>(*splash, "lblVersion"), Qt::LeftButton);
        QVERIFY(splash->isVisible());
        QVERIFY(!app.windows().isOpen<MainWindow>());
    }

    void exitAndTheCloseBoxShutDownInReverseLoadOrder() {
        for (const bool useCloseBox : {false, true}) {
            // Declared before app and so destroyed after it: the list is still there for any
            // window that closes along with app.
            std::vector<std::string> unloads;
            g_unloads = &unloads;
            testing::TestApp app;
            writeFile(app.pathInFolder("settings.ini"), kSettings);
            app.application().start();
            QTest::mouseClick(&child<QFrame>(*app.windows().find<SplashScreen>(), "Frame1"),
                              Qt::LeftButton, {}, QPoint(5, 5));
            auto* main = app.windows().find<MainWindow>();
            // Only the main window is asked to close below, by its close box or by the menu, so an
            // entry in the list shows that the shutdown closed this window too.
            app.windows().show<LaterWindow>();
            if (useCloseBox) {
                main->close();
            } else {
                child<QAction>(*main, "mnuFileExit").trigger();
            }
            QVERIFY(app.programEnded());
            // Exactly one entry: the window was closed, and not a second time.
            QCOMPARE(unloads, std::vector<std::string>{"later"});
            QVERIFY(app.windows().openInOrder().empty());
            QVERIFY2(readFile(app.pathInFolder("settings.ini")) == kSettings,
                     "nothing applied, nothing written");
            g_unloads = nullptr;
        }
    }

    void shutdownWritesTheSettingsWhenTheCalibrationChanged() {
        testing::TestApp app;
        writeFile(app.pathInFolder("settings.ini"), kSettings);
        app.application().start();
        // Four different values, so that offsets written under the wrong key would be noticed.
        app.settings().calibration = {1, 2, 3, 4};
        app.settings().calibrationChanged = true;
        app.windows().close<SplashScreen>();
        QVERIFY(app.programEnded());
        // The expected bytes are written out in full, which fixes the key order, the quotes and
        // the line ends of the file. The columns 12 and 34 come back unchanged from the file read
        // at the start.
        QCOMPARE(readFile(app.pathInFolder("settings.ini")),
                 QByteArray("\"[ TextCol_1 ]\"\r\n12\r\n\"[ TextCol_2 ]\"\r\n34\r\n"
                            "\"[ PLOTGRIDleft ]\"\r\n1\r\n\"[ PLOTGRIDright ]\"\r\n2\r\n"
                            "\"[ PLOTGRIDtop ]\"\r\n3\r\n\"[ PLOTGRIDbottom ]\"\r\n4\r\n"));
    }

    void aFailedWriteIsReportedAndTheShutdownGoesOn() {
        testing::TestApp app;
        writeFile(app.pathInFolder("settings.ini"), kSettings);
        app.application().start();
        // The start needs the real file, so the folder takes its place only afterwards.
        QVERIFY(QFile::remove(app.pathInFolder("settings.ini")));
        // A folder where the file should be: it cannot be replaced.
        QVERIFY(QDir(app.folder()).mkdir("settings.ini"));
        app.settings().calibrationChanged = true;
        app.settings().calibration.gridTop = 9;
        app.windows().close<SplashScreen>();
        QCOMPARE(app.messages.texts(), QStringList{"There is an error saving the file !"});
        // The failed write does not undo the change in memory.
        QCOMPARE(int(app.settings().calibration.gridTop), 9);
        QVERIFY(app.programEnded());
    }

    void aWriteThatFailsPartWayKeepsThePreviousFile() {
        testing::TestApp app;
        writeFile(app.pathInFolder("settings.ini"), kSettings);
        app.application().start();
        app.settings().calibrationChanged = true;
        app.settings().calibration.gridTop = 9;
        // A disk that takes no more than a few bytes.
        struct rlimit limit {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again afterwards.
        const rlimit small{8, limit.rlim_max};
        // By default SIGXFSZ ends the process when a write passes the limit. With the signal
        // ignored, the write returns an error that the program can handle.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        writeSettingsFile(app.application());
        // The limit and the handler go back before any check, because a failed QCOMPARE returns at
        // once and the tests that follow have to write files again.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previousHandler);
        QCOMPARE(app.messages.texts(), QStringList{"There is an error saving the file !"});
        QVERIFY(readFile(app.pathInFolder("settings.ini")) == kSettings);
        // The old file must be the only one in the folder, so nothing half-written is left beside
        // it.
        QCOMPARE(QDir(app.folder()).entryList(QDir::Files), QStringList{"settings.ini"});
        QCOMPARE(int(app.settings().calibration.gridTop), 9);
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::StartUpShutdownTest)
#include "StartUpShutdownTest.moc"
