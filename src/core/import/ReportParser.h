#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "import/KeptLineNumbers.h"

namespace tavmeli {

// Keeps the data lines of a volume report: each line (ended by CR, CR LF or LF) with its leading
// and trailing spaces removed (tabs stay), kept when it contains ">" anywhere, and followed by
// CR LF. The report may come in pieces of any size, so a read failure halfway keeps what was
// found before it. A UTF-8 byte order mark at the start of the report is read past. Each kept
// line's number in the report (1-based, as a text editor counts lines) is kept too, so that a
// refusal can name the line of the report it comes from.
class ReportLineFilter {
  public:
    // Makes room for the kept lines of a report of that size at once, so that they are never
    // moved while they grow (the room not written takes no memory).
    void reserve(std::size_t reportBytes) { m_kept.reserve(reportBytes); }
    void feed(std::string_view bytes);
    // Ends the last line when the report does not end with a line end.
    void finish();

    const std::string& kept() const { return m_kept; }
    std::string takeKept() { return std::move(m_kept); }
    // The report line number of each kept line, in order.
    std::vector<std::size_t> keptLineNumbers() const { return m_keptLineNumbers.toVector(); }
    KeptLineNumbers takeKeptLineNumbers() { return std::exchange(m_keptLineNumbers, {}); }

  private:
    void endLine();
    void keepLine(std::string_view line);
    bool skipByteOrderMark(std::string_view& bytes);

    std::string m_kept;
    std::string m_line;
    KeptLineNumbers m_keptLineNumbers;
    std::size_t m_lineNumber = 1;
    std::size_t m_bytesSeen = 0;  // up to the length of a byte order mark
    bool m_afterCarriageReturn = false;
};

// The whole report at once.
std::string keepReportLines(std::string_view report);

// Removes leading and trailing spaces (spaces only).
std::string_view trimSpaces(std::string_view text);

}  // namespace tavmeli
