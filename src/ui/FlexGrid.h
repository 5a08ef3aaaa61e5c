#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "curve/TextGrid.h"

namespace tavmeli {

// Shows a TextGrid: the last fixed row as the column headers, the other rows as read-only cells.
// The view follows the table once per event-loop turn, however many changes came in between, so
// filling a million rows costs no more than the filling itself.
class TextGridModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TextGridModel(const TextGrid& grid, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_grid(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Takes the table's current shape into the model.
    void publish();

  private:
    const TextGrid& m_grid;
    int m_publishedRows = 0;
    int m_publishedCols = 0;
    int m_publishedFixedRows = 0;
};

class FlexGrid final : public QTableView {
    Q_OBJECT
  public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    TextGrid& table() { return m_table; }
    const TextGrid& table() const { return m_table; }

    // The grid's width in twips, as the table's column rules use it.
    int widthTwips() const;

    // Brings the view up to date with the table now instead of at the next event-loop turn.
    void refreshNow();

  private:
    void scheduleRefresh();

    TextGrid m_table;
    TextGridModel m_model;
    bool m_refreshPending = false;
};

}  // namespace tavmeli
