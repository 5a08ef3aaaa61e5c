/*
 * Checks the reduced depth window from its menu action to the file it stores: the unit labels, the
 * two numeric entries, the error messages, the drawing and the layout. Entries go in as key
 * presses, and the outcome is read from the controls, the fake message list, the application's
 * installation values and the bytes of reduced-depth.ini. OK and Cancel only hide the window, so
 * the same object is shown again, while the close box discards it and the next opening builds a
 * new one. Several tests depend on that difference.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <optional>
#include <utility>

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
        // Goes through the menu action, so while the window is loaded a further call returns the
        // same object, hidden or not.
        child<QAction>(app.windows().instance<MainWindow>(), "mnuFileRDProp").trigger();
        ReducedDepthDialog* window = app.windows().find<ReducedDepthDialog>();
        Q_ASSERT(window);
        return *window;
    }

    // Chooses a unit in the units dialog and confirms it.
    static void chooseUnit(testing::TestApp& app, int index) {
        // The main window is loaded on demand, so this works whether or not a test has shown it.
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
        // -1 stands for leaving the units dialog unopened, so this row checks the default; the
        // other numbers are option indexes.
        QTest::newRow("no choice yet") << -1 << "Meters";
        QTest::newRow("Feet") << 1 << "Feet";
        QTest::newRow("User defined units") << 2 << "Unit";
    }
    void unitLabelsShowTheElevationUnitAtLoad() {
        QFETCH(int, choice);
        QFETCH(QString, unit);
        testing::TestApp app;
        app.windows().show<MainWindow>();
        // The unit has to be chosen before the window opens, because the labels take it over at
        // load.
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
        // The same address shows that the menu brought back the loaded window instead of creating
        // another.
        QCOMPARE(&openProperties(app), &window);
        // The unit is Feet by now, but the labels were set when the window loaded and stay as they
        // were.
        QCOMPARE(unitLabels(window), (QStringList{"Meters", "Meters"}));
        QCOMPARE(child<QLineEdit>(window, "txtRLTBM").text(), QStringLiteral("12.5"));

        // Unlike Cancel, the close box unloads the window, so the next opening reads the unit
        // afresh and starts with an empty box.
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
        // Built with the locale's own separator, such as "12.5" or "12,5", because OK accepts only
        // text that reads as a number.
        const QString twelveAndAHalf =
            QStringLiteral("12") + QString::fromStdString(app.locale.format.decimalSeparator) + "5";
        QTest::keyClicks(&child<QLineEdit>(window, "txtRLTBM"), twelveAndAHalf);
        QTest::keyClicks(&child<QLineEdit>(window, "txtCableLength"), QStringLiteral("8"));
        QTest::mouseClick(&child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        // Hidden but still loaded, which is why the reference to the window stays valid for the
        // rest of the test.
        QVERIFY(app.windows().isOpen<ReducedDepthDialog>());

        openProperties(app);
        QCOMPARE(child<QLineEdit>(window, "txtRLTBM").text(), twelveAndAHalf);
        // Typed into boxes that already hold text and are not cleared first. The exact result does
        // not matter, since Cancel must put both kept texts back.
        QTest::keyClicks(&child<QLineEdit>(window, "txtCableLength"), QStringLiteral("0"));
        QTest::keyClicks(&child<QLineEdit>(window, "txtRLTBM"), QStringLiteral("9"));
        QTest::mouseClick(&child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(child<QLineEdit>(window, "txtRLTBM").text(), twelveAndAHalf);
        QCOMPARE(child<QLineEdit>(window, "txtCableLength").text(), QStringLiteral("8"));
    }

    static QString localeNumber(const testing::TestApp& app, const char* text) {
        // For a comma locale "20.25" becomes "20,25"; text without a point is returned unchanged.
        return QString::fromLatin1(text).replace(
            QLatin1Char('.'), QString::fromStdString(app.locale.format.decimalSeparator));
    }

    static QByteArray storedFile(const testing::TestApp& app) {
        QFile file(app.pathInFolder(QStringLiteral("reduced-depth.ini")));
        // The marker keeps a file that cannot be opened apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    static void enter(ReducedDepthDialog& window, const QString& tbmLevel,
                      const QString& cableLength) {
        // std::pair deduces const char* for both names, although the literals differ in length, so
        // the two elements share one type and can form a list.
        for (const auto& [name, text] :
             {std::pair{"txtRLTBM", tbmLevel}, std::pair{"txtCableLength", cableLength}}) {
            QLineEdit& edit = child<QLineEdit>(window, name);
            // Key presses add to the text that is there, so the box is emptied first.
            edit.clear();
            QTest::keyClicks(&edit, text);
        }
    }

    void okNamesTheBoxThatHoldsNoNumberAndStaysOpen_data() {
        QTest::addColumn<QString>("tbmLevel");
        QTest::addColumn<QString>("cableLength");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("focused");
        const QString tbm = QStringLiteral("Enter RL of the TBM based from LSD:");
        const QString cable = QStringLiteral("Enter the cable length from TBM to 0m tide gauge:");
        QTest::newRow("TBM empty") << ""
                                   << "8" << tbm << "txtRLTBM";
        QTest::newRow("TBM text") << "high"
                                  << "8" << tbm << "txtRLTBM";
        // A number followed by a unit is refused as a whole; the leading 8 is not taken on its
        // own.
        QTest::newRow("cable with unit") << "20"
                                         << "8 m" << cable << "txtCableLength";
        QTest::newRow("both bad: the first named") << "x"
                                                   << "y" << tbm << "txtRLTBM";
    }
    void okNamesTheBoxThatHoldsNoNumberAndStaysOpen() {
        QFETCH(QString, tbmLevel);
        QFETCH(QString, cableLength);
        QFETCH(QString, named);
        QFETCH(QString, focused);
        testing::TestApp app;
        ReducedDepthDialog& window = openProperties(app);
        enter(window, tbmLevel, cableLength);
        QTest::mouseClick(&child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        // One message even when both boxes are bad; the last row shows that the first box is the
        // one named.
        QCOMPARE(app.messages.shown.size(), std::size_t{1});
        QVERIFY2(
            app.messages.shown.front().text.contains(QLatin1Char('"') + named + QLatin1Char('"')),
            qPrintable(app.messages.shown.front().text));
        QVERIFY(window.isVisible());
        // Asks the window for its own focus child, which it remembers even when it is not the
        // active window. The null check comes first because the next line dereferences the result.
        QVERIFY(window.focusWidget() != nullptr);
        QCOMPARE(window.focusWidget()->objectName(), focused);
        // A refused OK must leave no trace, neither a stored file nor values in the running
        // application.
        QCOMPARE(storedFile(app), QByteArray("(none)"));
        QVERIFY(!app.application().installationValues().values());
    }

    void okStoresTheValuesInTheirOwnFileAndTheNextStartShowsThem() {
        testing::TestApp app;
        ReducedDepthDialog& window = openProperties(app);
        enter(window, localeNumber(app, "20.25"), localeNumber(app, "8.5"));
        QTest::mouseClick(&child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QVERIFY(app.messages.shown.empty());
        QVERIFY(!window.isVisible());
        const QByteArray stored = storedFile(app);
        // The file uses a point whatever the locale, so the expected bytes are fixed although the
        // entries were typed with the locale's separator.
        QCOMPARE(stored, QByteArray("[ReducedDepth]\nTbmReducedLevel=20.25\nCableLength=8.5\n"));
        // 20.25 and 8.5 are exact in binary, so they can be compared without a tolerance.
        QCOMPARE(app.application().installationValues().values(),
                 (std::optional<InstallationValues>{{20.25, 8.5}}));
        // settings.ini is not written for it.
        QVERIFY(!QFile::exists(app.pathInFolder(QStringLiteral("settings.ini"))));

        // Cancel leaves the stored values and shows them again.
        openProperties(app);
        enter(window, QStringLiteral("1"), QStringLiteral("2"));
        QTest::mouseClick(&child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(storedFile(app), stored);
        QCOMPARE(child<QLineEdit>(window, "txtRLTBM").text(), localeNumber(app, "20.25"));

        // The next start: another program over a folder that holds the file.
        testing::TestApp next;
        QFile file(next.pathInFolder(QStringLiteral("reduced-depth.ini")));
        // The file is put in place after the second application exists but before its window
        // opens, so the values have to be read after this point.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
        // Closing flushes the buffered bytes, so the window reads the complete file.
        file.close();
        ReducedDepthDialog& reopened = openProperties(next);
        QCOMPARE(child<QLineEdit>(reopened, "txtRLTBM").text(), localeNumber(next, "20.25"));
        QCOMPARE(child<QLineEdit>(reopened, "txtCableLength").text(), localeNumber(next, "8.5"));
    }

    void aFailedWriteIsReportedAndTheValuesApplyForTheRun() {
        testing::TestApp app;
        // A folder in the file's place: the rename into place fails.
        QVERIFY(QDir(app.folder()).mkdir(QStringLiteral("reduced-depth.ini")));
        ReducedDepthDialog& window = openProperties(app);
        enter(window, QStringLiteral("20"), QStringLiteral("8"));
        QTest::mouseClick(&child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        // The single message is the report of the failed write; the entries themselves are valid
        // numbers.
        QCOMPARE(app.messages.shown.size(), std::size_t{1});
        QVERIFY2(app.messages.shown.front().text.contains(QStringLiteral("could not be saved")),
                 qPrintable(app.messages.shown.front().text));
        QVERIFY(QFileInfo(app.pathInFolder(QStringLiteral("reduced-depth.ini"))).isDir());
        // The values take effect in memory although nothing could be stored.
        QCOMPARE(app.application().installationValues().values(),
                 (std::optional<InstallationValues>{{20.0, 8.0}}));
    }

    void pictureShowsTheRedDatumAndTheBlueGaugeZero() {
        QImage image(kReducedDepthDrawingWidth, kReducedDepthDrawingHeight, QImage::Format_RGB32);
        // A new QImage has undefined contents, so it is filled before painting; stray pixels could
        // otherwise pass for a line.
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
                // The limits accept a nearly pure colour and reject blends: (255, 0, 0) counts as
                // red, while the same red mixed half with white, about (255, 128, 128), does not.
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
        // Places are in twips and relative to each control's parent, which is how Label1 and
        // Label2 can share the corner 240, 360 in different frames.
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
            // If the placed width is 33 pixels and the text needs 40, widths from 33 to 40 pass;
            // if the text needs only 20, the width must be exactly 33.
            QVERIFY(label->width() <= std::max(expected.width(), label->sizeHint().width()));
        }
        // Controls keep their places when the window is resized.
        window.resize(window.width() + 150, window.height() + 90);
        QCOMPARE(testing::childGeometry(window, "cmdCancel"),
                 testing::placed(window, {8160, 3360, 1335, 375}));
        // Four presses give five names with the start included. Cancel comes before OK, although
        // OK lies to its left.
        QCOMPARE(testing::tabChain(&child<QWidget>(window, "Picture1"), 4),
                 (QStringList{"Picture1", "txtRLTBM", "txtCableLength", "cmdCancel", "cmdOK"}));
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::ReducedDepthWindowTest)
#include "ReducedDepthDialogTest.moc"
