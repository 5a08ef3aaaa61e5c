#include "curve/StorageCurve.h"

#include <atomic>
#include <utility>

namespace tavmeli {
namespace {

// Revisions are unique across all curves, so a revision alone names one state of one curve (a
// copy shares it until either side changes).
std::uint64_t nextCurveRevision() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The rows of every empty curve, shared: making or emptying a curve allocates nothing.
const std::shared_ptr<std::vector<CurveRow>>& noRows() {
    static const auto rows = std::make_shared<std::vector<CurveRow>>();
    return rows;
}

}  // namespace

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
    ownRows().push_back({std::string(elevation), std::string(volume)});
    changed();
}

void StorageCurve::appendOwned(std::string&& elevation, std::string&& volume) {
    ownRows().push_back({std::move(elevation), std::move(volume)});
    changed();
}

void StorageCurve::clear() {
    m_rows = noRows();
    changed();
}

void StorageCurve::reserve(std::size_t rows) {
    ownRows().reserve(rows);
}

// Only this thread can copy this curve, so a count of one means no other curve shares the rows
// and none can start to meanwhile.
std::vector<CurveRow>& StorageCurve::ownRows() {
    if (m_rows.use_count() > 1) {
        m_rows = std::make_shared<std::vector<CurveRow>>(*m_rows);
    }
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
