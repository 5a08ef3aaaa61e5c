// A program killed with SIGKILL after an import loses nothing: its next start offers the curve
// back. The program is this test's own executable started again as a child process ("--program
// import FOLDER" / "--program restart FOLDER"): the real application and windows over the
// stand-ins of tests/support, so that a script can pick the file dialog's answer and the
// "Restore" button, while the kill and the next start are those of a real process.
#include <QCoreApplication>
#include <QProcess>
#include <QtTest>
#include <cstdio>

#include "RecoverySteps.h"
#include "app/main/MainWindow.h"
#include "app/recovery/CurveRecovery.h"
#include "app/splash/SplashScreen.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace tavmeli {
namespace {

constexpr int kStartMs = 60000;

QByteArray curveText(testing::TestApp& app) {
    return QByteArray::fromStdString(CurveRecovery::fileText(app.curveModel().curve()));
}

void say(const QByteArray& line) {
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// The first copy: a New, the sample imported, and once its curve is kept, it waits to be killed.
int importAndWait(const QString& folder) {
    testing::TestApp app(folder);
    app.locale.format = NumberSeparators::point();
    writeSampleSettings(app);
    app.application().start();
    clickSplashAway(app);
    MainWindow& main = *app.windows().find<MainWindow>();
    app.fileDialogs.choose(app.pathInFolder(QStringLiteral("sample.acv")));
    testing::child<QAction>(main, "mnuFileNew").trigger();
    importSample(app, main);
    const QString kept = app.recovery().ownFilePath();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (readBytes(kept) == curveText(app)) {
            poll.stop();
            say("kept " + kept.toUtf8());
        }
    });
    poll.start(100);
    return QCoreApplication::exec();
}

// The next start: the offer is answered with Restore, then the program ends as a user ends it.
int restartAndRestore(const QString& folder) {
    testing::TestApp app(folder);
    app.messages.answers.push_back(MessageAnswer::Yes);
    app.application().start();
    clickSplashAway(app);
    for (const QString& text : app.messages.texts()) {
        say("message " + text.toUtf8().toHex());
    }
    say("curve " + curveText(app).toHex());
    app.windows().close<SplashScreen>();
    return 0;
}

}  // namespace

class RecoveryAfterKillTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aKilledProgramsCurveIsOfferedBackAtTheNextStart() {
        QTemporaryDir folder;
        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--program"), QStringLiteral("import"), folder.path()});
        QVERIFY(first.waitForStarted(kStartMs));
        QByteArray line;
        while (!line.endsWith('\n') && first.waitForReadyRead(kStartMs)) {
            line += first.readLine();
        }
        QVERIFY2(line.startsWith("kept "), line.constData());
        const QString kept = QString::fromUtf8(line.mid(5).trimmed());
        QCOMPARE(QFileInfo(kept).fileName(),
                 QStringLiteral("recovery-%1.acv").arg(first.processId()));
        const QByteArray keptCurve = readBytes(kept);
        QVERIFY(keptCurve.count('\n') > 2);

        first.kill();  // SIGKILL: no handler, no destructor runs
        QVERIFY(first.waitForFinished(kStartMs));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);
        QCOMPARE(readBytes(kept), keptCurve);

        QProcess next;
        next.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        next.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--program"), QStringLiteral("restart"), folder.path()});
        QVERIFY(next.waitForFinished(kStartMs));
        QCOMPARE(next.exitCode(), 0);
        const QList<QByteArray> said = next.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(said.size(), 2);
        QCOMPARE(QByteArray::fromHex(said[0].mid(8)), QByteArray(kRecoveryOffer));
        QCOMPARE(QByteArray::fromHex(said[1].mid(6)), keptCurve);
        // The restored copy kept the curve while it ran and removed it at its clean end; the
        // killed copy's file went once it was restored.
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("recovery-*")}, QDir::Files),
                 QStringList());
    }
};

}  // namespace tavmeli

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--program")) {
        return arguments[2] == QLatin1String("import") ? tavmeli::importAndWait(arguments[3])
                                                       : tavmeli::restartAndRestore(arguments[3]);
    }
    tavmeli::RecoveryAfterKillTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "RecoveryAfterKillTest.moc"
