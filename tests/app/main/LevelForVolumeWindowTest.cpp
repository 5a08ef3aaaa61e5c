// Tools › "Level for a volume…", the percent-full label and the curve check, driven as a user
// drives them.
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "../WaitForWork.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::accessible;
using tavmeli::testing::child;

namespace tavmeli {

// The helpers chain: windowWithCurve opens a file, openLevelDialog reaches the dialog through the
// menu, and askLevel types a volume and reads the answer. They share m_app, which init makes anew
// before each test and each data row, so messages recorded by one case never count in the next.
class LevelForVolumeWindowTest : public QObject {
    Q_OBJECT
  private:
    // The main window with a curve opened through File › Open.
    MainWindow& windowWithCurve(const QByteArray& bytes) {
        // The file has to be complete on disk and its path queued as the dialog's answer before
        // the menu command runs. The wait comes before the return, so callers find the work of
        // opening done.
        MainWindow& window = m_app->windows().show<MainWindow>();
        const QString path = m_app->pathInFolder(QStringLiteral("curve.acv"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
        }
        // Closing flushes the buffered bytes; without it the window could read a short or empty
        // file.
        file.close();
        m_app->fileDialogs.choose(path);
        child<QAction>(window, "mnuFileOpen").trigger();
        testing::waitForWork(*m_app);
        return window;
    }

    // Tools › "Level for a volume…", as the menu shows it.
    QDialog& openLevelDialog(MainWindow& window) {
        QAction* tools = nullptr;
        // The ampersand that marks a mnemonic is taken out first, so "&Tools" and "T&ools" both
        // match and the shortcut letter may change freely.
        for (QAction* action : window.menuBar()->actions()) {
            if (QString(action->text()).remove(QLatin1Char('&')) == QStringLiteral("Tools")) {
                tools = action;
            }
        }
        // A missing menu ends the run with qFatal because QVERIFY leaves a function by a plain
        // return, which does not compile where a reference must be returned.
        if (tools == nullptr || tools->menu() == nullptr) {
            qFatal("no Tools menu");
        }
        const QList<QAction*> entries = tools->menu()->actions();
        // Only the first entry is looked at, so the command must stay at the top of the Tools
        // menu.
        if (entries.isEmpty() || QString(entries.front()->text()).remove(QLatin1Char('&')) !=
                                     QStringLiteral("Level for a volume\u2026")) {
            qFatal("the Tools menu does not hold Level for a volume");
        }
        entries.front()->trigger();
        QDialog* dialog = testing::topLevel<QDialog>("levelForVolumeDialog");
        if (dialog == nullptr) {
            qFatal("the dialog did not open");
        }
        return *dialog;
    }

    // Replaces the volume, presses Return and gives back what the Level box then holds, which is
    // an empty string when the dialog refuses the volume.
    static QString askLevel(QDialog& dialog, const QString& volume) {
        QLineEdit& box = accessible<QLineEdit>(dialog, QStringLiteral("Volume:"));
        box.clear();
        QTest::keyClicks(&box, volume);
        QTest::keyClick(&box, Qt::Key_Return);
        return accessible<QLineEdit>(dialog, QStringLiteral("Level:")).text();
    }

    // Writes a number the way the test locale does: with a comma as decimal sign "15.000" becomes
    // "15,000". It changes every point in the text, so it suits values without thousands signs.
    QString decimal(const char* text) const {
        return QString::fromLatin1(text).replace(
            QLatin1Char('.'), QString::fromStdString(m_app->locale.format.decimalSeparator));
    }

    // Each row is an elevation and its volume. The volume runs from 0 to 300 and stands still at
    // 100 between the levels 20 and 30.
    static constexpr const char* kCurve = "10,0,\r\n20,100,\r\n30,100,\r\n40,300,\r\n";

  private Q_SLOTS:
    void init() { m_app = std::make_unique<testing::TestApp>(); }
    void cleanup() { m_app.reset(); }

    void theDialogAnswersWithTheLevel() {
        MainWindow& window = windowWithCurve(kCurve);
        QDialog& dialog = openLevelDialog(window);
        // Not being modal leaves the main window usable while the dialog is open.
        QVERIFY(!dialog.isModal());
        // 50 lies halfway from 0 to 100, so the level lies halfway from 10 to 20: 10 + 10 * 50 /
        // 100 = 15.
        QCOMPARE(askLevel(dialog, decimal("50")), decimal("15.000"));
        // A flat stretch answers with its lowest level.
        QCOMPARE(askLevel(dialog, decimal("100")), decimal("20.000"));
        // On the last stretch the volume grows by 200 over 10 of level: 30 + 10 * (200 - 100) /
        // 200 = 35.
        QCOMPARE(askLevel(dialog, decimal("200")), decimal("35.000"));
        QVERIFY(m_app->messages.shown.empty());

        // askLevel submits with Return, so the button is tried on its own here; 200 is still in
        // the volume box and must give the same level.
        QTest::mouseClick(&child<QPushButton>(dialog, "getLevelButton"), Qt::LeftButton);
        QCOMPARE(accessible<QLineEdit>(dialog, QStringLiteral("Level:")).text(), decimal("35.000"));
    }

    void theDialogTellsWhyThereIsNoLevel_data() {
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("message");
        // 300.5 and -1 lie just outside the curve's range of 0 to 300. The other two rows hold
        // nothing that can be read as a number, and each has its own message.
        QTest::newRow("above") << "300.5"
                               << "Value is more then Maximum!";
        QTest::newRow("below") << "-1"
                               << "Value is less then Minimum!";
        QTest::newRow("empty") << ""
                               << "Enter a volume value!";
        QTest::newRow("text") << "lots"
                              << "Enter the volume as a number!";
    }
    void theDialogTellsWhyThereIsNoLevel() {
        QFETCH(QString, volume);
        QFETCH(QString, message);
        MainWindow& window = windowWithCurve(kCurve);
        QDialog& dialog = openLevelDialog(window);
        // A question that succeeds first leaves 15 in the Level box, so the empty text that
        // follows proves that a refusal clears the old answer.
        askLevel(dialog, decimal("50"));
        QCOMPARE(askLevel(dialog, decimal(volume.toLatin1().constData())), QString());
        // The list must hold exactly one message, which also shows that the first question raised
        // none.
        QCOMPARE(m_app->messages.texts(), QStringList{message});
        QCOMPARE(m_app->messages.shown.back().icon, MessageIcon::Exclamation);
    }

    // A curve out of order could hold one volume at several levels: no level, and the curve
    // check's first problem, for a volume on the curve and off it.
    void theDialogRefusesACurveOutOfOrder_data() {
        QTest::addColumn<QByteArray>("curve");
        QTest::addColumn<QString>("problem");
        // The volumes rise here and 50 lies between the first two rows, so the elevations alone
        // are the reason for the refusal.
        QTest::newRow("falling elevations")
            << QByteArray("10,0,\r\n5,100,\r\n0,300,\r\n")
            << "row 2: the elevation 5 does not rise above 10 in row 1";
        // A volume of 75 would be met three times here: at level 0.75 going up, at 1.5 going down
        // and near 2.17 going up again.
        QTest::newRow("falling volumes") << QByteArray("0,0,\r\n1,100,\r\n2,50,\r\n3,200,\r\n")
                                         << "row 3: the volume 50 falls below 100 in row 2";
    }
    void theDialogRefusesACurveOutOfOrder() {
        QFETCH(QByteArray, curve);
        QFETCH(QString, problem);
        MainWindow& window = windowWithCurve(curve);
        QDialog& dialog = openLevelDialog(window);
        // 1000 is above the top of both curves, yet the order problem must be reported and not the
        // maximum.
        for (const char* volume : {"50", "75", "1000"}) {
            // Emptied for each volume, so the comparison below sees just the message of the
            // current question.
            m_app->messages.shown.clear();
            QCOMPARE(askLevel(dialog, decimal(volume)), QString());
            QCOMPARE(m_app->messages.texts(),
                     QStringList{QStringLiteral("The curve table is out of order: ") + problem});
        }
    }

    void thePercentFullFollowsTheVolumeQuery() {
        MainWindow& window = windowWithCurve(kCurve);
        QLabel& percent = accessible<QLabel>(window, QStringLiteral("Percent full"));
        // The label stays empty until a volume has been asked for.
        QCOMPARE(percent.text(), QString());
        QLineEdit& level = child<QLineEdit>(window, "txtElevUser");
        // Level 35 holds a volume of 200, and 200 of the greatest volume 300 is 66.7 %. The levels
        // 10 and 40 are the two ends of the curve.
        for (const auto& [typed, shown] :
             {std::pair{"35", "66.7 %"}, std::pair{"10", "0.0 %"}, std::pair{"40", "100.0 %"}}) {
            level.clear();
            QTest::keyClicks(&level, decimal(typed));
            QTest::mouseClick(&child<QPushButton>(window, "cmdGetVolume"), Qt::LeftButton);
            QCOMPARE(percent.text(), decimal(shown));
            QVERIFY(!percent.isHidden());
        }
    }

    void theCurveCheckListsTheRowsBesideTheOpenCurve() {
        // Row 3 has an unreadable elevation, but its volume 20 still counts, so the 15 in row 4 is
        // a second problem. Row 4's elevation adds none, as there is no number above it to compare
        // with.
        MainWindow& window = windowWithCurve("1,0,\r\n2,10,\r\nx,20,\r\n4,15,\r\n5,40,\r\n");
        QWidget& panel = child<QWidget>(window, "curveCheckPanel");
        QTRY_VERIFY_WITH_TIMEOUT(panel.isVisible(), 60000);
        QListWidget& list = accessible<QListWidget>(panel, QStringLiteral("Curve problems"));
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.item(0)->text(),
                 QStringLiteral("row 3: the elevation \"x\" is not a number"));
        QCOMPARE(list.item(1)->text(),
                 QStringLiteral("row 4: the volume 15 falls below 20 in row 3"));
        // The problems are only listed: no message interrupts the user, and the curve stays open
        // and can still be queried.
        QVERIFY(m_app->messages.shown.empty());
        QVERIFY(window.isWorkPanelShown());
        QVERIFY(child<QPushButton>(window, "cmdGetVolume").isEnabled());

        // A sound curve opened after it puts the panel away.
        m_app->fileDialogs.choose(m_app->pathInFolder(QStringLiteral("sound.acv")));
        QFile sound(m_app->pathInFolder(QStringLiteral("sound.acv")));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.write(kCurve);
        sound.close();
        child<QAction>(window, "mnuFileOpen").trigger();
        testing::waitForWork(*m_app);
        QTRY_VERIFY_WITH_TIMEOUT(!panel.isVisible(), 60000);
    }

  private:
    // Held by pointer so that init and cleanup can replace the whole application between cases.
    std::unique_ptr<testing::TestApp> m_app;
};

}  // namespace tavmeli

// The moc include that follows is needed because a Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(tavmeli::LevelForVolumeWindowTest)
#include "LevelForVolumeWindowTest.moc"
