#include "gauge/GaugeLineSplitter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tavmeli {
namespace {

// The first CR or LF from the given place on, looked for eight bytes at a time.
std::size_t findLineEnd(std::string_view text, std::size_t from) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const auto hasZeroByte = [](std::uint64_t w) { return (w - kOnes) & ~w & kHighBits; };
    std::size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (hasZeroByte(word ^ ('\r' * kOnes)) != 0 || hasZeroByte(word ^ ('\n' * kOnes)) != 0) {
            break;
        }
    }
    for (; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

void GaugeLineSplitter::feed(std::string_view piece, const LineSink& sink) {
    if (piece.empty()) {
        return;
    }
    std::size_t start = 0;
    if (m_afterCr && !piece.empty() && piece.front() == '\n') {
        start = 1;  // the LF of a CR LF that the previous read cut in two
    }
    m_afterCr = false;
    while (true) {
        std::size_t i = findLineEnd(piece, start);
        if (i == std::string_view::npos) {
            break;
        }
        const char c = piece[i];
        finishLine(piece.substr(start, i - start), sink);
        if (c == '\r') {
            if (i + 1 == piece.size()) {
                m_afterCr = true;
            } else if (piece[i + 1] == '\n') {
                ++i;
            }
        }
        start = i + 1;
    }
    // Only the bytes up to just over the limit are kept: enough to know the line is too long.
    const std::string_view rest = piece.substr(std::min(start, piece.size()));
    const std::size_t room =
        m_pending.size() > kGaugeLineLimit ? 0 : kGaugeLineLimit + 1 - m_pending.size();
    m_pending.append(rest.substr(0, std::min(room, rest.size())));
    m_pendingLength += rest.size();
}

void GaugeLineSplitter::finishLine(std::string_view tail, const LineSink& sink) {
    if (m_pendingLength == 0) {
        // The whole line lies in this read: handed on without a copy.
        const bool tooLong = tail.size() > kGaugeLineLimit;
        sink(tooLong ? tail.substr(0, kGaugeLineLimit) : tail, tooLong);
        return;
    }
    const std::size_t length = m_pendingLength + tail.size();
    const std::size_t room =
        m_pending.size() > kGaugeLineLimit ? 0 : kGaugeLineLimit + 1 - m_pending.size();
    m_pending.append(tail.substr(0, std::min(room, tail.size())));
    const bool tooLong = length > kGaugeLineLimit;
    sink(tooLong ? std::string_view(m_pending).substr(0, kGaugeLineLimit)
                 : std::string_view(m_pending),
         tooLong);
    m_pending.clear();
    m_pendingLength = 0;
}

void GaugeLineSplitter::reset() {
    m_pending.clear();
    m_pendingLength = 0;
    m_afterCr = false;
}

}  // namespace tavmeli
