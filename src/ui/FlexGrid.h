#pragma once

#include <QTableView>

#include "curve/TextGrid.h"
#include "ui/TextGridModel.h"

namespace tavmeli {

// Shows a TextGrid: the last fixed row as the column headers, the other rows as read-only cells.
// The view follows the table once per event-loop turn, however many changes came in between, so
// filling a million rows costs no more than the filling itself.
class FlexGrid final : public QTableView {
    Q_OBJECT
  public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    TextGrid& table();
    const TextGrid& table() const;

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
