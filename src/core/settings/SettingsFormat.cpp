/*
 * Writes the six settings as pairs of lines, a quoted key and then its value, and reads such pairs
 * back. Reading first cuts the text into trimmed, unquoted items, then walks them in order,
 * letting each recognised key consume the item after it. Items that are no key are passed over,
 * while a bad or absent value ends the walk and keeps the assignments gathered so far.
 */
#include "settings/SettingsFormat.h"

#include <array>
#include <optional>

#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

struct KeyText {
    SettingKey key;
    std::string_view text;
};

// formatSettings pairs entry i with its own values[i], so both lists must keep the same order.
// keyOf compares these texts exactly, inner blanks and letter case included.
constexpr std::array<KeyText, 6> kKeys = {{
    {SettingKey::ColumnEnd1, "[ TextCol_1 ]"},
    {SettingKey::ColumnEnd2, "[ TextCol_2 ]"},
    {SettingKey::GridLeft, "[ PLOTGRIDleft ]"},
    {SettingKey::GridRight, "[ PLOTGRIDright ]"},
    {SettingKey::GridTop, "[ PLOTGRIDtop ]"},
    {SettingKey::GridBottom, "[ PLOTGRIDbottom ]"},
}};

bool isColumnKey(SettingKey key) {
    return key == SettingKey::ColumnEnd1 || key == SettingKey::ColumnEnd2;
}

// With ColumnsOnly a grid key is treated like any unknown line, so its value line is then tested
// as a possible key too.
std::optional<SettingKey> keyOf(std::string_view item, SettingsKeys keys) {
    for (const KeyText& k : kKeys) {
        if (item == k.text && (keys == SettingsKeys::All || isColumnKey(k.key))) {
            return k.key;
        }
    }
    return std::nullopt;
}

// Lines end in CR, LF or CR LF; a UTF-8 byte order mark at the start, as some editors write, is
// not part of the first line.
std::vector<std::string_view> splitItems(std::string_view content) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (content.starts_with(kByteOrderMark)) {
        content.remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = content.size();
        }
        std::string_view item = content.substr(start, end - start);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) {
            item.remove_prefix(1);
        }
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) {
            item.remove_suffix(1);
        }
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        // Blanks were trimmed before this, so those inside the quotes stay.
        if (item.size() >= 2 && item.front() == '"' && item.back() == '"') {
            item = item.substr(1, item.size() - 2);
        }
        // Blank lines become empty items as well, so one directly after a key is taken as that
        // key's value.
        items.push_back(item);
        start = end;
        // Taking an optional CR and then an optional LF makes CR LF one line end; otherwise an
        // empty item would separate each key from its value.
        if (start < content.size() && content[start] == '\r') {
            ++start;
        }
        if (start < content.size() && content[start] == '\n') {
            ++start;
        }
    }
    return items;
}

}  // namespace

std::string formatSettings(const ColumnEnds& columns, const CalibrationOffsets& offsets) {
    const std::array<std::int16_t, 6> values = {columns.columnEnd1, columns.columnEnd2,
                                                offsets.gridLeft,   offsets.gridRight,
                                                offsets.gridTop,    offsets.gridBottom};
    std::string text;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        text += '"';
        text += kKeys[i].text;
        text += "\"\r\n";
        text += std::to_string(values[i]);
        text += "\r\n";
    }
    return text;
}

SettingsReading readSettings(std::string_view content, SettingsKeys keys) {
    SettingsReading reading;
    const std::vector<std::string_view> items = splitItems(content);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::optional<SettingKey> key = keyOf(items[i], keys);
        if (!key) {
            continue;
        }
        if (i + 1 >= items.size()) {
            return reading;
        }
        // The increment steps past the value line so that it is not tested as a key; the check
        // above ensures that the item exists. Only column values have a range here, so grid
        // offsets may be negative.
        const std::optional<std::int16_t> value = toInt16Rounded(leadingNumber(items[++i]));
        if (!value || (isColumnKey(*key) && (*value < 0 || *value > kMaxColumnEnd))) {
            return reading;
        }
        // A key that occurs twice adds two assignments, in file order.
        reading.assignments.push_back({*key, *value});
    }
    reading.complete = true;
    return reading;
}

}  // namespace tavmeli
