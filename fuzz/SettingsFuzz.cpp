// fuzz_settings: the settings.ini reader. What it read, written again, reads back complete and
// the same, whatever the line ends of the input.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "settings/SettingsFormat.h"

// Runs the settings reader on raw input twice: first for the column keys alone, with the result
// dropped, then for all keys. The assignments read are laid over default column ends and fresh
// offsets, so input that sets few keys or none still gives six values to write. Those are
// formatted, read again and compared by position.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavmeli;
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    readSettings(content, SettingsKeys::ColumnsOnly);
    const SettingsReading reading = readSettings(content);

    ColumnEnds columns{kDefaultColumnEnd1, kDefaultColumnEnd2};
    CalibrationOffsets offsets;
    // Assignments are applied in reading order, so a key that occurs twice keeps its last value.
    for (const SettingAssignment& a : reading.assignments) {
        fuzzing::check(!(a.key == SettingKey::ColumnEnd1 || a.key == SettingKey::ColumnEnd2) ||
                           (a.value >= 0 && a.value <= kMaxColumnEnd),
                       "a column end read is between 0 and 80");
        // The key's numeric value is the index, so this order must match the enumerators of
        // SettingKey.
        std::array<std::int16_t*, 6> slot = {&columns.columnEnd1, &columns.columnEnd2,
                                             &offsets.gridLeft,   &offsets.gridRight,
                                             &offsets.gridTop,    &offsets.gridBottom};
        *slot[static_cast<std::size_t>(a.key)] = a.value;
    }
    const SettingsReading again = readSettings(formatSettings(columns, offsets));
    // Exactly six, since the comparison below indexes 0 to 5.
    fuzzing::check(again.complete && again.assignments.size() == 6,
                   "written settings read back complete");
    fuzzing::check(again.assignments[0].value == columns.columnEnd1 &&
                       again.assignments[1].value == columns.columnEnd2 &&
                       again.assignments[2].value == offsets.gridLeft &&
                       again.assignments[3].value == offsets.gridRight &&
                       again.assignments[4].value == offsets.gridTop &&
                       again.assignments[5].value == offsets.gridBottom,
                   "written settings read back the same");
    return 0;
}
