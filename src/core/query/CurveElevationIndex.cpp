#include "query/CurveElevationIndex.h"

#include <algorithm>

#include "numbers/NumberText.h"

namespace tavmeli {

void CurveElevationIndex::update(const StorageCurve& curve, const NumberSeparators& format) {
    if (m_built && m_revision == curve.revision() &&
        m_format.decimalSeparator == format.decimalSeparator &&
        m_format.thousandsSeparator == format.thousandsSeparator) {
        return;
    }
    m_runningMaximum.clear();
    m_endsAtText = false;
    m_runningMaximum.reserve(curve.size());
    for (const CurveRow& row : curve) {
        const std::optional<double> elevation = toDoubleLocale(row.elevation, format);
        if (!elevation) {
            m_endsAtText = true;
            break;
        }
        m_runningMaximum.push_back(
            m_runningMaximum.empty() ? *elevation : std::max(m_runningMaximum.back(), *elevation));
    }
    m_built = true;
    m_revision = curve.revision();
    m_format = format;
}

CurveElevationIndex::Search CurveElevationIndex::firstRowAbove(double level) const {
    const auto above = std::upper_bound(m_runningMaximum.begin(), m_runningMaximum.end(), level);
    if (above != m_runningMaximum.end()) {
        return {Kind::Found, static_cast<std::size_t>(above - m_runningMaximum.begin())};
    }
    return {m_endsAtText ? Kind::NotANumber : Kind::NoneAbove, 0};
}

}  // namespace tavmeli
