// Every way a new curve comes into the main window: the answer on show goes with the curve it
// belongs to, and a curve with unsaved changes is not replaced before the operator has answered
// the question that closing asks.
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTableView>
#include <QUrl>
#include <QtTest>

#include "DesktopTestSupport.h"
#include "import/ImportPages.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/StorageCurveModel.h"

using tavmeli::testing::child;
using tavmeli::testing::openThroughDialog;
using tavmeli::testing::writeCurve;

namespace tavmeli {
namespace {

constexpr int kWaitMs = 60000;

// The first page of the shipped sample report: 12 slices, so a curve of 13 rows.
QString writeShortReport(testing::TestApp& app) {
    QFile sample(QStringLiteral(TAVMELI_EXAMPLES "/reservoir_volume_report.txt"));
    if (!sample.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = sample.readAll();
    QString path = app.pathInFolder(QStringLiteral("short_report.txt"));
    QFile shortReport(path);
    if (shortReport.open(QIODevice::WriteOnly)) {
        shortReport.write(text.left(text.indexOf("  -- page 2 --")) + "End of report\n");
    }
    return path;
}

void writeSampleColumns(testing::TestApp& app) {
    writeCurve(app, QStringLiteral("settings.ini"),
               QByteArray::fromStdString(formatSettings({15, 29}, {})));
}

QString sampleReport() {
    return QStringLiteral(TAVMELI_EXAMPLES "/reservoir_volume_report.txt");
}

// Drops the file on the window as a file manager does.
void dropFile(MainWindow& main, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = main.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &dropped);
}

void chooseRecentFile(MainWindow& main, const QString& path) {
    auto& menu = child<QMenu>(main, "mnuFileRecent");
    emit menu.aboutToShow();
    for (QAction* entry : menu.actions()) {
        if (entry->data().toString() == path) {
            entry->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no recent entry for ") + path));
}

// A process number no running program has: that of a program that has just ended.
qint64 goneProcess() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForFinished();
    return process.processId() > 0 ? process.processId() : 999999;
}

int rowsShown(MainWindow& main) {
    return child<QTableView>(main, "GridFraTESCalc").model()->rowCount();
}

// The ways a curve is replaced while the main window shows another.
enum class Way { New, Open, OpenRecent, Drop, Import, Restore };

// Brings the new curve in; `other` is a project file of 3 rows, already on the recent list.
void replaceCurve(testing::TestApp& app, MainWindow& main, Way way, const QString& other) {
    switch (way) {
        case Way::New:
            app.fileDialogs.choose(app.pathInFolder(QStringLiteral("fresh.acv")));
            child<QAction>(main, "mnuFileNew").trigger();
            testing::waitForWork(app);
            break;
        case Way::Open:
            openThroughDialog(app, main, other);
            break;
        case Way::OpenRecent:
            chooseRecentFile(main, other);
            testing::waitForWork(app);
            break;
        case Way::Drop: {
            const auto asked = app.messages.unsavedChangesQuestions.size();
            dropFile(main, other);
            // The dropped file opens once the drop has ended: after the question, or the open.
            QTRY_VERIFY_WITH_TIMEOUT(app.messages.unsavedChangesQuestions.size() > asked ||
                                         main.windowTitle().startsWith(QStringLiteral("other.acv")),
                                     kWaitMs);
            testing::waitForWork(app);
            break;
        }
        case Way::Import:
            importThroughPages(app, main, sampleReport());
            testing::waitForWork(app);
            break;
        case Way::Restore:
            writeCurve(app, QStringLiteral("recovery-%1.acv").arg(goneProcess()),
                       "Elevation,Cumulative Volume,\r\n100,0,\r\n101,5,\r\n");
            app.messages.answers.push_back(MessageAnswer::Yes);
            // What the start runs once the main window shows.
            app.recovery().offerRestore();
            break;
    }
}

void addWays(bool withRestore) {
    QTest::addColumn<int>("way");
    const QList<QPair<const char*, Way>> ways{
        {"New", Way::New},   {"Open", Way::Open},     {"Open Recent", Way::OpenRecent},
        {"drop", Way::Drop}, {"import", Way::Import}, {"restore", Way::Restore}};
    for (const auto& [name, way] : ways) {
        if (way != Way::Restore || withRestore) {
            QTest::newRow(name) << static_cast<int>(way);
        }
    }
}

// The boxes and bars that show an answer: empty and hidden, or all filled and shown.
bool answerShown(MainWindow& main) {
    const bool boxes = !child<QLineEdit>(main, "txtElevDisplay").text().isEmpty() &&
                       !child<QLineEdit>(main, "txtVolDisplay").text().isEmpty() &&
                       !child<QLabel>(main, "percentFullLabel").text().isEmpty() &&
                       !child<QLineEdit>(main, "txtVolume").text().isEmpty();
    const bool bars = !child<QFrame>(main, "FrameGraphRTLx").isHidden() &&
                      !child<QFrame>(main, "FrameGraphRTLy").isHidden();
    return boxes && bars;
}

bool answerCleared(MainWindow& main) {
    return child<QLineEdit>(main, "txtElevDisplay").text().isEmpty() &&
           child<QLineEdit>(main, "txtVolDisplay").text().isEmpty() &&
           child<QLabel>(main, "percentFullLabel").text().isEmpty() &&
           child<QLineEdit>(main, "txtVolume").text().isEmpty() &&
           child<QFrame>(main, "FrameGraphRTLx").isHidden() &&
           child<QFrame>(main, "FrameGraphRTLy").isHidden();
}

void ask(MainWindow& main, const QString& level) {
    auto& box = child<QLineEdit>(main, "txtElevUser");
    box.clear();
    QTest::keyClicks(&box, level);
    QTest::mouseClick(&child<QPushButton>(main, "cmdGetVolume"), Qt::LeftButton);
}

}  // namespace

class CurveReplacementTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() {
        m_app = std::make_unique<testing::TestApp>();
        m_app->locale.format = NumberSeparators::point();
        writeSampleColumns(*m_app);
    }
    void cleanup() { m_app.reset(); }

