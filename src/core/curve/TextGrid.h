#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavmeli {

// A table of text cells with the members of a classic flex grid: Rows, Cols, FixedRows,
// FixedCols, ColWidth (twips), TextMatrix, AddItem and Clear. Cells hold 8-bit text exactly as it
// was written. Row-major storage keeps a million-row table compact.
class TextGrid {
  public:
    TextGrid() = default;

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }

    // Changing Rows or Cols keeps the cells that remain inside the table; new cells are empty.
    void setRows(int rows);
    void setCols(int cols);
    // FixedRows and FixedCols never exceed Rows and Cols; larger values are clamped.
    void setFixedRows(int fixedRows);
    void setFixedCols(int fixedCols);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // Out-of-range cells read as empty text; writing one is ignored.
    const std::string& textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, std::string text);

    // Appends one row from text whose cells are separated by TAB characters.
    void addItem(std::string_view tabSeparated);
    // Appends one row from its cells, the fast form of addItem.
    void addRow(std::string_view first, std::string_view second);
    // Reserves room for the given number of rows in total.
    void reserveRows(int rows);
    // Empties every cell, keeping Rows and Cols.
    void clear();

    // Called after every change, so a view can follow the table.
    void setChangeListener(std::function<void()> listener) { m_listener = std::move(listener); }
    // Changes with every change of the table and is never reused, so a reader can keep values
    // derived from the cells for as long as the revision stays the same.
    std::uint64_t revision() const { return m_revision; }

  private:
    void changed();
    std::size_t index(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cols) +
               static_cast<std::size_t>(col);
    }

    int m_rows = 0;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    std::vector<std::string> m_cells;
    std::vector<int> m_colWidths;
    std::function<void()> m_listener;
    std::uint64_t m_revision = 0;
};

}  // namespace tavmeli
