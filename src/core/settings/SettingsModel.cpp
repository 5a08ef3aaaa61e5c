/*
 * Applies the column editor's typed and scrolled values to the two column ends and notes that
 * something changed. Both paths write through columnEndRef, where 1 picks the first end and every
 * other number the second.
 */
#include "settings/SettingsModel.h"

#include <algorithm>

#include "import/ColumnEndRules.h"

namespace tavmeli {

std::int16_t SettingsModel::columnEnd(int column) const {
    return column == 1 ? columnEnds.columnEnd1 : columnEnds.columnEnd2;
}

std::int16_t& SettingsModel::columnEndRef(int column) {
    return column == 1 ? columnEnds.columnEnd1 : columnEnds.columnEnd2;
}

SettingsModel::TypedColumnEnd SettingsModel::typeColumnEnd(int column, std::string_view text) {
    const ColumnBoxValue value = columnBoxValue(text);
    switch (value.verdict) {
        case ColumnBoxValue::Verdict::TooBig:
            return TypedColumnEnd::TooBig;
        case ColumnBoxValue::Verdict::Negative:
            return TypedColumnEnd::Negative;
        case ColumnBoxValue::Verdict::Accepted:
            break;
    }
    // Marks a change even when the value equals the held one, unlike scrollColumnEnd.
    columnEndRef(column) = value.columnEnd;
    m_columnEndsChanged = true;
    return TypedColumnEnd::Accepted;
}

bool SettingsModel::scrollColumnEnd(int column, int value) {
    // Clamped as an int before narrowing, so a large value such as 70000 becomes kMaxColumnEnd
    // instead of wrapping.
    const auto held = static_cast<std::int16_t>(std::clamp(value, 0, int{kMaxColumnEnd}));
    std::int16_t& end = columnEndRef(column);
    if (end == held) {
        return false;
    }
    end = held;
    m_columnEndsChanged = true;
    return true;
}

void SettingsModel::endColumnEndsReading() {
    m_columnEndsRead = false;
    m_columnEndsChanged = false;
}

}  // namespace tavmeli
