/*
 * Splits report bytes fed in pieces into lines and gathers the trimmed ones that hold ">". A line
 * left open at the end of a piece waits in m_line until a later feed or finish ends it. Every
 * ended line passes through keepLine, which also advances the line count.
 */
#include "import/ReportParser.h"

namespace tavmeli {

std::string_view trimSpaces(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ') {
        ++first;
    }
    while (last > first && last[-1] == ' ') {
        --last;
    }
    return {first, static_cast<std::size_t>(last - first)};
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// The mark may come split over pieces: its bytes are held back in the line until they either
// complete it (and are dropped) or turn out to be text.
bool ReportLineFilter::skipByteOrderMark(std::string_view& bytes) {
    while (m_bytesSeen < kByteOrderMark.size() && !bytes.empty()) {
        if (bytes.front() != kByteOrderMark[m_bytesSeen]) {
            // Jumping to the full length ends the check for good; mark bytes already held stay in
            // m_line as the start of the first line.
            m_bytesSeen = kByteOrderMark.size();
            return true;
        }
        m_line.push_back(bytes.front());
        bytes.remove_prefix(1);
        if (++m_bytesSeen == kByteOrderMark.size()) {
            m_line.clear();
        }
    }
    return m_bytesSeen >= kByteOrderMark.size();
}

void ReportLineFilter::feed(std::string_view bytes) {
    if (!skipByteOrderMark(bytes)) {
        return;
    }
    while (!bytes.empty()) {
        // A CR ends its line at once, so an LF that follows, even at the start of the next piece,
        // is dropped here rather than counted as an empty line.
        if (m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            if (bytes.front() == '\n') {
                bytes.remove_prefix(1);
                continue;
            }
        }
        std::size_t end = 0;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        if (end == bytes.size()) {
            m_line.append(bytes);
            return;
        }
        m_afterCarriageReturn = bytes[end] == '\r';
        // A line that lies whole in this piece is passed on without a copy into m_line.
        if (m_line.empty()) {
            keepLine(bytes.substr(0, end));
        } else {
            m_line.append(bytes.substr(0, end));
            endLine();
        }
        bytes.remove_prefix(end + 1);
    }
}

void ReportLineFilter::finish() {
    m_bytesSeen = kByteOrderMark.size();
    if (!m_line.empty()) {
        endLine();
    }
    m_afterCarriageReturn = false;
}

void ReportLineFilter::endLine() {
    keepLine(m_line);
    m_line.clear();
}

void ReportLineFilter::keepLine(std::string_view line) {
    line = trimSpaces(line);
    if (line.find('>') != std::string_view::npos) {
        m_kept.append(line);
        m_kept.append("\r\n");
        m_keptLineNumbers.add(m_lineNumber);
    }
    // Dropped lines count too: for "a" then "b>", the kept line has number 2.
    ++m_lineNumber;
}

std::string keepReportLines(std::string_view report) {
    ReportLineFilter filter;
    filter.feed(report);
    filter.finish();
    return filter.takeKept();
}

}  // namespace tavmeli
