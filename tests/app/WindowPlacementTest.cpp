// Every window the menus open lies whole, frame and title bar included, inside the available
// area of a 1366 × 768 screen, the smallest the program is used on.
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/FixedGeometry.h"

using tavmeli::testing::child;

namespace tavmeli {

class WindowPlacementTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyWindowLiesInsideTheAvailableArea_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("capture window") << "mnuTideGaugeValeport780"
                                        << "frmComm";
        QTest::newRow("reduced depth properties") << "mnuFileRDProp"
                                                  << "frmRDProp";
        QTest::newRow("user guide") << "mnuHelpUserGuide"
                                    << "userGuideWindow";
        QTest::newRow("measurement units") << "mnuFileUnits"
                                           << "dlgUnits";
        QTest::newRow("level for a volume") << "levelForVolumeAction"
                                            << "levelForVolumeDialog";
        QTest::newRow("About") << "mnuAbout"
                               << "frmAbout";
        QTest::newRow("import") << "mnuDownloadTerramodel"
                                << "dlgBrowseTerramodel";
    }
    void everyWindowLiesInsideTheAvailableArea() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        QCOMPARE(main.screen()->availableGeometry().size(), QSize(1366, 768));
        // The import is on once New has named a project.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("project.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        child<QAction>(main, qPrintable(command)).trigger();
        QWidget* shown = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (shown = testing::topLevel(qPrintable(window))) != nullptr && shown->isVisible(),
            60000);
        const QRect area = shown->screen()->availableGeometry();
        QTRY_VERIFY2_WITH_TIMEOUT(area.contains(shown->frameGeometry()),
                                  qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                 .arg(shown->frameGeometry().x())
                                                 .arg(shown->frameGeometry().y())
                                                 .arg(shown->frameGeometry().width())
                                                 .arg(shown->frameGeometry().height())),
                                  60000);
        // With its title bar: the frame reaches above the inside.
        QVERIFY(shown->frameGeometry().top() < shown->geometry().top());
    }

    void aWindowPartlyOffTheScreenIsBroughtInside_data() {
        QTest::addColumn<QRect>("placed");
        QTest::newRow("beyond the bottom right") << QRect(1200, 700, 600, 400);
        QTest::newRow("above the top left") << QRect(-300, -100, 600, 400);
        QTest::newRow("larger than the screen") << QRect(0, 0, 1500, 900);
    }
    // As a window manager may place a window: it is moved, and shrunk where it must be, until
    // its frame lies inside.
    void aWindowPartlyOffTheScreenIsBroughtInside() {
        QFETCH(QRect, placed);
        QWidget window;
        window.setGeometry(placed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        keepInsideAvailableArea(window);
        const QRect area = window.screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(area.contains(window.frameGeometry()), 60000);
        // Its size is kept where it fits.
        const QRect frame = window.frameGeometry();
        const QRect inside = window.geometry();
        const QMargins border(inside.left() - frame.left(), inside.top() - frame.top(),
                              frame.right() - inside.right(), frame.bottom() - inside.bottom());
        QCOMPARE(window.size(), placed.size().boundedTo(area.size().shrunkBy(border)));
    }
};

}  // namespace tavmeli

int main(int argc, char** argv) {
    // The offscreen platform with one screen of that size and window frames as a desktop draws
    // them.
    const QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"windowFrameMargins": true, "screens": [{"name": "small", "x": 0, "y": 0,
            "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") <
            0) {
        return 1;
    }
    file.close();
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    }
    const QApplication application(argc, argv);
    tavmeli::WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowPlacementTest.moc"
