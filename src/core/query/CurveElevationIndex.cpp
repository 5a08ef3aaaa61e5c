/*
 * Finds the first curve row that lies strictly above a level, by bisection. update() has to run
 * first and picks one of two sources: the numbers the curve already kept, shared when they never
 * fall, or else a running maximum built here. firstRowAbove() searches whichever is in place, with
 * a null m_keptNumbers as the switch between them. Both sources stop at the first elevation that
 * is not a number.
 */
#include "query/CurveElevationIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "numbers/NumberText.h"

namespace tavmeli {

void CurveElevationIndex::update(const StorageCurve& curve, const NumberSeparators& format) {
    if (m_built && m_revision == curve.revision() && m_format == format) {
        return;
    }
    m_built = true;
    m_revision = curve.revision();
    m_format = format;
    // Swapping with an empty vector gives the memory back, which clear() need not do, so none is
    // held while the kept numbers serve.
    std::vector<double>().swap(m_runningMaximum);
    m_endsAtText = false;
    if (searchKeptNumbers(curve, format)) {
        return;
    }
    m_runningMaximum.reserve(curve.size());
    // The numbers a reading kept for this format, else each text converted here.
    const std::vector<CurveRowNumbers>* numbers = curve.numbers(format);
    const auto elevationOf = [&](std::size_t row) -> std::optional<double> {
        if (numbers == nullptr) {
            return toDoubleLocale(curve[row].elevation, format);
        }
        // NaN marks a kept cell that is not a number; it becomes an empty optional, as a failed
        // conversion does.
        const double kept = (*numbers)[row].elevation;
        return std::isnan(kept) ? std::nullopt : std::optional<double>(kept);
    };
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const std::optional<double> elevation = elevationOf(i);
        if (!elevation) {
            m_endsAtText = true;
            break;
        }
        // Elevations 10, 12, 11, 15 give 10, 12, 12, 15: level 11.5 finds row 1, level 12 finds
        // row 3.
        m_runningMaximum.push_back(
            m_runningMaximum.empty() ? *elevation : std::max(m_runningMaximum.back(), *elevation));
    }
}

bool CurveElevationIndex::searchKeptNumbers(const StorageCurve& curve,
                                            const NumberSeparators& format) {
    m_keptNumbers.reset();
    m_keptRows = 0;
    std::shared_ptr<const std::vector<CurveRowNumbers>> numbers = curve.sharedNumbers(format);
    if (numbers == nullptr) {
        return false;
    }
    // Rising up to the first row that is not a number: each elevation is its own running maximum.
    std::size_t rows = 0;
    for (double last = -std::numeric_limits<double>::infinity(); rows < numbers->size(); ++rows) {
        const double elevation = (*numbers)[rows].elevation;
        if (std::isnan(elevation)) {
            break;
        }
        // Equal neighbours pass, since the bisection only needs values that never fall.
        if (elevation < last) {
            return false;
        }
        last = elevation;
    }
    m_keptRows = rows;
    m_endsAtText = rows < numbers->size();
    m_keptNumbers = std::move(numbers);
    return true;
}

CurveElevationIndex::Search CurveElevationIndex::firstRowAbove(double level) const {
    if (m_keptNumbers != nullptr) {
        // Bisection for the first kept elevation above the level, as upper_bound does.
        std::size_t low = 0;
        std::size_t high = m_keptRows;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (level < (*m_keptNumbers)[middle].elevation) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        if (low < m_keptRows) {
            return {Kind::Found, low};
        }
        // When a text cut the rows short, a higher row may still follow it, so the answer is
        // NotANumber rather than NoneAbove.
        return {m_endsAtText ? Kind::NotANumber : Kind::NoneAbove, 0};
    }
    const auto above = std::upper_bound(m_runningMaximum.begin(), m_runningMaximum.end(), level);
    if (above != m_runningMaximum.end()) {
        return {Kind::Found, static_cast<std::size_t>(above - m_runningMaximum.begin())};
    }
    return {m_endsAtText ? Kind::NotANumber : Kind::NoneAbove, 0};
}

}  // namespace tavmeli
