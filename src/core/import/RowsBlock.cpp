#include "import/RowsBlock.h"

#include <algorithm>
#include <array>

namespace tavmeli {
namespace {

constexpr std::size_t kMostPlainDigits = 300;

bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// What a byte is to a plain text: a byte of one, one that no number holds (a printable ASCII byte
// other than a digit, "+", "-", ".", ",", "e" and "E"), or the end of its cell.
enum ByteKind : unsigned char { kInText, kNoNumber, kCellEnd };
constexpr std::array<unsigned char, 256> kByteKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (std::size_t c = '!'; c <= '~'; ++c) {
        kinds[c] = kNoNumber;
    }
    for (const char c : std::string_view("0123456789+-.eE")) {
        kinds[static_cast<unsigned char>(c)] = kInText;
    }
    kinds[','] = kCellEnd;
    kinds['\r'] = kCellEnd;
    kinds['\n'] = kCellEnd;
    return kinds;
}();

// The end of the plain number that begins at `at`, else nullptr; `stop` is where its bytes end.
const char* plainNumberEnd(const char* at, const char* end, const char*& stop) {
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
    stop = at;
    return count != 0 && count <= kMostPlainDigits ? at : nullptr;
}

// The end of the cell that begins at `start` (its ",", line end or the end) when it is a plain
// text, else nullptr; the bytes before `from` are known to be bytes of a text that no number lacks.
const char* plainTextEnd(const char* start, const char* from, const char* end) {
    bool noNumberByte = false;
    const char* at = from;
    for (; at != end; ++at) {
        const unsigned char kind = kByteKinds[static_cast<unsigned char>(*at)];
        if (kind == kCellEnd) {
            break;
        }
        noNumberByte = noNumberByte || kind == kNoNumber;
    }
    return noNumberByte && *start != '"' ? at : nullptr;
}

// The plain cell at `at`, followed by a ","; `at` is moved past the ",".
PlainCell readPlainCell(const char*& at, const char* end) {
    const char* stop = at;
    const char* const number = plainNumberEnd(at, end, stop);
    if (number != nullptr && number != end && *number == ',') {
        at = number + 1;
        return PlainCell::Number;
    }
    // The number's bytes ("-", digits, ".") are a text's too: the text is looked at from there.
    const char* const text = plainTextEnd(at, stop, end);
    if (text != nullptr && text != end && *text == ',') {
        at = text + 1;
        return PlainCell::Text;
    }
    return PlainCell::Neither;
}

}  // namespace

PlainCell plainCellOf(std::string_view cell) {
    const char* const end = cell.data() + cell.size();
    const char* stop = cell.data();
    if (cell.empty()) {
        return PlainCell::Neither;
    }
    if (plainNumberEnd(cell.data(), end, stop) == end) {
        return PlainCell::Number;
    }
    return plainTextEnd(cell.data(), stop, end) == end ? PlainCell::Text : PlainCell::Neither;
}

void PlainRows::addRow(bool plainRow, bool numbers) {
    plain = plain && plainRow;
    if (empty) {
        firstNumbers = numbers;
        empty = false;
    }
    lastNumbers = numbers;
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
        scan.addRow(true, elevation == PlainCell::Number && volume == PlainCell::Number);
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

// The bytes are copied into the room first; grow then takes the end of what was written.
void RowsBlock::append(std::string_view bytes) {
    grow(std::copy(bytes.begin(), bytes.end(), room(bytes.size())));
}

void RowsBlock::makeRoom(std::size_t bytes) {
    // Twice the room at least, so that a block grows a few times only.
    const std::size_t room = std::max(m_room * 2, m_size + bytes);
    // The new array starts uninitialised, and only the m_size bytes in use are copied.
    std::unique_ptr<char[]> larger = std::make_unique_for_overwrite<char[]>(room);
    std::copy_n(m_bytes.get(), m_size, larger.get());
    m_bytes = std::move(larger);
    m_room = room;
}

}  // namespace tavmeli
