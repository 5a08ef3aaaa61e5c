#include "curve/StorageCurve.h"

#include <atomic>

namespace tavmeli {
namespace {

// Revisions are unique across all curves, so a revision alone names one state of one curve (a
// copy shares it until either side changes).
std::uint64_t nextCurveRevision() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

StorageCurve::StorageCurve() : m_revision(nextCurveRevision()) {}

StorageCurve StorageCurve::startingAtZero() {
    StorageCurve curve;
    curve.append("0", "0");
    return curve;
}

void StorageCurve::append(std::string_view elevation, std::string_view volume) {
    m_rows.push_back({std::string(elevation), std::string(volume)});
    changed();
}

void StorageCurve::clear() {
    m_rows.clear();
    changed();
}

void StorageCurve::setHeadings(CurveHeadings headings) {
    m_headings = std::move(headings);
    changed();
}

void StorageCurve::changed() {
    m_revision = nextCurveRevision();
}

}  // namespace tavmeli
