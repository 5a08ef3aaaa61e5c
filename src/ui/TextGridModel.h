#pragma once

#include <QAbstractTableModel>

#include "curve/TextGrid.h"

namespace tavmeli {

// A TextGrid as a read-only table model: the last fixed row gives the column headers, the rows
// below it the cells, each text shown as written. The model takes the table's shape only when
// told to, so a view can follow a table that changes many times between two of its refreshes.
class TextGridModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TextGridModel(const TextGrid& grid, QObject* parent = nullptr);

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

}  // namespace tavmeli
