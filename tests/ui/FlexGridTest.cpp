/*
 * Fills a grid through the text table it holds and reads the result back through its Qt model. The
 * table's fixed row becomes the header, so with one fixed row, table row 1 is model row 0. Table
 * changes reach the model later, from the event loop, or at once with refreshNow; a test has to
 * wait or call it before it reads the model.
 */
#include <QtTest>

#include "ui/FlexGrid.h"

namespace tavmeli {

class FlexGridTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void showsTheTableWithTheFixedRowAsHeaders() {
        FlexGrid grid;
        TextGrid& table = grid.table();
        table.setCols(2);
        table.setRows(1);
        table.setFixedRows(1);
        table.setTextMatrix(0, 0, "Elevation");
        table.setTextMatrix(0, 1, "Cumulative Volume");
        // The rows go in after the fixed one, so the table ends with three rows and the model with
        // two.
        table.addRow("10.50", "0");
        table.addRow("11", "300");
        table.setColWidth(0, 1500);

        // Changes reach the view at the next turn of the event loop, all at once.
        QTRY_COMPARE(grid.model()->rowCount(), 2);
        QAbstractItemModel& model = *grid.model();
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Cumulative Volume"));
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(),
                 QStringLiteral("10.50"));
        QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("300"));
        QCOMPARE(grid.columnWidth(0), qRound(1500 * grid.logicalDpiX() / 1440.0));
    }

    void cellsCannotBeEditedByTheUser() {
        FlexGrid grid;
        grid.table().setCols(2);
        grid.table().setRows(2);
        grid.table().setFixedRows(1);
        grid.table().setTextMatrix(1, 0, "7");
        // Without this the model could still lack the row that index(0, 0) asks for below.
        grid.refreshNow();
        grid.resize(300, 200);
        grid.show();
        const QModelIndex cell = grid.model()->index(0, 0);
        QVERIFY(!(grid.model()->flags(cell) & Qt::ItemIsEditable));
        grid.setCurrentIndex(cell);
        QTest::keyClicks(&grid, "99");
        QTest::keyClick(&grid, Qt::Key_F2);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
        // Reads the table itself, where the cell is at row 1, to show that the keys changed
        // neither the view nor the text behind it.
        QCOMPARE(QString::fromStdString(grid.table().textMatrix(1, 0)), QStringLiteral("7"));
        QVERIFY(!grid.indexWidget(cell));
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::FlexGridTest)
#include "FlexGridTest.moc"
