#include <QtTest>

#include "DialogTestSupport.h"
#include "app/dialogs/ReducedDepthDialog.h"
#include "app/dialogs/UnitsDialog.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {

class ReducedDepthWindowTest : public QObject {
    Q_OBJECT

    static ReducedDepthDialog& openProperties(testing::TestApp& app) {
        child<QAction>(app.windows().instance<MainWindow>(), "mnuFileRDProp").trigger();
        ReducedDepthDialog* window = app.windows().find<ReducedDepthDialog>();
        Q_ASSERT(window);
        return *window;
    }

    // Chooses a unit in the units dialog and confirms it.
    static void chooseUnit(testing::TestApp& app, int index) {
        child<QAction>(app.windows().instance<MainWindow>(), "mnuFileUnits").trigger();
        UnitsDialog& units = *app.windows().find<UnitsDialog>();
        QTest::mouseClick(&testing::unitOption(units, index), Qt::LeftButton);
        QTest::mouseClick(&child<QPushButton>(units, "OKButton"), Qt::LeftButton);
    }

    static QStringList unitLabels(const ReducedDepthDialog& window) {
        return {child<QLabel>(window, "lblUnit_0").text(),
                child<QLabel>(window, "lblUnit_1").text()};
    }

  private Q_SLOTS:
    void unitLabelsShowTheElevationUnitAtLoad_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("unit");
        QTest::newRow("no choice yet") << -1 << "Meters";
        QTest::newRow("Feet") << 1 << "Feet";
        QTest::newRow("User defined units") << 2 << "Unit";
    }
    void unitLabelsShowTheElevationUnitAtLoad() {
        QFETCH(int, choice);
        QFETCH(QString, unit);
        testing::TestApp app;
        app.windows().show<MainWindow>();
        if (choice >= 0) {
            chooseUnit(app, choice);
        }
        QCOMPARE(unitLabels(openProperties(app)), (QStringList{unit, unit}));
    }

    void openWindowKeepsItsLabelsAndTheCloseBoxDiscardsTheEntries() {
        testing::TestApp app;
        ReducedDepthDialog& window = openProperties(app);
        QTest::keyClicks(&child<QLineEdit>(window, "txtRLTBM"), QStringLiteral("12.5"));
        chooseUnit(app, 1);
        QCOMPARE(&openProperties(app), &window);
        QCOMPARE(unitLabels(window), (QStringList{"Meters", "Meters"}));
        QCOMPARE(child<QLineEdit>(window, "txtRLTBM").text(), QStringLiteral("12.5"));

        window.close();
        testing::flushDeletes();
        QVERIFY(!app.windows().isOpen<ReducedDepthDialog>());
        ReducedDepthDialog& reloaded = openProperties(app);
        QCOMPARE(unitLabels(reloaded), (QStringList{"Feet", "Feet"}));
        QCOMPARE(child<QLineEdit>(reloaded, "txtRLTBM").text(), QString());
    }

    void okKeepsTheEntriesAndCancelPutsBackTheKeptOnes() {
        testing::TestApp app;
        ReducedDepthDialog& window = openProperties(app);
        QTest::keyClicks(&child<QLineEdit>(window, "txtRLTBM"), QStringLiteral("12.5"));
        QTest::keyClicks(&child<QLineEdit>(window, "txtCableLength"), QStringLiteral("8"));
        QTest::mouseClick(&child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QVERIFY(app.windows().isOpen<ReducedDepthDialog>());

        openProperties(app);
        QCOMPARE(child<QLineEdit>(window, "txtRLTBM").text(), QStringLiteral("12.5"));
        QTest::keyClicks(&child<QLineEdit>(window, "txtCableLength"), QStringLiteral("0"));
        QTest::keyClicks(&child<QLineEdit>(window, "txtRLTBM"), QStringLiteral("9"));
        QTest::mouseClick(&child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(child<QLineEdit>(window, "txtRLTBM").text(), QStringLiteral("12.5"));
        QCOMPARE(child<QLineEdit>(window, "txtCableLength").text(), QStringLiteral("8"));
    }

    void pictureShowsTheRedDatumAndTheBlueGaugeZero() {
        QImage image(kReducedDepthDrawingWidth, kReducedDepthDrawingHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintReducedDepthDrawing(painter, QRectF(image.rect()));
        painter.end();
        // Along a column at the left, where only the bank lies behind the dashed lines.
        bool red = false;
        bool blue = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < 12; ++x) {
                const QColor c = image.pixelColor(x, y);
                red = red || (c.red() > 200 && c.green() < 60 && c.blue() < 60);
                blue = blue || (c.blue() > 200 && c.red() < 60 && c.green() < 60);
            }
        }
        QVERIFY(red);
        QVERIFY(blue);
    }

    void layoutAndTabOrder() {
        testing::TestApp app;
        ReducedDepthDialog& window = openProperties(app);
        QCOMPARE(window.windowTitle(), QStringLiteral("Reduced depth properties"));
        QCOMPARE(geometryTwips(window).width, 9630);
        QCOMPARE(geometryTwips(window).height, 3945);
        QVERIFY(child<QGroupBox>(window, "Frame1").font().bold());
        QVERIFY(!child<QLabel>(window, "Label1").font().bold());
        const std::vector<std::pair<const char*, TwipsRect>> places{
            {"Picture1", {120, 120, 5295, 3720}},      {"Frame1", {5640, 120, 3855, 1095}},
            {"Label1", {240, 360, 3015, 255}},         {"txtRLTBM", {720, 650, 1455, 315}},
            {"Frame2", {5640, 1560, 3855, 1335}},      {"Label2", {240, 360, 3375, 495}},
            {"txtCableLength", {720, 900, 1455, 315}}, {"cmdOK", {6600, 3360, 1335, 375}},
            {"cmdCancel", {8160, 3360, 1335, 375}}};
        for (const auto& [name, rect] : places) {
            QCOMPARE(testing::childGeometry(window, name), testing::placed(window, rect));
        }
        // The unit labels keep their places and widen only as far as their text needs.
        const std::vector<std::pair<QLabel*, TwipsRect>> units{
            {&child<QLabel>(window, "lblUnit_0"), {2280, 720, 495, 255}},
            {&child<QLabel>(window, "lblUnit_1"), {2280, 960, 495, 255}}};
        for (const auto& [label, rect] : units) {
            const QRect expected = testing::placed(window, rect);
            QCOMPARE(label->pos(), expected.topLeft());
            QCOMPARE(label->height(), expected.height());
            QVERIFY(label->width() >= expected.width());
            QVERIFY(label->width() <= std::max(expected.width(), label->sizeHint().width()));
        }
        // Controls keep their places when the window is resized.
        window.resize(window.width() + 150, window.height() + 90);
        QCOMPARE(testing::childGeometry(window, "cmdCancel"),
                 testing::placed(window, {8160, 3360, 1335, 375}));
        QCOMPARE(testing::tabChain(&child<QWidget>(window, "Picture1"), 4),
                 (QStringList{"Picture1", "txtRLTBM", "txtCableLength", "cmdCancel", "cmdOK"}));
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::ReducedDepthWindowTest)
#include "ReducedDepthDialogTest.moc"
