#pragma once

#include <QTableView>
#include <vector>

namespace tavmeli {

// The look of the program's read-only tables: no editing, one cell selected at a time, no row
// headers, rows of fixed height, column headers that can be resized but are never highlighted.
// Column widths are given in twips.
class TextTableView : public QTableView {
    Q_OBJECT
  public:
    explicit TextTableView(QWidget* parent = nullptr);

    // The table's width in twips, as the column rules use it.
    int widthTwips() const;
    // Sets the widths of the first columns, one per entry.
    void setColumnWidthsTwips(const std::vector<int>& widths);
};

}  // namespace tavmeli
