#pragma once

#include <string>
#include <string_view>

namespace tavmeli {

// Keeps the data lines of a volume report: each line (ended by CR, CR LF or LF) with its leading
// and trailing spaces removed (tabs stay), kept when it contains ">" anywhere, and followed by
// CR LF. The report may come in pieces of any size, so a read failure halfway keeps what was
// found before it.
class ReportLineFilter {
  public:
    void feed(std::string_view bytes);
    // Ends the last line when the report does not end with a line end.
    void finish();

    const std::string& kept() const { return m_kept; }
    std::string takeKept() { return std::move(m_kept); }

  private:
    void endLine();
    void keepLine(std::string_view line);

    std::string m_kept;
    std::string m_line;
    bool m_afterCarriageReturn = false;
};

// The whole report at once.
std::string keepReportLines(std::string_view report);

// Removes leading and trailing spaces (spaces only).
std::string_view trimSpaces(std::string_view text);

}  // namespace tavmeli
