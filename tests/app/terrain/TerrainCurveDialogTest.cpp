// The terrain model dialog as the operator uses it: opened from File › Download/Import, a raster
// typed in, the previews waited for, then Cancel or OK into the main window.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

#include "../TabWalk.h"
#include "TerrainRaster.h"
#include "app/main/MainWindow.h"
#include "app/terrain/TerrainModelView.h"
#include "numbers/NumberParsing.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

// In milliseconds. The QTRY checks return as soon as their condition holds, so this bound costs
// time only when a test fails.
constexpr int kTimeout = 60'000;

// The text comes in by value and every point in it is replaced, so "0.5" becomes "0,5" under a
// decimal comma. It serves both for text to be typed and for text expected in a cell, and suits
// only numbers written without grouping.
QString localised(testing::TestApp& app, QString text) {
    return text.replace(QLatin1Char('.'),
                        QString::fromStdString(app.locale.format.decimalSeparator));
}

// Text that does not parse gives NaN. Every comparison with NaN is false, so near() and the check
// for rising levels then fail instead of taking the cell for zero.
double numberIn(testing::TestApp& app, const QString& text) {
    const std::optional<double> value = toDoubleLocale(text.toStdString(), app.locale.format);
    return value ? *value : std::nan("");
}

// The tolerance is the larger of the absolute one and 0.5 % of the expected value. With 16 m² as
// the absolute one, an expected 1000 m² may be off by 16 m² and an expected 4000 m² by 20 m²; the
// two meet at 3200 m².
bool near(double actual, double expected, double absolute) {
    return std::abs(actual - expected) <= std::max(absolute, std::abs(expected) * 0.005);
}

// Reads the display role, so the texts are those the operator sees, in the locale's format;
// numberIn() turns them back into numbers.
QStringList cellTexts(const QAbstractItemModel& model, int row) {
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column) {
        texts << model.index(row, column).data().toString();
    }
    return texts;
}

// The main window after File › New, as the import needs it.
MainWindow& mainWindowWithNewProject(testing::TestApp& app) {
    MainWindow& main = app.windows().show<MainWindow>();
    // The path is chosen before the action is triggered, because trigger() runs the connected
    // slots before it returns.
    app.fileDialogs.choose(app.pathInFolder(QStringLiteral("reservoir.acv")));
    child<QAction>(main, "mnuFileNew").trigger();
    return main;
}

// Opens the dialog by its menu entry, the last in File › Download/Import.
QDialog& openTerrainDialog(MainWindow& main) {
    const QList<QAction*> entries = child<QMenu>(main, "mnuFileDownload").actions();
    const QStringList captions = [&entries] {
        QStringList texts;
        for (const QAction* entry : entries) {
            // The ampersands that mark the mnemonics are taken out, so a changed access key does
            // not break the comparison below.
            texts << QString(entry->text()).remove(QLatin1Char('&'));
        }
        return texts;
    }();
    // The whole list is compared before its last entry is used, so an added or moved entry stops
    // the run here instead of opening something else. qFatal stands in for QVERIFY, whose bare
    // return does not compile in a function that returns a reference.
    if (captions != QStringList{"Volume from Terramodel", "Curve from a terrain model…"}) {
        qFatal("Download/Import holds %s", qPrintable(captions.join(QStringLiteral(", "))));
    }
    entries.last()->trigger();
    // The lookup right after trigger() relies on the dialog being shown without an event loop of
    // its own; a dialog run by exec() would hold trigger() until it closed.
    auto* dialog = testing::topLevel<QDialog>("terrainCurveDialog");
    if (dialog == nullptr || !dialog->isVisible()) {
        qFatal("the terrain model dialog did not open");
    }
    return *dialog;
}

