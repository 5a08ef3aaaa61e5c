/*
 * Keeps the table as one flat vector of cells, row after row, with the fixed counts and column
 * widths held in step with its size. Edits that go through end in changed(), which takes a fresh
 * revision and then calls the listener, if one is set. Reads and writes outside the table are
 * turned away before a cell's place is computed, because index() makes no check of its own.
 */
#include "curve/TextGrid.h"

#include <algorithm>
#include <atomic>

namespace tavmeli {
namespace {

// textMatrix returns a reference, so the empty text it gives for a cell outside the table must
// outlive the call.
const std::string kEmpty;
constexpr int kDefaultColWidth = 960;

// Revisions are unique across all tables, so a revision alone names one state of one table's
// content (a copy shares it until either side changes).
std::uint64_t nextRevision() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

void TextGrid::changed() {
    // The revision changes first, so a listener that asks for it already sees the new one.
    m_revision = nextRevision();
    if (m_listener) {
        m_listener();
    }
}

void TextGrid::setRows(int rows) {
    rows = std::max(rows, 0);
    m_rows = rows;
    // The row width stays the same, so growing or cutting the vector at its end leaves the kept
    // cells in place.
    m_cells.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(m_cols));
    m_fixedRows = std::min(m_fixedRows, rows);
    changed();
}

void TextGrid::setCols(int cols) {
    cols = std::max(cols, 0);
    if (cols != m_cols) {
        // A new width shifts the rows after the first, so the cells move into a fresh vector:
        // going from 3 columns to 2, cell (1, 0) moves from place 3 to place 2.
        std::vector<std::string> cells(static_cast<std::size_t>(m_rows) *
                                       static_cast<std::size_t>(cols));
        const int kept = std::min(cols, m_cols);
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < kept; ++c) {
                // index() still counts with the old m_cols here, so m_cols may change only after
                // the last cell has moved.
                cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                      static_cast<std::size_t>(c)] = std::move(m_cells[index(r, c)]);
            }
        }
        m_cells = std::move(cells);
        m_cols = cols;
        m_colWidths.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    }
    m_fixedCols = std::min(m_fixedCols, cols);
    changed();
}

void TextGrid::setFixedRows(int fixedRows) {
    m_fixedRows = std::clamp(fixedRows, 0, m_rows);
    changed();
}

void TextGrid::setFixedCols(int fixedCols) {
    m_fixedCols = std::clamp(fixedCols, 0, m_cols);
    changed();
}

int TextGrid::colWidth(int col) const {
    if (col < 0 || col >= m_cols) {
        return 0;
    }
    return m_colWidths[static_cast<std::size_t>(col)];
}

void TextGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= m_cols) {
        return;
    }
    m_colWidths[static_cast<std::size_t>(col)] = twips;
    changed();
}

const std::string& TextGrid::textMatrix(int row, int col) const {
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) {
        return kEmpty;
    }
    return m_cells[index(row, col)];
}

void TextGrid::setTextMatrix(int row, int col, std::string text) {
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) {
        return;
    }
    m_cells[index(row, col)] = std::move(text);
    changed();
}

void TextGrid::addItem(std::string_view tabSeparated) {
    const std::size_t first = m_cells.size();
    m_cells.resize(first + static_cast<std::size_t>(m_cols));
    ++m_rows;
    std::size_t start = 0;
    // With two columns, a text of three parts loses its third, and a text of one part leaves the
    // second cell empty, as resize made it.
    for (int c = 0; c < m_cols; ++c) {
        const std::size_t tab = tabSeparated.find('\t', start);
        m_cells[first + static_cast<std::size_t>(c)] = tabSeparated.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    changed();
}

void TextGrid::addRow(std::string_view first, std::string_view second) {
    const std::size_t begin = m_cells.size();
    m_cells.resize(begin + static_cast<std::size_t>(m_cols));
    ++m_rows;
    if (m_cols > 0) {
        m_cells[begin] = first;
    }
    if (m_cols > 1) {
        m_cells[begin + 1] = second;
    }
    changed();
}

void TextGrid::reserveRows(int rows) {
    // Counts with the present number of columns, so the columns must be set first; with none it
    // reserves nothing.
    m_cells.reserve(static_cast<std::size_t>(std::max(rows, 0)) * static_cast<std::size_t>(m_cols));
}

void TextGrid::clear() {
    for (std::string& cell : m_cells) {
        cell.clear();
    }
    changed();
}

}  // namespace tavmeli
