// The recovery file of a curve that is not saved: kept after an import or a New, gone after a
// save, an Open or a clean exit, and offered back at the next start when its copy is gone.
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QtTest>
#include <cstdio>

#include "../WaitForWork.h"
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
#include "support/WriteFailure.h"
#include "ui/StorageCurveModel.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

constexpr int kWithinMs = 60000;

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
    process.waitForFinished(60000);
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

// A curve large enough that its recovery file takes a while to make and write, put in the model
// as an import puts its curve.
void putLargeUnsavedCurve(testing::TestApp& app) {
    constexpr int kRows = 300'000;
    StorageCurve curve;
    curve.reserve(kRows, static_cast<std::size_t>(kRows) * 16);
    char elevation[32];
    char volume[32];
    for (int i = 0; i < kRows; ++i) {
        std::snprintf(elevation, sizeof elevation, "%.3f", 100.0 + i * 0.001);
        std::snprintf(volume, sizeof volume, "%d.5", i);
        curve.append(elevation, volume);
    }
    app.curveModel().replaceCurve(std::move(curve));
    app.recovery().markUnsaved();
}

// Runs the event loop until the write that follows the change has just begun: the change was
// made at `changed`, and the timer runs out the write delay after it.
void runUntilTheWriteBegins(const QElapsedTimer& changed) {
    while (changed.elapsed() <= CurveRecovery::kWriteDelayMs + 2) {
        QCoreApplication::processEvents();
    }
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
        const QString kept = app.recovery().ownFilePath();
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
        testing::waitForWork(app);
        QVERIFY(recoveryEntries(app).isEmpty());
        QTest::qWait(CurveRecovery::kWriteDelayMs + 200);
        QVERIFY(recoveryEntries(app).isEmpty());
    }

    void anOpenedCurveAndAFailedSaveAndACleanExit() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString kept = app.recovery().ownFilePath();
        const QString opened = app.pathInFolder(QStringLiteral("opened.acv"));
        writeBytes(opened, "1,2,\r\n3,4,\r\n");

        // An Open replaces the unsaved curve with one that is in a file: nothing is kept.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kept), kWithinMs);
        app.fileDialogs.choose(opened);
        child<QAction>(main, "mnuFileOpen").trigger();
        testing::waitForWork(app);
        QTRY_VERIFY_WITH_TIMEOUT(recoveryEntries(app).isEmpty(), kWithinMs);

        // A save that fails keeps the file; the program's end removes it.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("other.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kept), kWithinMs);
        app.fileDialogs.fail();
        child<QAction>(main, "mnuFileSaveAs").trigger();
        testing::waitForWork(app);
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
        const QString own = app.recovery().ownFilePath();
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

    void aRestoredCurveIsUnsavedWorkUntilSavedOrDiscarded_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("closed");
        const auto save = static_cast<int>(UnsavedChangesAnswer::Save);
        const auto discard = static_cast<int>(UnsavedChangesAnswer::Discard);
        const auto cancel = static_cast<int>(UnsavedChangesAnswer::Cancel);
        QTest::newRow("Exit, Cancel") << "exit" << cancel << false << false;
        QTest::newRow("Exit, Discard") << "exit" << discard << false << true;
        QTest::newRow("Exit, Save") << "exit" << save << true << true;
        QTest::newRow("Save Data As") << "save as" << cancel << true << false;
    }

    // The title marks it, Save Data As saves it, Exit asks about it, and this copy's recovery file
    // keeps it until it is saved or discarded.
    void aRestoredCurveIsUnsavedWorkUntilSavedOrDiscarded() {
        QFETCH(QString, step);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, closed);
        testing::TestApp app;
        const QByteArray curve = "Elevation,Cumulative Volume,\r\n100,0,\r\n101,40,\r\n";
        writeBytes(app.pathInFolder(QStringLiteral("recovery-%1.acv").arg(goneProcess())), curve);
        app.messages.answers.push_back(MessageAnswer::Yes);
        writeSampleSettings(app);
        app.application().start();
        clickSplashAway(app);
        MainWindow& main = *app.windows().find<MainWindow>();
        QCOMPARE(main.windowTitle(), QStringLiteral("Restored curve[*] \u2013 Tavmeli v:1.1.10"));
        QVERIFY(main.isWindowModified());
        QVERIFY(child<QAction>(main, "mnuFileSaveAs").isEnabled());
        // No file is named to save to.
        QVERIFY(!child<QAction>(main, "mnuFileSave").isEnabled());
        const QString own = app.recovery().ownFilePath();
        QCOMPARE(readBytes(own), curve);

        const QString kept = app.pathInFolder(QStringLiteral("kept.acv"));
        app.fileDialogs.choose(kept);
        if (step == QLatin1String("exit")) {
            app.messages.unsavedChangesAnswers.push_back(static_cast<UnsavedChangesAnswer>(answer));
            child<QAction>(main, "mnuFileExit").trigger();
            testing::waitForWork(app);
            QCOMPARE(app.messages.unsavedChangesQuestions,
                     QStringList{"The restored curve is not saved in any file.\nSave it first?"});
        } else {
            child<QAction>(main, "mnuFileSaveAs").trigger();
            testing::waitForWork(app);
            QCOMPARE(main.windowTitle(), QStringLiteral("kept.acv[*] \u2013 Tavmeli v:1.1.10"));
            QVERIFY(!main.isWindowModified());
        }
        QCOMPARE(readBytes(kept), saved ? QByteArray("100,0,\r\n101,40,\r\n") : "missing");
        QCOMPARE(app.windows().isOpen<MainWindow>(), !closed);
        // Kept while the curve is neither saved nor discarded.
        const bool keptInRecovery = !saved && !closed;
        QCOMPARE(QFile::exists(own), keptInRecovery);
        if (keptInRecovery) {
            QVERIFY(main.isWindowModified());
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

    void aChangeWhileTheFileIsWrittenEndsWithTheNewestCurve() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString kept = app.recovery().ownFilePath();
        QElapsedTimer changed;
        changed.start();
        putLargeUnsavedCurve(app);
        const QByteArray large = curveText(app);
        runUntilTheWriteBegins(changed);

        // A New while the large curve is written: its single row is what the file ends with.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        const QByteArray newest = curveText(app);
        QCOMPARE(newest, QByteArray("Elevation,Cumulative Volume,\r\n0,0,\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(readBytes(kept), newest, kWithinMs);
        QTest::qWait(CurveRecovery::kWriteDelayMs + 500);
        QCOMPARE(readBytes(kept), newest);
        QVERIFY(app.messages.shown.empty());

        // And the other way round: the large curve after the small one, in full.
        putLargeUnsavedCurve(app);
        QTRY_COMPARE_WITH_TIMEOUT(readBytes(kept).size(), large.size(), kWithinMs);
        QCOMPARE(readBytes(kept), large);
    }

    void aSaveAnOpenOrAnExitWhileTheFileIsWrittenLeavesNone_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("Save As") << QStringLiteral("save");
        QTest::newRow("Open") << QStringLiteral("open");
        QTest::newRow("clean exit") << QStringLiteral("exit");
    }

    void aSaveAnOpenOrAnExitWhileTheFileIsWrittenLeavesNone() {
        QFETCH(QString, step);
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString opened = app.pathInFolder(QStringLiteral("opened.acv"));
        writeBytes(opened, "1,2,\r\n3,4,\r\n");
        // A project to save, as after a New.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        QElapsedTimer changed;
        changed.start();
        putLargeUnsavedCurve(app);
        runUntilTheWriteBegins(changed);

        if (step == QLatin1String("save")) {
            app.fileDialogs.choose(app.pathInFolder(QStringLiteral("saved.acv")));
            child<QAction>(main, "mnuFileSaveAs").trigger();
            testing::waitForWork(app);
            QVERIFY(QFile::exists(app.pathInFolder(QStringLiteral("saved.acv"))));
            QVERIFY(recoveryEntries(app).isEmpty());
        } else if (step == QLatin1String("open")) {
            // An opened curve is in a file: the recovery file goes once the timer runs out.
            app.fileDialogs.choose(opened);
            child<QAction>(main, "mnuFileOpen").trigger();
            testing::waitForWork(app);
            QCOMPARE(app.curveModel().rowCount(), 2);
            QTRY_VERIFY_WITH_TIMEOUT(recoveryEntries(app).isEmpty(), kWithinMs);
        } else {
            app.application().shutDown();
            QVERIFY(recoveryEntries(app).isEmpty());
        }
        // Nor does one appear later.
        QTest::qWait(CurveRecovery::kWriteDelayMs + 500);
        QVERIFY(recoveryEntries(app).isEmpty());
        QVERIFY(app.messages.shown.empty());
    }

    void aRecoveryFileThatCannotBeWrittenIsReportedOnce() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString kept = app.recovery().ownFilePath();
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

    void aLargeCurveThatCannotBeWrittenIsReportedOnce_data() {
        QTest::addColumn<int>("kind");
        for (const testing::WriteFailureKind kind : testing::kEveryWriteFailure) {
            QTest::newRow(testing::nameOf(kind)) << int(kind);
        }
    }

    // The same guarantees for a write made on its own thread: the message is shown once (from
    // the window's thread), and the file already there stays as it was.
    void aLargeCurveThatCannotBeWrittenIsReportedOnce() {
        QFETCH(int, kind);
        testing::TestApp app;
        app.windows().show<MainWindow>();
        const QString kept = app.recovery().ownFilePath();
        testing::WriteFailure failure(static_cast<testing::WriteFailureKind>(kind), app.folder(),
                                      QFileInfo(kept).fileName(), "1,2,\r\n");
        if (!failure.available()) {
            QSKIP(qPrintable(failure.whyUnavailable()));
        }
        const QString lock = kept.left(kept.size() - 4) + QStringLiteral(".lock");
        putLargeUnsavedCurve(app);
        QTRY_COMPARE_WITH_TIMEOUT(app.messages.shown.size(), std::size_t(1), kWithinMs);
        QCOMPARE(app.messages.texts(), QStringList{QString::fromLatin1(kRecoveryWriteError) +
                                                   QDir::toNativeSeparators(failure.filePath())});
        putLargeUnsavedCurve(app);
        QTest::qWait(CurveRecovery::kWriteDelayMs + 500);
        // The write has ended: a lock beside no file of this copy is not kept.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(lock), kWithinMs);
        QCOMPARE(app.messages.shown.size(), std::size_t(1));
        QCOMPARE(failure.leftAsItWas(), QString());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::CurveRecoveryTest)
#include "CurveRecoveryTest.moc"
