#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/NumberSeparators.h"

namespace tavmeli {

// One point of the storage curve as texts of its own: an elevation and the cumulative volume
// stored up to it, for a row kept apart from its curve (the chart's ends, a test's rows).
struct CurveRow {
    std::string elevation;
    std::string volume;
    bool operator==(const CurveRow&) const = default;
};

// One row of a curve as it stands in the curve: the texts it was read or built with (never
// re-formatted, so a file reads back byte for byte). Valid until the curve changes.
struct CurveRowView {
    std::string_view elevation;
    std::string_view volume;
    bool operator==(const CurveRowView&) const = default;
    bool operator==(const CurveRow& row) const {
        return elevation == row.elevation && volume == row.volume;
    }
    CurveRow owned() const { return {std::string(elevation), std::string(volume)}; }
};

// A row's two cells as one number format reads them; NaN for a cell that is not a number in it
// (no text reads as NaN).
struct CurveRowNumbers {
    double elevation = 0.0;
    double volume = 0.0;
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
// The rows' texts are kept in one buffer with the cells' ends beside it, so a curve of a million
// rows is a few allocations.
// While a curve is being built its rows are its own, changed in place, and a copy of it copies
// them. Once shared (shareRows) they never change again: copies share them, whichever thread
// each copy is on, and a later change of any copy works on rows of its own.
// A reading that converted every cell may keep the numbers beside the texts (keepNumbers), so the
// chart and the query read no cell again; they never change either, and any change of the rows
// drops them.
class StorageCurve {
  public:
    class Iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = CurveRowView;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CurveRowView;

        Iterator() = default;
        Iterator(const StorageCurve* curve, std::size_t row) : m_curve(curve), m_row(row) {}
        CurveRowView operator*() const { return (*m_curve)[m_row]; }
        CurveRowView operator[](difference_type n) const {
            return (*m_curve)[m_row + static_cast<std::size_t>(n)];
        }
        Iterator& operator++() {
            ++m_row;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++m_row;
            return before;
        }
        Iterator& operator--() {
            --m_row;
            return *this;
        }
        Iterator operator--(int) {
            Iterator before = *this;
            --m_row;
            return before;
        }
        Iterator& operator+=(difference_type n) {
            m_row += static_cast<std::size_t>(n);
            return *this;
        }
        Iterator& operator-=(difference_type n) {
            m_row -= static_cast<std::size_t>(n);
            return *this;
        }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return static_cast<difference_type>(a.m_row) - static_cast<difference_type>(b.m_row);
        }
        bool operator==(const Iterator& other) const { return m_row == other.m_row; }
        auto operator<=>(const Iterator& other) const { return m_row <=> other.m_row; }

      private:
        const StorageCurve* m_curve = nullptr;
        std::size_t m_row = 0;
    };

    StorageCurve();
    // A copy shares the rows once they are shared; rows still being built it copies, as rows
    // shared from then on.
    StorageCurve(const StorageCurve& other);
    StorageCurve& operator=(const StorageCurve& other);
    // A curve moved from is left empty, with a revision of its own.
    StorageCurve(StorageCurve&& other) noexcept;
    StorageCurve& operator=(StorageCurve&& other) noexcept;
    ~StorageCurve();

    // A new project's curve: the single row 0 | 0.
    static StorageCurve startingAtZero();

    std::size_t size() const { return rows().cells() / 2; }
    bool empty() const { return rows().cells() == 0; }
    CurveRowView operator[](std::size_t row) const {
        const Rows& all = rows();
        return {all.cell(2 * row), all.cell(2 * row + 1)};
    }
    CurveRowView front() const { return (*this)[0]; }
    CurveRowView back() const { return (*this)[size() - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    void append(std::string_view elevation, std::string_view volume);
    // The same, taking texts already made.
    void appendOwned(std::string&& elevation, std::string&& volume);
    // Appends the rows in order as one change, for a reader that gathers many at a time.
    void appendRows(std::span<const CurveRowView> rows);
    // Room for this many rows in all, and for textBytes more bytes of cell text.
    void reserve(std::size_t rows, std::size_t textBytes = 0);
    void clear();

    // Makes the rows shared, as they stand: copies of the curve from then on share them instead
    // of copying them, and the next change of the rows works on a copy of them. Neither a change
    // nor a new revision. For a curve that is handed on, once it is built.
    void shareRows();

    // The rows' numbers as the format reads them, one per row, when a reading kept them for
    // exactly that format; else null (the reader then converts the texts itself). Valid while the
    // curve keeps them; sharedNumbers keeps them for as long as its holder needs them.
    const std::vector<CurveRowNumbers>* numbers(const NumberSeparators& format) const;
    std::shared_ptr<const std::vector<CurveRowNumbers>> sharedNumbers(
        const NumberSeparators& format) const;
    // Keeps the numbers the format reads in the rows' cells, one per row (ignored when the count
    // differs). They must be what toDoubleLocale gives for each text, NaN where it gives nothing.
    void keepNumbers(const NumberSeparators& format, std::vector<CurveRowNumbers> numbers);

    const CurveHeadings& headings() const { return m_headings; }
    void setHeadings(CurveHeadings headings);

    std::uint64_t revision() const { return m_revision; }

  private:
    // Every cell's text one after the other, elevation then volume for each row; cell k ends
    // where its end says and begins where cell k - 1 ends. The ends take four bytes each while
    // the text fits (half the memory of eight), eight once it grows past that.
    struct Rows {
        std::string text;
        std::vector<std::uint32_t> narrowEnds;
        std::vector<std::uint64_t> wideEnds;  // in use once not empty, instead of narrowEnds

        std::size_t cells() const { return wideEnds.empty() ? narrowEnds.size() : wideEnds.size(); }
        std::size_t endOf(std::size_t k) const {
            return wideEnds.empty() ? narrowEnds[k] : static_cast<std::size_t>(wideEnds[k]);
        }
        std::string_view cell(std::size_t k) const {
            const std::size_t begin = k == 0 ? 0 : endOf(k - 1);
            return std::string_view(text).substr(begin, endOf(k) - begin);
        }
        void endCell();
    };
    // The numbers one format reads in the rows, one per row.
    struct KeptNumbers {
        NumberSeparators format;
        std::vector<CurveRowNumbers> rows;
    };

    static const std::shared_ptr<const Rows>& noRows();
    const Rows& rows() const { return m_ownRows ? *m_ownRows : *m_sharedRows; }
    void changed();
    // The rows to change: this curve's own, made from the shared ones first when it has none.
    // The numbers are dropped.
    Rows& ownRows();

    // Exactly one of the two holds the rows. Shared rows never change, so copies on any thread
    // may read them; rows of its own are this curve's alone, and a copy gets a copy of them.
    std::shared_ptr<const Rows> m_sharedRows;
    std::unique_ptr<Rows> m_ownRows;
    std::shared_ptr<const KeptNumbers> m_numbers;  // null, or the numbers of the rows as they are
    CurveHeadings m_headings;
    std::uint64_t m_revision = 0;
};

}  // namespace tavmeli
