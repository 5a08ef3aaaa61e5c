/*
 * Checks how a storage curve and a set of depth slices appear in their tables, reading headings,
 * cell texts, flags and column widths back through Qt's model interface. A test builds its own
 * model and view, hands over rows with replaceCurve or replaceSlices, and then looks at what the
 * view's model reports. The curve moves into its model, so later checks on the data go through
 * model.curve(). One test sends real keys and a double click to show that the table is for reading
 * only.
 */
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

#include "curve/CurveTableColumns.h"
#include "ui/CurveTableView.h"
#include "ui/DepthSliceModel.h"
#include "ui/StorageCurveModel.h"
#include "ui/TextTableView.h"
#include "units/Twips.h"

namespace tavmeli {

class CurveTableViewTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void showsTheCurveUnderItsHeadings() {
        StorageCurveModel model;
        CurveTableView view(model);
        // The table must have its final width before replaceCurve, because the column widths
        // compared below are worked out from it at that moment.
        view.resize(twipsToPixels(5415, view.logicalDpiX()), 300);
        StorageCurve curve;
        curve.append("10.50", "0");
        curve.append("11", "300");
        model.replaceCurve(std::move(curve));

        QCOMPARE(view.model()->rowCount(), 2);
        QAbstractItemModel& shown = *view.model();
        QCOMPARE(shown.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Cumulative Volume"));
        QCOMPARE(shown.data(shown.index(0, 0), Qt::DisplayRole).toString(),
                 QStringLiteral("10.50"));
        QCOMPARE(shown.data(shown.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("300"));
        // The column rule takes the table's width at the reset.
        const std::array<int, 2> widths = curveColumnWidths(view.widthTwips());
        QCOMPARE(view.columnWidth(0), twipsToPixels(widths[0], view.logicalDpiX()));
        QCOMPARE(view.columnWidth(1), twipsToPixels(widths[1], view.logicalDpiX()));
        QVERIFY(!view.horizontalHeader()->isHidden());
        QVERIFY(view.verticalHeader()->isHidden());

        // The second curve brings headings of its own. The reference taken above still serves,
        // because replaceCurve changes what the model holds and not which model the view shows.
        StorageCurve imported;
        imported.setHeadings({"Water Depth", "Cummulative Volume"});
        imported.append("1.0", "0.0");
        model.replaceCurve(std::move(imported));
        QCOMPARE(shown.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Water Depth"));
    }

    // The model keeps the curve's numbers for a format without a reset: the table shows the same
    // texts, the curve keeps its revision, and the numbers are the cells' readings.
    void keepsTheCurvesNumbersWithoutAReset() {
        StorageCurveModel model;
        CurveTableView view(model);
        model.keepNumbers(NumberSeparators::point());  // nothing to read yet
        QCOMPARE(model.curve().numbers(NumberSeparators::point()), nullptr);
        StorageCurve curve;
        // With a comma as decimal sign "10,5" reads as 10.5, while "x" is no number in either
        // format and must come back as NaN, not as zero.
        curve.append("10,5", "0");
        curve.append("11", "x");
        model.replaceCurve(std::move(curve));
        const std::uint64_t revision = model.curve().revision();
        // The spy starts after replaceCurve, so that only a reset caused by keepNumbers would be
        // counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.keepNumbers(NumberSeparators::comma());
        QCOMPARE(resets.count(), 0);
        QCOMPARE(model.curve().revision(), revision);
        const std::vector<CurveRowNumbers>* numbers =
            model.curve().numbers(NumberSeparators::comma());
        // QVERIFY leaves the test on failure, so the pointer is not followed when it is null.
        QVERIFY(numbers != nullptr);
        QCOMPARE(numbers->size(), std::size_t{2});
        QCOMPARE((*numbers)[0].elevation, 10.5);
        QCOMPARE((*numbers)[1].elevation, 11.0);
        QVERIFY(std::isnan((*numbers)[1].volume));
        // The kept numbers belong to the one format they were read with: asking for the point
        // format after keeping the comma format gives null, not numbers read differently.
        QCOMPARE(model.curve().numbers(NumberSeparators::point()), nullptr);
        QCOMPARE(view.model()->data(view.model()->index(0, 0), Qt::DisplayRole).toString(),
                 QStringLiteral("10,5"));
    }

    void cellsCannotBeEditedByTheUser() {
        StorageCurveModel model;
        CurveTableView view(model);
        StorageCurve curve;
        curve.append("7", "");
        model.replaceCurve(std::move(curve));
        view.resize(300, 200);
        // The view has to be laid out for visualRect to give the cell's place, which the double
        // click needs.
        view.show();
        const QModelIndex cell = view.model()->index(0, 0);
        QVERIFY(!(view.model()->flags(cell) & Qt::ItemIsEditable));
        view.setCurrentIndex(cell);
        // Typing, F2 and a double click are the usual ways into an item view's editor. An editor
        // left open would show up in indexWidget, even with the text still unchanged.
        QTest::keyClicks(&view, "99");
        QTest::keyClick(&view, Qt::Key_F2);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
        QCOMPARE(cell.data().toString(), QStringLiteral("7"));
        QCOMPARE(model.curve()[0].elevation, std::string("7"));
        QVERIFY(!view.indexWidget(cell));
    }

    void showsTheDepthSlicesWithTheirColumnWidths() {
        DepthSliceModel model;
        TextTableView view;
        view.setModel(&model);
        // The last two fields change places on the way to the columns: the fourth, 2500.5, is
        // shown in column 2 as the cut volume, and the third, 0.0, in column 3.
        model.replaceSlices({{"100.0", "101.0", "0.0", "2500.5"}});
        view.setColumnWidthsTwips({1500, 1500, 1500, 1500});
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Cut Volume"));
        QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("2500.5"));
        QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("0.0"));
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        // A twip is 1/1440 inch, so at 96 dots per inch 1500 twips make 1500 * 96 / 1440 = 100
        // pixels.
        QCOMPARE(view.columnWidth(0), qRound(1500 * view.logicalDpiX() / 1440.0));
    }
};

}  // namespace tavmeli

// Widgets need a QApplication, which this main creates before it runs the slots. The moc output is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tavmeli::CurveTableViewTest)
#include "CurveTableViewTest.moc"
