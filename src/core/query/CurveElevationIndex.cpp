#include "query/CurveElevationIndex.h"

#include <algorithm>
#include <cmath>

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
    // The numbers a reading kept for this format, else each text converted here.
    const std::vector<CurveRowNumbers>* numbers = curve.numbers(format);
    const auto elevationOf = [&](std::size_t row) -> std::optional<double> {
        if (numbers == nullptr) {
            return toDoubleLocale(curve[row].elevation, format);
        }
        const double kept = (*numbers)[row].elevation;
        return std::isnan(kept) ? std::nullopt : std::optional<double>(kept);
    };
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const std::optional<double> elevation = elevationOf(i);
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
