#include "import/RowsBlock.h"

#include <algorithm>

namespace tavmeli {
namespace {

constexpr std::size_t kMostPlainDigits = 300;

bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// A printable ASCII byte that no number holds, in either decimal sign.
bool isNoNumberByte(char c) {
    return c > ' ' && c < '\x7F' && !isDigit(c) && c != '+' && c != '-' && c != '.' && c != ',' &&
           c != 'e' && c != 'E';
}

// The end of the plain number that begins at `at`; nullptr where none does.
const char* plainNumberEnd(const char* at, const char* end) {
    if (at != end && *at == '-') {
        ++at;
    }
    const char* const digits = at;
    while (at != end && isDigit(*at)) {
        ++at;
    }
    std::size_t count = static_cast<std::size_t>(at - digits);
    if (at != end && *at == '.') {
        // Digits after the "." always; before it they may be left out (".5").
        const char* const fraction = ++at;
        while (at != end && isDigit(*at)) {
            ++at;
        }
        count = at == fraction ? 0 : count + static_cast<std::size_t>(at - fraction);
    }
    return count != 0 && count <= kMostPlainDigits ? at : nullptr;
}

// The end of the cell that begins at `at` (its ",", line end or the end) when it is a plain text;
// nullptr where it is not.
const char* plainTextEnd(const char* at, const char* end) {
    const char* const start = at;
    bool noNumberByte = false;
    while (at != end && *at != ',' && *at != '\r' && *at != '\n') {
        noNumberByte = noNumberByte || isNoNumberByte(*at);
        ++at;
    }
    return noNumberByte && *start != '"' ? at : nullptr;
}

enum class PlainCell { Neither, Number, Text };

// The plain cell at `at`, followed by a ","; `at` is moved past the ",".
PlainCell readPlainCell(const char*& at, const char* end) {
    const char* const number = plainNumberEnd(at, end);
    if (number != nullptr && number != end && *number == ',') {
        at = number + 1;
        return PlainCell::Number;
    }
    const char* const text = plainTextEnd(at, end);
    if (text != nullptr && text != end && *text == ',') {
        at = text + 1;
        return PlainCell::Text;
    }
    return PlainCell::Neither;
}

}  // namespace

bool isPlainNumberCell(std::string_view cell) {
    const char* const end = cell.data() + cell.size();
    return !cell.empty() && plainNumberEnd(cell.data(), end) == end;
}

bool isPlainTextCell(std::string_view cell) {
    const char* const end = cell.data() + cell.size();
    return !cell.empty() && plainTextEnd(cell.data(), end) == end;
}

PlainRows PlainRows::then(const PlainRows& next) const {
    if (empty || next.empty) {
        return empty
                   ? PlainRows{plain && next.plain, next.empty, next.firstNumbers, next.lastNumbers}
                   : PlainRows{plain && next.plain, false, firstNumbers, lastNumbers};
    }
    return {plain && next.plain, false, firstNumbers, next.lastNumbers};
}

PlainRows scanPlainRows(std::string_view rows) {
    PlainRows scan;
    const char* at = rows.data();
    const char* const end = at + rows.size();
    while (at != end) {
        const PlainCell elevation = readPlainCell(at, end);
        const PlainCell volume =
            elevation == PlainCell::Neither ? PlainCell::Neither : readPlainCell(at, end);
        if (volume == PlainCell::Neither || end - at < 2 || at[0] != '\r' || at[1] != '\n') {
            return {false, false, false, false};
        }
        at += 2;
        const bool numbers = elevation == PlainCell::Number && volume == PlainCell::Number;
        if (scan.empty) {
            scan.firstNumbers = numbers;
            scan.empty = false;
        }
        scan.lastNumbers = numbers;
    }
    return scan;
}

RowsBlock RowsBlock::Pool::take() {
    const std::lock_guard lock(m_mutex);
    if (m_free.empty()) {
        return {};
    }
    RowsBlock block = std::move(m_free.back());
    m_free.pop_back();
    block.clear();
    return block;
}

void RowsBlock::Pool::give(RowsBlock&& block) {
    const std::lock_guard lock(m_mutex);
    m_free.push_back(std::move(block));
}

void RowsBlock::append(std::string_view bytes) {
    grow(std::copy(bytes.begin(), bytes.end(), room(bytes.size())));
}

void RowsBlock::makeRoom(std::size_t bytes) {
    // Twice the room at least, so that a block grows a few times only.
    const std::size_t room = std::max(m_room * 2, m_size + bytes);
    std::unique_ptr<char[]> larger = std::make_unique_for_overwrite<char[]>(room);
    std::copy_n(m_bytes.get(), m_size, larger.get());
    m_bytes = std::move(larger);
    m_room = room;
}

}  // namespace tavmeli
