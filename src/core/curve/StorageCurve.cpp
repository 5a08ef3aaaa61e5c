#include "curve/StorageCurve.h"

#include <atomic>

#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

// Revisions are unique across all curves, so a revision alone names one state of one curve (a
// copy shares it until either side changes).
std::uint64_t nextCurveRevision() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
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

void StorageCurve::changed() {
    m_revision = nextCurveRevision();
}

void ResetStorageCurve(TextGrid& grid, CurveReset variant, int gridWidthTwips) {
    if (variant != CurveReset::Load) {
        grid.clear();
    }
    grid.setFixedCols(0);
    grid.setCols(2);
    if (variant == CurveReset::Open) {
        grid.setFixedRows(1);
        grid.setRows(1);
    } else {
        grid.setRows(2);
        grid.setFixedRows(1);
    }
    grid.setColWidth(0, static_cast<int>(roundHalfEven((gridWidthTwips - 2500) / 2.0)));
    grid.setColWidth(1, static_cast<int>(roundHalfEven((gridWidthTwips + 100) / 2.0)));
    grid.setTextMatrix(0, 0, "Elevation");
    grid.setTextMatrix(0, 1, "Cumulative Volume");
    if (variant == CurveReset::New) {
        grid.setTextMatrix(1, 0, "0");
        grid.setTextMatrix(1, 1, "0");
    }
}

bool RebuildCurveChartData(const TextGrid& grid, CurveChartData& data) {
    const int n = grid.rows() - 1;
    if (n < 1) {
        return false;
    }
    // Filled in place, so a large curve is not held twice.
    data.dimensioned = true;
    data.volumes.clear();
    data.elevations.clear();
    data.volumes.reserve(static_cast<std::size_t>(n));
    data.elevations.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        data.volumes.push_back(grid.textMatrix(i, 1));
        data.elevations.push_back(grid.textMatrix(i, 0));
    }
    return true;
}

}  // namespace tavmeli