// Types the raster's path and the step, as the operator does, and waits for both previews.
void typeModelAndStep(testing::TestApp& app, QDialog& dialog, const QString& raster,
                      const QString& step) {
    auto& rasterEdit = child<QLineEdit>(dialog, "terrainRaster");
    rasterEdit.setFocus();
    // The path is added to what the field holds, so the helper expects an empty field and is
    // called once for each dialog. Tab then takes the focus away, which ends the editing of a line
    // edit.
    QTest::keyClicks(&rasterEdit, raster);
    QTest::keyClick(&rasterEdit, Qt::Key_Tab);
    auto& stepEdit = child<QLineEdit>(dialog, "terrainStep");
    // The selected text is replaced by the first key, so a step already in the field does not mix
    // with the typed one.
    stepEdit.selectAll();
    QTest::keyClicks(&stepEdit, localised(app, step));
    QTest::keyClick(&stepEdit, Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(child<TerrainModelView>(dialog, "terrainModelPreview").hasImage(),
                             kTimeout);
    // Callers read the curve table straight after this helper, so it waits for OK as well as for
    // the picture.
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(dialog, "terrainOk").isEnabled(), kTimeout);
}

}  // namespace

// Each test builds its own TestApp and works on the bowl raster that init() writes. The expected
// areas and volumes are summed by floodedBelow() from the same cells that went into the file, so
// the dialog is checked against a plain sum and not against stored figures.
class TerrainCurveDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test runs this before each test function and before each data row. Assigning the new
    // folder deletes the previous one with its files, so no raster, project or boundary carries
    // over.
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        m_bowl = testing::bowlRaster();
        m_bowlPath = m_folder->filePath(QStringLiteral("bowl.tif"));
        QVERIFY(testing::writeGeoTiff(m_bowlPath, m_bowl));
    }
    // Runs once the test function has returned, when its local TestApp is already destroyed, and
    // also after a check that failed and returned early.
    void cleanup() { testing::flushDeletes(); }

    // The preview's rows are the bowl's: from its lowest cell up in half metres, each with the
    // area and volume the cells give; Cancel then leaves the main window's curve as it was.
    void previewShowsTheBowlsCurve_cancelKeepsTheMainWindowsCurve() {
        testing::TestApp app;
        MainWindow& main = mainWindowWithNewProject(app);
        const QAbstractItemModel& table = *child<QTableView>(main, "GridFraTESCalc").model();
        // Kept as texts before the dialog opens, for the comparison after Cancel.
        const QStringList before = cellTexts(table, 0);
        QCOMPARE(table.rowCount(), 1);
        QDialog& dialog = openTerrainDialog(main);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Curve from a terrain model"));
        QVERIFY(!child<QPushButton>(dialog, "terrainOk").isEnabled());
        typeModelAndStep(app, dialog, m_bowlPath, QStringLiteral("0.5"));
        // isHidden() reads the label's own state, whereas isVisible() would also depend on the
        // windows around it.
        QVERIFY(child<QLabel>(dialog, "terrainProblem").isHidden());
        QVERIFY(
            child<QLabel>(dialog, "terrainModelInfo").text().contains(QStringLiteral("51 × 51")));

        const QAbstractItemModel& rows = *child<QTableView>(dialog, "terrainCurvePreview").model();
        // Half metres from 100 m, then the highest cell, 121.3696 m.
        QCOMPARE(rows.rowCount(), 44);
        QCOMPARE(rows.index(43, 0).data().toString(), localised(app, "121.3696"));
        // Only cells strictly below the level are flooded, so at the lowest cell's own elevation
        // both area and volume are zero.
        QCOMPARE(cellTexts(rows, 0), (QStringList{"100", "0", "0"}));
        for (int row = 1; row < rows.rowCount(); ++row) {
            const QStringList texts = cellTexts(rows, row);
            const double level = numberIn(app, texts[0]);
            // The last row is off the half metre grid: 121.3696 m, not 121.5 m.
            if (row < 43) {
                QCOMPARE(level, 100.0 + 0.5 * row);
            }
            // For row 1 the level is 100.5 m, and the cells with 0.0371 × squared below 0.5 are
            // the 45 whose squared distance is at most 13. They give 45 × 4 = 180 m² and about
            // 42.5 m³.
            const testing::Flooded expected = testing::floodedBelow(m_bowl, level);
            // A cell covers 4 m², so the absolute tolerance of 16 m² is four cells.
            QVERIFY2(near(numberIn(app, texts[1]), expected.area, 4.0 * 4.0),
                     qPrintable(texts.join(QStringLiteral(" | "))));
            QVERIFY2(near(numberIn(app, texts[2]), expected.volume, 1.0),
                     qPrintable(texts.join(QStringLiteral(" | "))));
        }

        QTest::mouseClick(&child<QPushButton>(dialog, "terrainCancel"), Qt::LeftButton);
        // The dialog may be hidden or already deleted, and both count as closed. It is looked up
        // anew on each poll because the reference from openTerrainDialog() may no longer be valid.
        QTRY_VERIFY_WITH_TIMEOUT(testing::topLevel<QDialog>("terrainCurveDialog") == nullptr ||
                                     !testing::topLevel<QDialog>("terrainCurveDialog")->isVisible(),
                                 kTimeout);
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(cellTexts(table, 0), before);
        QVERIFY(app.messages.shown.empty());
    }

    // OK puts the curve into the main window's table, unsaved; "Curve as CSV…" gives its area as
    // a third column until the curve is replaced.
    void okShowsTheCurve_csvHasTheArea_untilTheCurveIsReplaced() {
        testing::TestApp app;
        MainWindow& main = mainWindowWithNewProject(app);
        QDialog& dialog = openTerrainDialog(main);
        typeModelAndStep(app, dialog, m_bowlPath, QStringLiteral("2"));
        const QAbstractItemModel& preview =
            *child<QTableView>(dialog, "terrainCurvePreview").model();
        QStringList previewRows;
        for (int row = 0; row < preview.rowCount(); ++row) {
            // The bar does not occur in a formatted number, whereas a comma may be the decimal
            // sign, so the row can be split again below.
            previewRows << cellTexts(preview, row).join(QLatin1Char('|'));
        }

        QTest::keyClick(&child<QPushButton>(dialog, "terrainOk"), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(testing::topLevel<QDialog>("terrainCurveDialog") == nullptr ||
                                     !testing::topLevel<QDialog>("terrainCurveDialog")->isVisible(),
                                 kTimeout);
        QVERIFY(main.isWorkPanelShown());
        QVERIFY(app.session().document().hasUnsavedChanges());
        QCOMPARE(child<QLabel>(child<QStatusBar>(main, "statusBar"), "statusText").text(),
                 QStringLiteral("Imported %1 rows from the terrain model").arg(preview.rowCount()));
        const QAbstractItemModel& table = *child<QTableView>(main, "GridFraTESCalc").model();
        QCOMPARE(table.rowCount(), preview.rowCount());
        for (int row = 0; row < table.rowCount(); ++row) {
            // The preview's columns are elevation, area and volume, and the main window's table
            // has elevation and volume only, hence the fields 0 and 2.
            const QStringList shown = previewRows[row].split(QLatin1Char('|'));
            QCOMPARE(cellTexts(table, row), (QStringList{shown[0], shown[2]}));
        }

        const QString csvPath = app.pathInFolder(QStringLiteral("bowl.csv"));
        app.fileDialogs.choose(csvPath);
        child<QAction>(main, "exportCurveCsv").trigger();
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The volume comes before the area here, the reverse of the preview, so the fields checked
        // below are 1 for the volume and 2 for the area.
        QCOMPARE(lines.first(), QStringLiteral("elevation,volume,area"));
        QCOMPARE(lines.size(), table.rowCount() + 1);
        for (int row = 1; row < lines.size(); ++row) {
            const QStringList cells = lines[row].split(QLatin1Char(','));
            QCOMPARE(cells.size(), 3);
            const double level = cells[0].toDouble();
            const testing::Flooded expected = testing::floodedBelow(m_bowl, level);
            QVERIFY2(near(cells[1].toDouble(), expected.volume, 1.0), qPrintable(lines[row]));
            QVERIFY2(near(cells[2].toDouble(), expected.area, 4.0 * 4.0), qPrintable(lines[row]));
        }

        // A new project's curve has no areas.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("other.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        app.fileDialogs.choose(csvPath);
        child<QAction>(main, "exportCurveCsv").trigger();
        QFile again(csvPath);
        QVERIFY(again.open(QIODevice::ReadOnly));
        // The same path is exported to again, and the whole content is compared, so neither the
        // area column nor rows of the longer first export may remain.
        QCOMPARE(again.readAll(), QByteArray("elevation,volume\n0,0\n"));
    }

    // Rows closer than a millimetre still have elevations of their own, rising.
    void manyRows_eachElevationItsOwn() {
        testing::TestApp app;
        MainWindow& main = mainWindowWithNewProject(app);
        QDialog& dialog = openTerrainDialog(main);
        typeModelAndStep(app, dialog, m_bowlPath, QStringLiteral("0.5"));
        QTest::mouseClick(&child<QRadioButton>(dialog, "terrainByRows"), Qt::LeftButton);
        auto& rowsBox = child<QSpinBox>(dialog, "terrainRows");
        // The box takes input only once the rows option is chosen; keys sent to a disabled box
        // would change nothing.
        QVERIFY(rowsBox.isEnabled());
        rowsBox.setFocus();
        rowsBox.selectAll();
        // The box's maximum must allow 50001, since a spin box rejects digits that would take the
        // value above its range.
        QTest::keyClicks(&rowsBox, QStringLiteral("50001"));
        QTest::keyClick(&rowsBox, Qt::Key_Return);
        const QAbstractItemModel& rows = *child<QTableView>(dialog, "terrainCurvePreview").model();
        // From 100 to 121.3696 m, 50,000 intervals average about 0.43 mm. Elevations shown to
        // three decimals would repeat, so the texts need at least a fourth.
        QTRY_COMPARE_WITH_TIMEOUT(rows.rowCount(), 50001, kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(dialog, "terrainOk").isEnabled(), kTimeout);
        // Below every elevation of the bowl, so the first row passes the same check as the others.
        double previous = -1.0;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const double level = numberIn(app, rows.index(row, 0).data().toString());
            QVERIFY2(level > previous, qPrintable(rows.index(row, 0).data().toString()));
            previous = level;
        }
        // Return in the spin box must commit the number without also pressing the dialog's default
        // button.
        QVERIFY(dialog.isVisible());
    }

    // A boundary around the west half of the bowl (the centres of its first 25 columns): only
    // those cells count, and the outline is drawn over the picture.
    void boundary_onlyTheCellsInsideCount() {
        const QString boundaryPath = m_folder->filePath(QStringLiteral("west.geojson"));
        QFile boundary(boundaryPath);
        QVERIFY(boundary.open(QIODevice::WriteOnly));
        const double left = testing::kRasterLeft - 10.0;
        // This is 500050, the edge between columns 24 and 25, whose centres lie at 500049 and
        // 500051. The other three sides are 10 m outside the raster, so only this one divides
        // cells.
        const double right = testing::kRasterLeft + 25 * m_bowl.cellSize;
        const double top = testing::kRasterTop + 10.0;
        const double bottom = testing::kRasterTop - 51 * m_bowl.cellSize - 10.0;
        // The first corner is repeated to close the ring, and each arg() fills every place with
        // its number. Fixed notation is needed: the default format keeps six significant digits
        // and would write the bottom, 3999888, as 3.99989e+06.
        boundary.write(QStringLiteral(
                           R"({"type": "FeatureCollection",
 "crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32633"}},
 "features": [{"type": "Feature", "properties": {},
  "geometry": {"type": "Polygon", "coordinates": [[[%1, %3], [%2, %3], [%2, %4], [%1, %4], [%1, %3]]]}}]})")
                           .arg(left, 0, 'f', 1)
                           .arg(right, 0, 'f', 1)
                           .arg(top, 0, 'f', 1)
                           .arg(bottom, 0, 'f', 1)
                           .toUtf8());
        // Closed here so that the buffered text is on disk before the dialog reads it.
        boundary.close();

        testing::TestApp app;
        MainWindow& main = mainWindowWithNewProject(app);
        QDialog& dialog = openTerrainDialog(main);
        auto& boundaryEdit = child<QLineEdit>(dialog, "terrainBoundary");
        boundaryEdit.setFocus();
        // The boundary is typed before the raster, so it is already in place when
        // typeModelAndStep() waits for the previews.
        QTest::keyClicks(&boundaryEdit, boundaryPath);
        typeModelAndStep(app, dialog, m_bowlPath, QStringLiteral("0.5"));
        const QImage picture =
            child<TerrainModelView>(dialog, "terrainModelPreview").grab().toImage();
        // Looks for a single clearly red pixel in the grabbed widget. The picture of the terrain
        // must therefore hold no such red itself, and where the outline runs is not checked.
        const auto outlined = [&picture] {
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor colour = picture.pixelColor(x, y);
                    if (colour.red() > 150 && colour.green() < 80 && colour.blue() < 80) {
                        return true;
                    }
                }
            }
            return false;
        };
        QVERIFY(outlined());

        const QAbstractItemModel& rows = *child<QTableView>(dialog, "terrainCurvePreview").model();
        // Keeps the loop from passing on an empty table. The centre cell is in column 25, outside
        // the boundary, so the lowest counted cell is at 100.0371 m and the first row is not the
        // 100 m of the full bowl.
        QVERIFY(rows.rowCount() > 10);
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QStringList texts = cellTexts(rows, row);
            // The 25 leaves out column 25 and those to its right, matching the boundary's right
            // side.
            const testing::Flooded expected =
                testing::floodedBelow(m_bowl, numberIn(app, texts[0]), 25);
            QVERIFY2(near(numberIn(app, texts[1]), expected.area, 4.0 * 4.0),
                     qPrintable(texts.join(QStringLiteral(" | "))));
            QVERIFY2(near(numberIn(app, texts[2]), expected.volume, 1.0),
                     qPrintable(texts.join(QStringLiteral(" | "))));
        }
    }

    // Elevations in feet: the model is read again and the curve is in metres.
    void feetChosen_curveInMetres() {
        testing::TestApp app;
        MainWindow& main = mainWindowWithNewProject(app);
        QDialog& dialog = openTerrainDialog(main);
        typeModelAndStep(app, dialog, m_bowlPath, QStringLiteral("0.5"));
        const QAbstractItemModel& rows = *child<QTableView>(dialog, "terrainCurvePreview").model();
        // Shows that the first reading took the cells as metres, so the 30.48 awaited below can
        // only come from reading them again as feet.
        QCOMPARE(rows.index(0, 0).data().toString(), QStringLiteral("100"));
        auto& unit = child<QComboBox>(dialog, "terrainVerticalUnit");
        unit.setFocus();
        QTest::keyClick(&unit, Qt::Key_Down);
        QCOMPARE(unit.currentText(), QStringLiteral("feet"));
        // 100 ft × 0.3048 = 30.48 m. The model is held by reference from before the change, so the
        // dialog must refill it and not replace it.
        QTRY_COMPARE_WITH_TIMEOUT(rows.index(0, 0).data().toString(), localised(app, "30.48"),
                                  kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(dialog, "terrainOk").isEnabled(), kTimeout);
        // The lowest cell, 30.48 m, then whole half metres from 30.5 m to 36.5 m, then the highest
        // cell, 121.3696 ft or 36.9935 m.
        QCOMPARE(rows.rowCount(), 15);
        QCOMPARE(rows.index(14, 0).data().toString(), localised(app, "36.9935"));
        QCOMPARE(rows.index(1, 0).data().toString(), localised(app, "30.5"));
    }

    // A raster that gives no curve says why in the dialog, and OK stays off.
    void unreadableRaster_showsTheReason_okStaysOff_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("inReason");
        QTest::newRow("geographic CRS") << "geographic"
                                        << "gdalwarp";
        QTest::newRow("not a raster") << "text"
                                      << "";
        QTest::newRow("missing file") << "missing"
                                      << "";
    }
    void unreadableRaster_showsTheReason_okStaysOff() {
        QFETCH(QString, kind);
        QFETCH(QString, inReason);
        // The kind "missing" matches neither branch below, so nothing is written at this path.
        const QString path = m_folder->filePath(QStringLiteral("model.tif"));
        if (kind == QLatin1String("geographic")) {
            testing::TerrainRaster raster = testing::bowlRaster();
            raster.epsg = 4326;
            // In EPSG:4326 the cell size counts degrees, not metres.
            raster.cellSize = 0.0001;
            QVERIFY(testing::writeGeoTiff(path, raster));
        } else if (kind == QLatin1String("text")) {
            // The name ends in .tif but the content is text, so the refusal has to come from
            // reading the file. The block's end closes it before the dialog opens.
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("elevation\n100\n");
        }
        testing::TestApp app;
        MainWindow& main = mainWindowWithNewProject(app);
        QDialog& dialog = openTerrainDialog(main);
        auto& rasterEdit = child<QLineEdit>(dialog, "terrainRaster");
        rasterEdit.setFocus();
        QTest::keyClicks(&rasterEdit, path);
        QTest::keyClick(&rasterEdit, Qt::Key_Return);
        auto& problem = child<QLabel>(dialog, "terrainProblem");
        // This wait comes first because OK is off and the preview empty from the start; checked
        // earlier, both would hold before the raster had been tried.
        QTRY_VERIFY_WITH_TIMEOUT(!problem.isHidden(), kTimeout);
        QVERIFY2(!problem.text().isEmpty() && problem.text().contains(inReason),
                 qPrintable(problem.text()));
        QVERIFY(!child<QPushButton>(dialog, "terrainOk").isEnabled());
        QVERIFY(!child<TerrainModelView>(dialog, "terrainModelPreview").hasImage());
        // Enter in the box did not take the dialog's OK.
        QVERIFY(dialog.isVisible());
    }

    // Every control is reached by Tab and named for the screen reader.
    void keyboardReachesEveryControl() {
        testing::TestApp app;
        MainWindow& main = mainWindowWithNewProject(app);
        QDialog& dialog = openTerrainDialog(main);
        // The dialog is filled in before the walk because Tab skips disabled controls, and OK is
        // enabled only once there is a curve.
        typeModelAndStep(app, dialog, m_bowlPath, QStringLiteral("1"));
        QCOMPARE(testing::tabWalkFaults(dialog), QStringList{});
        for (QWidget* control : testing::tabControls(dialog)) {
            const auto* button = qobject_cast<QAbstractButton*>(control);
            // A button's own text is read out as its name, so only controls without such text need
            // an accessible name set.
            QVERIFY2(!control->accessibleName().isEmpty() || (button && !button->text().isEmpty()),
                     qPrintable(testing::nameOf(control)));
        }
        // Esc is Cancel.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(testing::topLevel<QDialog>("terrainCurveDialog") == nullptr ||
                                     !testing::topLevel<QDialog>("terrainCurveDialog")->isVisible(),
                                 kTimeout);
    }

  private:
    std::unique_ptr<QTemporaryDir> m_folder;
    // Both the source of the file on disk and the basis of the expected values, so a test that
    // changed it after init() would compare against other cells than the dialog read.
    testing::TerrainRaster m_bowl;
    QString m_bowlPath;
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::TerrainCurveDialogTest)
#include "TerrainCurveDialogTest.moc"
