#include "curve/StorageCurve.h"

#include <atomic>
#include <limits>
#include <utility>

namespace tavmeli {
namespace {

// Revisions are unique across all curves, so a revision alone names one state of one curve (a
// copy shares it until either side changes).
std::uint64_t nextCurveRevision() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

// The rows of every empty curve, shared: making or emptying a curve allocates nothing.
const std::shared_ptr<StorageCurve::Rows>& StorageCurve::noRows() {
    static const auto rows = std::make_shared<Rows>();
    return rows;
}

StorageCurve::StorageCurve() : m_rows(noRows()), m_revision(nextCurveRevision()) {}

StorageCurve::StorageCurve(StorageCurve&& other) noexcept
    : m_rows(std::exchange(other.m_rows, noRows())),
      m_headings(std::move(other.m_headings)),
      m_revision(other.m_revision) {
    other.changed();
}

StorageCurve& StorageCurve::operator=(StorageCurve&& other) noexcept {
    if (this != &other) {
        m_rows = std::exchange(other.m_rows, noRows());
        m_headings = std::move(other.m_headings);
        m_revision = other.m_revision;
        other.changed();
    }
    return *this;
}

StorageCurve StorageCurve::startingAtZero() {
    StorageCurve curve;
    curve.append("0", "0");
    return curve;
}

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
    m_rows = noRows();
    changed();
}

void StorageCurve::reserve(std::size_t rows, std::size_t textBytes) {
    Rows& own = ownRows();
    if (own.wideEnds.empty()) {
        own.narrowEnds.reserve(2 * rows);
    } else {
        own.wideEnds.reserve(2 * rows);
    }
    own.text.reserve(own.text.size() + textBytes);
}

const std::vector<CurveRowNumbers>* StorageCurve::numbers(const NumberSeparators& format) const {
    if (m_rows->numbers.empty() || m_rows->numbers.size() != size() ||
        m_rows->numbersFormat != format) {
        return nullptr;
    }
    return &m_rows->numbers;
}

void StorageCurve::keepNumbers(const NumberSeparators& format,
                               std::vector<CurveRowNumbers> numbers) {
    if (numbers.size() != size()) {
        return;
    }
    // Numbers only describe the texts: neither a change nor a new revision.
    if (m_rows.use_count() > 1) {
        m_rows = std::make_shared<Rows>(*m_rows);
    }
    rowsNoLongerShared();
    m_rows->numbers = std::move(numbers);
    m_rows->numbersFormat = format;
}

// A copy on another thread may have let go of the rows just before this thread saw a count of
// one: the fence orders that thread's last reads of them before this thread's writes.
void StorageCurve::rowsNoLongerShared() {
    std::atomic_thread_fence(std::memory_order_acquire);
}

// Only this thread can copy this curve, so a count of one means no other curve shares the rows
// and none can start to meanwhile.
StorageCurve::Rows& StorageCurve::ownRows() {
    if (m_rows.use_count() > 1) {
        auto own = std::make_shared<Rows>();
        own->text = m_rows->text;
        own->narrowEnds = m_rows->narrowEnds;
        own->wideEnds = m_rows->wideEnds;
        m_rows = std::move(own);
    }
    rowsNoLongerShared();
    std::vector<CurveRowNumbers>().swap(m_rows->numbers);
    return *m_rows;
}

void StorageCurve::setHeadings(CurveHeadings headings) {
    m_headings = std::move(headings);
    changed();
}

void StorageCurve::changed() {
    m_revision = nextCurveRevision();
}

}  // namespace tavmeli
