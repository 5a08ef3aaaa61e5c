#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "curve/CurveChartData.h"
#include "curve/TextGrid.h"

namespace tavmeli {

// One point of the storage curve: an elevation and the cumulative volume stored up to it, as the
// texts they were read or built with (never re-formatted, so a file reads back byte for byte).
struct CurveRow {
    std::string elevation;
    std::string volume;
    bool operator==(const CurveRow&) const = default;
};

// The storage curve: its rows from the lowest elevation up, and a revision that changes with every
// change and is never reused, so a reader may keep what it derived from the rows (the query's
// elevation index, the chart's points) for as long as the revision stays the same.
class StorageCurve {
  public:
    StorageCurve();

    // A new project's curve: the single row 0 | 0.
    static StorageCurve startingAtZero();

    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    const CurveRow& operator[](std::size_t row) const { return m_rows[row]; }
    const CurveRow& front() const { return m_rows.front(); }
    const CurveRow& back() const { return m_rows.back(); }
    std::vector<CurveRow>::const_iterator begin() const { return m_rows.begin(); }
    std::vector<CurveRow>::const_iterator end() const { return m_rows.end(); }

    void append(std::string_view elevation, std::string_view volume);
    void reserve(std::size_t rows) { m_rows.reserve(rows); }
    void clear();

    std::uint64_t revision() const { return m_revision; }

  private:
    void changed();

    std::vector<CurveRow> m_rows;
    std::uint64_t m_revision = 0;
};

// The main grid as the storage curve: row 0 the headers, then one row per point with the
// elevation in column 0 and the cumulative volume in column 1, as text never re-formatted.
enum class CurveReset {
    Load,  // a new grid: headers and one empty data row
    New,   // cleared: headers and one data row "0", "0"
    Open,  // cleared: headers only, rows are appended from a file
};

// The grid's initial and lasting width in twips.
inline constexpr int kCurveGridWidth = 5415;

void ResetStorageCurve(TextGrid& grid, CurveReset variant, int gridWidthTwips = kCurveGridWidth);

// Replaces CurveChartData with the table's rows as (volume, elevation) texts. Fails without a
// data row, leaving the previous content.
bool RebuildCurveChartData(const TextGrid& grid, CurveChartData& data);

}  // namespace tavmeli
