// The recovery file of a curve that is not saved: kept after an import or a New, gone after a
// save, an Open or a clean exit, and offered back at the next start when its copy is gone.
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QtTest>

#include "RecoverySteps.h"
#include "app/SettingsStore.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "app/recovery/CurveRecovery.h"
#include "app/splash/SplashScreen.h"
#include "settings/SettingsFormat.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

constexpr int kWithinMs = CurveRecovery::kWriteDelayMs + 3000;

QByteArray curveText(testing::TestApp& app) {
    return QByteArray::fromStdString(CurveRecovery::fileText(app.curveModel().curve()));
}

QStringList recoveryEntries(const testing::TestApp& app) {
    return QDir(app.folder())
        .entryList({QStringLiteral("recovery-*")}, QDir::AllEntries | QDir::NoDotAndDotDot);
}

// A process number no running program has: that of a program that has just ended.
qint64 goneProcess() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForFinished();
    return process.processId() > 0 ? process.processId() : 999999;
}

std::vector<std::vector<QString>> cellsOf(const QAbstractItemModel& model) {
    std::vector<std::vector<QString>> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows.push_back(
            {model.index(row, 0).data().toString(), model.index(row, 1).data().toString()});
    }
    return rows;
}

}  // namespace

class CurveRecoveryTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void anImportIsKeptWithinSecondsAndASaveRemovesIt() {
        testing::TestApp app;
        app.locale.format = NumberSeparators::point();
        writeSampleSettings(app);
        MainWindow& main = app.windows().show<MainWindow>();
        const QString kept = app.application().recovery().ownFilePath();
        QCOMPARE(QFileInfo(kept).absolutePath(),
                 QFileInfo(settingsFolder(app.application())).absoluteFilePath());

        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("sample.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        QVERIFY(!QFile::exists(kept));  // not at once: a few seconds after the change
        QTRY_COMPARE_WITH_TIMEOUT(readBytes(kept), curveText(app), kWithinMs);

        importSample(app, main);
        QVERIFY(app.messages.shown.empty());
        QVERIFY(app.curveModel().rowCount() > 2);
        QTRY_COMPARE_WITH_TIMEOUT(readBytes(kept), curveText(app), kWithinMs);
        QCOMPARE(recoveryEntries(app).size(), 2);  // the file and its lock, nothing else

        child<QAction>(main, "mnuFileSave").trigger();
        QVERIFY(recoveryEntries(app).isEmpty());
        QTest::qWait(CurveRecovery::kWriteDelayMs + 200);
        QVERIFY(recoveryEntries(app).isEmpty());
    }

    void anOpenedCurveAndAFailedSaveAndACleanExit() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString kept = app.application().recovery().ownFilePath();
        const QString opened = app.pathInFolder(QStringLiteral("opened.acv"));
        writeBytes(opened, "1,2,\r\n3,4,\r\n");

        // An Open replaces the unsaved curve with one that is in a file: nothing is kept.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kept), kWithinMs);
        app.fileDialogs.choose(opened);
        child<QAction>(main, "mnuFileOpen").trigger();
        QTRY_VERIFY_WITH_TIMEOUT(recoveryEntries(app).isEmpty(), kWithinMs);

        // A save that fails keeps the file; the program's end removes it.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("other.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kept), kWithinMs);
        app.fileDialogs.fail();
        child<QAction>(main, "mnuFileSaveAs").trigger();
        QCOMPARE(app.messages.texts(), QStringList{"Error saving data "});
        QVERIFY(QFile::exists(kept));
        app.application().shutDown();
        QVERIFY(recoveryEntries(app).isEmpty());
    }

    void aLeftCurveIsOfferedOnceTheMainWindowShows_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("leftFileStays");
        QTest::newRow("Restore") << int(MessageAnswer::Yes) << true << false;
        QTest::newRow("Discard") << int(MessageAnswer::No) << false << false;
        QTest::newRow("neither") << int(MessageAnswer::Cancel) << false << true;
    }

    void aLeftCurveIsOfferedOnceTheMainWindowShows() {
        QFETCH(int, answer);
        QFETCH(bool, restored);
        QFETCH(bool, leftFileStays);
        testing::TestApp app;
        const QString left = app.pathInFolder(QStringLiteral("recovery-%1.acv").arg(goneProcess()));
        const QByteArray curve =
            "Water Depth,Cummulative Volume,\r\n100,0,\r\n101,\"1,5\",\r\n102,40,\r\n";
        writeBytes(left, curve);
        app.messages.answers.push_back(static_cast<MessageAnswer>(answer));
        writeSampleSettings(app);

        app.application().start();
        QVERIFY(app.messages.shown.empty());  // not over the splash
        clickSplashAway(app);
        MainWindow* main = app.windows().find<MainWindow>();
        QVERIFY(main && main->isVisible());
        QCOMPARE(app.messages.texts(), QStringList{QString::fromLatin1(kRecoveryOffer)});
        QCOMPARE(app.messages.shown[0].buttons, MessageButtons::RestoreDiscard);

        QCOMPARE(QFile::exists(left), leftFileStays);
        const QString own = app.application().recovery().ownFilePath();
        if (restored) {
            QCOMPARE(cellsOf(app.curveModel()), (std::vector<std::vector<QString>>{
                                                    {"100", "0"}, {"101", "1,5"}, {"102", "40"}}));
            QCOMPARE(app.curveModel().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                     QStringLiteral("Cummulative Volume"));
            QVERIFY(main->isWorkPanelShown());
            // This copy keeps the curve from the moment it is restored.
            QCOMPARE(readBytes(own), curve);
        } else {
            QVERIFY(!QFile::exists(own));
            QVERIFY(!main->isWorkPanelShown());
        }
    }

    void aRunningCopysFileIsNeverOffered() {
        testing::TestApp app;
        // Another copy, alive: its lock is held by a running program (this one).
        const QString other =
            app.pathInFolder(QStringLiteral("recovery-%1.acv").arg(goneProcess()));
        writeBytes(other, "1,2,\r\n");
        QLockFile lock(other.left(other.size() - 4) + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        QVERIFY(lock.tryLock(0));
        writeSampleSettings(app);
        app.application().start();
        clickSplashAway(app);
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(readBytes(other), QByteArray("1,2,\r\n"));
    }

    void aRecoveryFileThatCannotBeWrittenIsReportedOnce() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString kept = app.application().recovery().ownFilePath();
        // A folder in the file's place.
        QVERIFY(QDir(app.folder()).mkdir(QFileInfo(kept).fileName()));
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        QTRY_COMPARE_WITH_TIMEOUT(app.messages.shown.size(), std::size_t(1), kWithinMs);
        QCOMPARE(app.messages.texts(), QStringList{QString::fromLatin1(kRecoveryWriteError) +
                                                   QDir::toNativeSeparators(kept)});
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        QTest::qWait(CurveRecovery::kWriteDelayMs + 500);
        QCOMPARE(app.messages.shown.size(), std::size_t(1));
        QCOMPARE(recoveryEntries(app), QStringList{QFileInfo(kept).fileName()});
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::CurveRecoveryTest)
#include "CurveRecoveryTest.moc"
