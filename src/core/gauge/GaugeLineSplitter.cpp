#include "gauge/GaugeLineSplitter.h"

#include <algorithm>

namespace tavmeli {

void GaugeLineSplitter::feed(std::string_view piece, const LineSink& sink) {
    if (piece.empty()) {
        return;
    }
    std::size_t start = 0;
    if (m_afterCr && !piece.empty() && piece.front() == '\n') {
        start = 1;  // the LF of a CR LF that the previous read cut in two
    }
    m_afterCr = false;
    for (std::size_t i = start; i < piece.size(); ++i) {
        const char c = piece[i];
        if (c != '\r' && c != '\n') {
            continue;
        }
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