    void anAnswerGoesWithItsCurve_data() { addWays(true); }
    void anAnswerGoesWithItsCurve() {
        QFETCH(int, way);
        auto& app = *m_app;
        MainWindow& main = app.windows().show<MainWindow>();
        main.showNormal();
        const QString other = writeCurve(app, QStringLiteral("other.acv"), "0,0,\r\n9,90,\r\n");
        openThroughDialog(app, main, other);
        // New names a project, so that the import is on.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("project.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        openThroughDialog(app, main, writeCurve(app, QStringLiteral("first.acv")));
        ask(main, QStringLiteral("2.5"));
        QVERIFY(answerShown(main));
        QCOMPARE(child<QLineEdit>(main, "txtVolDisplay").text(), QStringLiteral("25.000"));

        replaceCurve(app, main, static_cast<Way>(way), other);
        QVERIFY(app.messages.unsavedChangesQuestions.isEmpty());
        QVERIFY(rowsShown(main) != 3);
        QVERIFY(answerCleared(main));
        // The level typed stays, for the operator to ask again.
        QCOMPARE(child<QLineEdit>(main, "txtElevUser").text(), QStringLiteral("2.5"));
    }

    void aRefusedQueryClearsTheAnswer_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("message");
        QTest::newRow("above, with a unit") << "6 m"
                                            << "Value is more then Maximum!";
        QTest::newRow("with a unit") << "2 m"
                                     << "Enter the elevation as a number!";
        QTest::newRow("below") << "0.5"
                               << "Value is less then Minimum!";
        QTest::newRow("empty") << ""
                               << "Enter an elevation value!";
    }
    void aRefusedQueryClearsTheAnswer() {
        QFETCH(QString, level);
        QFETCH(QString, message);
        auto& app = *m_app;
        MainWindow& main = app.windows().show<MainWindow>();
        main.showNormal();
        openThroughDialog(app, main, writeCurve(app, QStringLiteral("first.acv")));
        ask(main, QStringLiteral("2.5"));
        QVERIFY(answerShown(main));
        ask(main, level);
        QCOMPARE(app.messages.texts(), QStringList{message});
        QVERIFY(answerCleared(main));
    }

