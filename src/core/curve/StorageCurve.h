#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavmeli {

// One point of the storage curve: an elevation and the cumulative volume stored up to it, as the
// texts they were read or built with (never re-formatted, so a file reads back byte for byte).
struct CurveRow {
    std::string elevation;
    std::string volume;
    bool operator==(const CurveRow&) const = default;
};

// The captions over the curve's two columns: a project's, or those the report import gives it.
struct CurveHeadings {
    std::string elevation = "Elevation";
    std::string volume = "Cumulative Volume";
    bool operator==(const CurveHeadings&) const = default;
};

// The storage curve: its rows from the lowest elevation up, and a revision that changes with every
// change and is never reused, so a reader may keep what it derived from the rows (the query's
// elevation index, the chart's points) for as long as the revision stays the same.
class StorageCurve {
  public:
    StorageCurve();
    StorageCurve(const StorageCurve&) = default;
    StorageCurve& operator=(const StorageCurve&) = default;
    // A curve moved from is left empty, with a revision of its own.
    StorageCurve(StorageCurve&& other) noexcept;
    StorageCurve& operator=(StorageCurve&& other) noexcept;
    ~StorageCurve() = default;

    // A new project's curve: the single row 0 | 0.
    static StorageCurve startingAtZero();

    std::size_t size() const { return m_rows->size(); }
    bool empty() const { return m_rows->empty(); }
    const CurveRow& operator[](std::size_t row) const { return (*m_rows)[row]; }
    const CurveRow& front() const { return m_rows->front(); }
    const CurveRow& back() const { return m_rows->back(); }
    std::vector<CurveRow>::const_iterator begin() const { return m_rows->cbegin(); }
    std::vector<CurveRow>::const_iterator end() const { return m_rows->cend(); }

    void append(std::string_view elevation, std::string_view volume);
    // The same, taking texts already made.
    void appendOwned(std::string&& elevation, std::string&& volume);
    void reserve(std::size_t rows);
    void clear();

    const CurveHeadings& headings() const { return m_headings; }
    void setHeadings(CurveHeadings headings);

    std::uint64_t revision() const { return m_revision; }

  private:
    void changed();
    // The rows to change: a copy first when another curve shares them.
    std::vector<CurveRow>& ownRows();

    // Shared between copies until one of them changes, so that handing a large curve to a
    // worker or a model costs no copy of its rows. Never null.
    std::shared_ptr<std::vector<CurveRow>> m_rows;
    CurveHeadings m_headings;
    std::uint64_t m_revision = 0;
};

}  // namespace tavmeli
