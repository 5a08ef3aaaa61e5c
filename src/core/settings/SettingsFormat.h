#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/Settings.h"

namespace tavmeli {

// settings.ini: twelve CR LF lines, each quoted key line followed by its integer value line.
enum class SettingKey { ColumnEnd1, ColumnEnd2, GridLeft, GridRight, GridTop, GridBottom };

// The file's text with the six values, in the fixed order.
std::string formatSettings(const ColumnEnds& columns, const CalibrationOffsets& offsets);

struct SettingAssignment {
    SettingKey key;
    std::int16_t value;
    bool operator==(const SettingAssignment&) const = default;
};

// The values found in the file, in file order, up to the first failure. Each item is one line,
// a key line without its enclosing double quotes; an item equal to a key text takes the next item
// as that key's value (leading-number parse, rounded halves to even). A value that does not fit a
// signed 16-bit integer, a column value outside 0 to 80, or a key without a value line stops the
// reading. Lines may end in CR, LF or CR LF; a UTF-8 byte order mark at the start is read past.
struct SettingsReading {
    std::vector<SettingAssignment> assignments;
    bool complete = false;
};

enum class SettingsKeys { All, ColumnsOnly };
SettingsReading readSettings(std::string_view content, SettingsKeys keys = SettingsKeys::All);

}  // namespace tavmeli
