#include "gauge/GaugeLineBytes.h"

#include <cstdint>
#include <cstring>

namespace tavmeli {
namespace {

// True when none of the eight bytes is a control byte, DEL or above 0x7F: plain printable ASCII,
// checked a word at a time, since nearly every line the gauge sends is just that.
bool isPrintableAscii(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    // The top bit of a byte is set here when the byte is below 0x20: 0x1F - 0x20 wraps to 0xFF,
    // while 0x20 - 0x20 gives 0. A borrow can also mark the byte above a low one, but then the
    // word has failed anyway.
    const std::uint64_t below0x20 = (word - 0x20 * kOnes) & ~word;
    // A DEL byte becomes zero, and the next step finds zero bytes.
    const std::uint64_t del = word ^ (0x7F * kOnes);
    const std::uint64_t isDel = (del - kOnes) & ~del;
    return ((word | below0x20 | isDel) & kHighBits) == 0;
}

}  // namespace

GaugeRejection checkGaugeLineBytes(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        if (size - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, sizeof word);
            if (isPrintableAscii(word)) {
                i += 8;
                continue;
            }
        }
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            if ((b < 0x20 && b != '\t') || b == 0x7F) {
                return GaugeRejection::ControlCharacter;
            }
            ++i;
            continue;
        }
        std::size_t extra = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return GaugeRejection::InvalidUtf8;
        }
        if (size - i <= extra) {
            return GaugeRejection::InvalidUtf8;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char c = bytes[i + k];
            const unsigned char min = k == 1 ? low : 0x80;
            const unsigned char max = k == 1 ? high : 0xBF;
            if (c < min || c > max) {
                return GaugeRejection::InvalidUtf8;
            }
        }
        // U+0080 to U+009F are control characters too (C1), though valid UTF-8.
        if (b == 0xC2 && bytes[i + 1] <= 0x9F) {
            return GaugeRejection::ControlCharacter;
        }
        i += extra + 1;
    }
    return GaugeRejection::None;
}

// The checksum of a sentence: the XOR of its bytes, taken a word at a time.
unsigned xorOfBytes(std::string_view text) {
    std::uint64_t words = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        words ^= word;
    }
    // Folds the eight bytes onto the lowest one. XOR ignores order, so the machine's byte order
    // does not matter.
    words ^= words >> 32;
    words ^= words >> 16;
    words ^= words >> 8;
    auto sum = static_cast<unsigned>(words & 0xFF);
    for (; i < text.size(); ++i) {
        sum ^= static_cast<unsigned char>(text[i]);
    }
    return sum;
}

}  // namespace tavmeli