    void replacingAnUnsavedCurveAsksFirst_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveFails");
        const QList<QPair<const char*, Way>> ways{{"New", Way::New},
                                                  {"Open", Way::Open},
                                                  {"Open Recent", Way::OpenRecent},
                                                  {"drop", Way::Drop},
                                                  {"import", Way::Import}};
        const auto save = static_cast<int>(UnsavedChangesAnswer::Save);
        const auto discard = static_cast<int>(UnsavedChangesAnswer::Discard);
        const auto cancel = static_cast<int>(UnsavedChangesAnswer::Cancel);
        for (const auto& [name, way] : ways) {
            const int w = static_cast<int>(way);
            QTest::addRow("%s, Cancel", name) << w << cancel << false;
            QTest::addRow("%s, Discard", name) << w << discard << false;
            QTest::addRow("%s, Save", name) << w << save << false;
            QTest::addRow("%s, Save fails", name) << w << save << true;
        }
    }
    // Cancel keeps the curve, Discard replaces it, Save saves it and then replaces it, and a save
    // that fails keeps it.
    void replacingAnUnsavedCurveAsksFirst() {
        QFETCH(int, way);
        QFETCH(int, answer);
        QFETCH(bool, saveFails);
        auto& app = *m_app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString other = writeCurve(app, QStringLiteral("other.acv"));
        openThroughDialog(app, main, other);
        QVERIFY(QDir(app.folder()).mkdir(QStringLiteral("work")));
        const QString lake = app.pathInFolder(QStringLiteral("work/lake.acv"));
        app.fileDialogs.choose(lake);
        child<QAction>(main, "mnuFileNew").trigger();
        importThroughPages(app, main, writeShortReport(app));
        QCOMPARE(rowsShown(main), 13);
        QVERIFY(main.isWindowModified());
        if (saveFails) {
            QVERIFY(QDir(app.pathInFolder(QStringLiteral("work"))).removeRecursively());
        }
        const auto dialogs = app.fileDialogs.requests.size();

        const auto given = static_cast<UnsavedChangesAnswer>(answer);
        app.messages.unsavedChangesAnswers.push_back(given);
        replaceCurve(app, main, static_cast<Way>(way), other);

        QCOMPARE(app.messages.unsavedChangesQuestions.size(), 1);
        QVERIFY(app.messages.unsavedChangesQuestions[0].contains(QStringLiteral("lake.acv")));
        const bool saved = given == UnsavedChangesAnswer::Save && !saveFails;
        const bool replaced = given == UnsavedChangesAnswer::Discard || saved;
        QCOMPARE(rowsShown(main) != 13, replaced);
        if (!replaced) {
            QVERIFY(main.isWindowModified());
            // Nothing of the way in went on: no dialog of New or Open either.
            QCOMPARE(app.fileDialogs.requests.size(), dialogs);
        }
        if (saved) {
            QVERIFY(testing::readFile(lake).startsWith("0.00,0.0,\r\n0.50,8653.1,\r\n"));
            QCOMPARE(testing::readFile(lake).count("\r\n"), 13);
        } else {
            QVERIFY(!QFile::exists(lake));
        }
        QCOMPARE(app.messages.texts(), saveFails && given == UnsavedChangesAnswer::Save
                                           ? QStringList{QStringLiteral("Error saving data ")}
                                           : QStringList{});
    }

    // The file holds the curve as it was when Save was chosen; a change that came meanwhile
    // stays unsaved, and closing still asks about it.
    void aChangeWhileTheSaveRunsStaysUnsaved() {
        auto& app = *m_app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString lake = app.pathInFolder(QStringLiteral("lake.acv"));
        app.fileDialogs.choose(lake);
        child<QAction>(main, "mnuFileNew").trigger();
        importThroughPages(app, main, writeShortReport(app));
        child<QAction>(main, "mnuFileSave").trigger();
        QCOMPARE(child<QStatusBar>(main, "statusBar").currentMessage(),
                 QStringLiteral("Saving lake.acv\u2026"));
        // The curve changes before the save's result is back, as an import ending then does.
        app.curveModel().replaceCurve(StorageCurve::startingAtZero());
        testing::waitForWork(app);
        QCOMPARE(child<QStatusBar>(main, "statusBar").currentMessage(), QString());

        QCOMPARE(testing::readFile(lake).count("\r\n"), 13);
        QCOMPARE(testing::statusOf(main), QStringLiteral("Saved lake.acv: 13 rows"));
        QVERIFY(main.isWindowModified());
        app.messages.unsavedChangesAnswers.push_back(UnsavedChangesAnswer::Cancel);
        main.close();
        QCOMPARE(app.messages.unsavedChangesQuestions.size(), 1);
        QVERIFY(app.windows().isOpen<MainWindow>());
    }

    void aChangeWhileAFileIsReadIsAskedAbout_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("Cancel") << static_cast<int>(UnsavedChangesAnswer::Cancel) << 1;
        QTest::newRow("Discard") << static_cast<int>(UnsavedChangesAnswer::Discard) << 3;
        QTest::newRow("Save") << static_cast<int>(UnsavedChangesAnswer::Save) << 3;
    }
    // The question before an Open is asked again when the curve changed while the file was read:
    // the curve read replaces it only once the change is saved or discarded.
    void aChangeWhileAFileIsReadIsAskedAbout() {
        QFETCH(int, answer);
        QFETCH(int, rowsAfter);
        auto& app = *m_app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString other = writeCurve(app, QStringLiteral("other.acv"));
        openThroughDialog(app, main, other);
        QVERIFY(!main.isWindowModified());
        const QString kept = app.pathInFolder(QStringLiteral("kept.acv"));
        app.fileDialogs.choose(kept);
        app.messages.unsavedChangesAnswers.push_back(static_cast<UnsavedChangesAnswer>(answer));

        chooseRecentFile(main, other);
        // The window stays live while the file is read, and the curve changes meanwhile.
        app.curveModel().replaceCurve(StorageCurve::startingAtZero());
        testing::waitForWork(app);

        QCOMPARE(app.messages.unsavedChangesQuestions.size(), 1);
        QVERIFY(app.messages.unsavedChangesQuestions[0].contains(QStringLiteral("other.acv")));
        QCOMPARE(rowsShown(main), rowsAfter);
        QCOMPARE(main.isWindowModified(), rowsAfter == 1);
        const bool saved = static_cast<UnsavedChangesAnswer>(answer) == UnsavedChangesAnswer::Save;
        QCOMPARE(QFile::exists(kept), saved);
        if (saved) {
            QCOMPARE(testing::readFile(kept), QByteArray("0,0,\r\n"));
        }
    }

  private:
    std::unique_ptr<testing::TestApp> m_app;
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::CurveReplacementTest)
#include "CurveReplacementTest.moc"
