// The start as the program runs it: the splash is on screen before settings.ini is read and the
// column editor loaded; that rest of the start runs after the splash's first frame, or first
// thing when a click or a key reaches the splash before then, with the same messages in the same
// order as a start done in one go.
#include <QFile>
#include <QtTest>

#include "app/import/ColumnEndsPage.h"
#include "app/main/MainWindow.h"
#include "app/splash/SplashScreen.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

const QByteArray kSettings =
    "\"[ TextCol_1 ]\"\r\n12\r\n\"[ TextCol_2 ]\"\r\n34\r\n"
    "\"[ PLOTGRIDleft ]\"\r\n120\r\n\"[ PLOTGRIDright ]\"\r\n0\r\n"
    "\"[ PLOTGRIDtop ]\"\r\n45\r\n\"[ PLOTGRIDbottom ]\"\r\n30\r\n";
const QString kReadError = QStringLiteral("There is an error in the ...\\settings.ini file ");
const QString kSaveQuestion = QStringLiteral(" The Settings are changed !! SAVE ?");

void writeSettings(testing::TestApp& app, const QByteArray& content) {
    if (content.isEmpty()) {
        return;  // no file
    }
    QFile file(app.pathInFolder(QStringLiteral("settings.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QString columnEnd1Text(testing::TestApp& app) {
    return QString::number(app.settings().columnEnds.columnEnd1);
}

}  // namespace

class SplashFirstStartTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theRestOfTheStartFollowsTheFirstFrame_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("columnEnd1");
        QTest::newRow("good settings") << kSettings << QStringList() << QStringLiteral("12");
        QTest::newRow("no settings")
            << QByteArray() << QStringList(2, kReadError) << QStringLiteral("40");
    }
    void theRestOfTheStartFollowsTheFirstFrame() {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, messages);
        QFETCH(QString, columnEnd1);
        testing::TestApp app;
        writeSettings(app, settings);
        // The program's own deferred work runs with the rest, before settings.ini is read.
        int deferredRuns = 0;
        std::size_t messagesBeforeDeferred = 99;
        app.application().startSplashFirst([&] {
            ++deferredRuns;
            messagesBeforeDeferred = app.messages.shown.size();
        });
        auto* splash = app.windows().find<SplashScreen>();
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(child<QLabel>(*splash, "lblVersion").text(), QStringLiteral("Version 1.1.10"));
        // Nothing read yet: no message, no editor.
        QVERIFY(app.messages.shown.empty());
        QVERIFY(!app.windows().find<ColumnEndsPage>());
        QCOMPARE(deferredRuns, 0);

        QVERIFY(QTest::qWaitForWindowExposed(splash, 60000));
        QTRY_COMPARE_WITH_TIMEOUT(deferredRuns, 1, 60000);
        QCOMPARE(app.messages.texts(), messages);
        QCOMPARE(columnEnd1Text(app), columnEnd1);
        // The column ends are read into the settings; no window opens for them.
        QVERIFY(!app.windows().find<ColumnEndsPage>());
        QVERIFY(!app.settings().calibrationChanged);
        QCOMPARE(messagesBeforeDeferred, std::size_t{0});
        // It runs once: later frames read nothing again.
        splash->repaint();
        QTest::qWait(100);
        QCOMPARE(app.messages.texts(), messages);
        QCOMPARE(deferredRuns, 1);
    }

    // A click or a key that reaches the splash first runs the rest of the start before it acts,
    // so the operator meets the same messages in the same order as after a start in one go.
    void anEarlyClickOrKeyFindsTheStartDone() {
        const struct {
            const char* name;
            bool click;
            QStringList messages;
        } cases[] = {
            {"click", true, QStringList(2, kReadError)},
            // The shutdown unloads the editor, which asks to save the defaults it was given.
            {"key", false, QStringList(2, kReadError) << kSaveQuestion},
        };
        for (const auto& c : cases) {
            testing::TestApp app;
            app.messages.answers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::No};
            int deferredRuns = 0;
            app.application().startSplashFirst([&] { ++deferredRuns; });
            auto* splash = app.windows().find<SplashScreen>();
            if (c.click) {
                QTest::mouseClick(&child<QFrame>(*splash, "Frame1"), Qt::LeftButton, {},
                                  QPoint(5, 5));
                auto* main = app.windows().find<MainWindow>();
                QVERIFY2(main && main->isVisible(), c.name);
                QCOMPARE(app.settings().columnEnds.columnEnd2, 60);
            } else {
                QTest::keyClick(splash, Qt::Key_A);
                QVERIFY2(app.programEnded(), c.name);
            }
            QCOMPARE(app.messages.texts(), c.messages);
            QCOMPARE(deferredRuns, 1);
            // The first frame's turn, should it still come, finds nothing left to do.
            QTest::qWait(100);
            QCOMPARE(app.messages.texts(), c.messages);
            QCOMPARE(deferredRuns, 1);
        }
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::SplashFirstStartTest)
#include "SplashFirstStartTest.moc"
