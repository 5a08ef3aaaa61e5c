#include "query/CurveElevationIndex.h"

#include <algorithm>

#include "numbers/NumberText.h"

namespace tavmeli {

void CurveElevationIndex::update(const TextGrid& grid, const NumberSeparators& format) {
    if (m_built && m_revision == grid.revision() &&
        m_format.decimalSeparator == format.decimalSeparator &&
        m_format.thousandsSeparator == format.thousandsSeparator) {
        return;
    }
    m_runningMaximum.clear();
    m_endsAtText = false;
    const int dataRows = std::max(grid.rows() - 1, 0);
    m_runningMaximum.reserve(static_cast<std::size_t>(dataRows));
    for (int row = 1; row <= dataRows; ++row) {
        const std::optional<double> elevation = toDoubleLocale(grid.textMatrix(row, 0), format);
        if (!elevation) {
            m_endsAtText = true;
            break;
        }
        m_runningMaximum.push_back(
            m_runningMaximum.empty() ? *elevation : std::max(m_runningMaximum.back(), *elevation));
    }
    m_built = true;
    m_revision = grid.revision();
    m_format = format;
}

CurveElevationIndex::Search CurveElevationIndex::firstRowAbove(double level) const {
    const auto above = std::upper_bound(m_runningMaximum.begin(), m_runningMaximum.end(), level);
    if (above != m_runningMaximum.end()) {
        return {Kind::Found, static_cast<int>(above - m_runningMaximum.begin()) + 1};
    }
    return {m_endsAtText ? Kind::NotANumber : Kind::NoneAbove, 0};
}

}  // namespace tavmeli
