/*
 * Holds the curve's cells as one run of text plus the offset where each cell ends, two per row.
 * The rows sit either in a block shared between curves or in one this curve owns; writers go
 * through ownRows, which makes a private copy first and drops the kept numbers. Changes to rows or
 * headings then take a new revision through changed.
 */
#include "curve/StorageCurve.h"

#include <atomic>
#include <limits>
#include <utility>

namespace tavmeli {
namespace {

// Revisions are unique across all curves, so a revision alone names one state of one curve (a
// copy shares it until either side changes).
std::uint64_t nextCurveRevision() {
    // Relaxed order is enough: only the uniqueness of the value matters, and no other data is
    // published through the counter.
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

// The rows of every empty curve, shared: making or emptying a curve allocates nothing.
const std::shared_ptr<const StorageCurve::Rows>& StorageCurve::noRows() {
    static const std::shared_ptr<const Rows> rows = std::make_shared<const Rows>();
    return rows;
}

StorageCurve::StorageCurve() : m_sharedRows(noRows()), m_revision(nextCurveRevision()) {}

// Owned rows are copied in full, shared ones only by pointer, so calling shareRows first makes
// copies cheap.
StorageCurve::StorageCurve(const StorageCurve& other)
    : m_sharedRows(other.m_ownRows ? std::make_shared<const Rows>(*other.m_ownRows)
                                   : other.m_sharedRows),
      m_numbers(other.m_numbers),
      m_headings(other.m_headings),
      m_revision(other.m_revision) {}

StorageCurve& StorageCurve::operator=(const StorageCurve& other) {
    if (this != &other) {
        // The copy is made before anything here is replaced, so a failed allocation leaves this
        // curve as it was.
        StorageCurve copy(other);
        *this = std::move(copy);
    }
    return *this;
}

StorageCurve::StorageCurve(StorageCurve&& other) noexcept
    : m_sharedRows(std::exchange(other.m_sharedRows, noRows())),
      m_ownRows(std::move(other.m_ownRows)),
      m_numbers(std::move(other.m_numbers)),
      m_headings(std::move(other.m_headings)),
      m_revision(other.m_revision) {
    // The source is now empty while its old revision names the rows that moved here, so it needs a
    // new one.
    other.changed();
}

StorageCurve& StorageCurve::operator=(StorageCurve&& other) noexcept {
    if (this != &other) {
        m_sharedRows = std::exchange(other.m_sharedRows, noRows());
        m_ownRows = std::move(other.m_ownRows);
        m_numbers = std::move(other.m_numbers);
        m_headings = std::move(other.m_headings);
        m_revision = other.m_revision;
        other.changed();
    }
    return *this;
}

StorageCurve::~StorageCurve() = default;

StorageCurve StorageCurve::startingAtZero() {
    StorageCurve curve;
    curve.append("0", "0");
    return curve;
}

// Neither view may point into this curve's own text, which can move or be released while the row
// goes in. On an empty curve "12.5" and "300" give the text "12.5300" with ends 4 and 7.
void StorageCurve::append(std::string_view elevation, std::string_view volume) {
    Rows& rows = ownRows();
    rows.text.append(elevation);
    rows.endCell();
    rows.text.append(volume);
    rows.endCell();
    changed();
}

void StorageCurve::Rows::endCell() {
    const std::size_t end = text.size();
    // Ends take 32 bits until the text outgrows them; then all move to the wide list, which is
    // used from there on. Just one of the two lists is filled at a time.
    if (wideEnds.empty() && end <= std::numeric_limits<std::uint32_t>::max()) {
        narrowEnds.push_back(static_cast<std::uint32_t>(end));
        return;
    }
    if (wideEnds.empty()) {
        wideEnds.assign(narrowEnds.begin(), narrowEnds.end());
        std::vector<std::uint32_t>().swap(narrowEnds);
    }
    wideEnds.push_back(end);
}

void StorageCurve::appendOwned(std::string&& elevation, std::string&& volume) {
    append(elevation, volume);
}

void StorageCurve::appendRows(std::span<const CurveRowView> rows) {
    // Returning before ownRows spares an empty batch the copy of shared rows and keeps the numbers
    // and revision.
    if (rows.empty()) {
        return;
    }
    Rows& own = ownRows();
    for (const CurveRowView& row : rows) {
        own.text.append(row.elevation);
        own.endCell();
        own.text.append(row.volume);
        own.endCell();
    }
    changed();
}

void StorageCurve::clear() {
    m_ownRows.reset();
    m_sharedRows = noRows();
    m_numbers.reset();
    changed();
}

// rows is the total wanted, textBytes is room beyond the present text. The kept numbers are
// dropped by ownRows, but the revision stays since no text changes.
void StorageCurve::reserve(std::size_t rows, std::size_t textBytes) {
    Rows& own = ownRows();
    if (own.wideEnds.empty()) {
        own.narrowEnds.reserve(2 * rows);
    } else {
        own.wideEnds.reserve(2 * rows);
    }
    own.text.reserve(own.text.size() + textBytes);
}

void StorageCurve::shareRows() {
    if (m_ownRows) {
        // The rows move without being copied and the revision stands; the next write copies them
        // back through ownRows.
        m_sharedRows = std::shared_ptr<const Rows>(std::move(m_ownRows));
    }
}

const std::vector<CurveRowNumbers>* StorageCurve::numbers(const NumberSeparators& format) const {
    if (!m_numbers || m_numbers->rows.empty() || m_numbers->rows.size() != size() ||
        m_numbers->format != format) {
        return nullptr;
    }
    return &m_numbers->rows;
}

std::shared_ptr<const std::vector<CurveRowNumbers>> StorageCurve::sharedNumbers(
    const NumberSeparators& format) const {
    if (numbers(format) == nullptr) {
        return nullptr;
    }
    // Owned with the numbers' format beside them, pointing at the rows' numbers alone.
    return {m_numbers, &m_numbers->rows};
}

void StorageCurve::keepNumbers(const NumberSeparators& format,
                               std::vector<CurveRowNumbers> numbers) {
    // Numbers that do not match the row count are ignored, and those kept before stay.
    if (numbers.size() != size()) {
        return;
    }
    // Numbers only describe the texts: neither a change nor a new revision.
    m_numbers = std::make_shared<const KeptNumbers>(KeptNumbers{format, std::move(numbers)});
}

StorageCurve::Rows& StorageCurve::ownRows() {
    if (!m_ownRows) {
        // Other curves may hold the same block, so it is copied rather than written in place.
        m_ownRows = std::make_unique<Rows>(*m_sharedRows);
        m_sharedRows.reset();
    }
    m_numbers.reset();
    return *m_ownRows;
}

void StorageCurve::setHeadings(CurveHeadings headings) {
    // The rows are untouched, so the kept numbers stay valid.
    m_headings = std::move(headings);
    changed();
}

void StorageCurve::changed() {
    m_revision = nextCurveRevision();
}

}  // namespace tavmeli
