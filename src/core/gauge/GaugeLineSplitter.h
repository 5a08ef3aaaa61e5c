#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tavmeli {

// The longest line the gauge decoder takes, in bytes without its line end.
inline constexpr std::size_t kGaugeLineLimit = 1024;

// Cuts the bytes the gauge sends, read by read, into lines. A line ends at CR, LF or CR LF; a CR at
// the end of one read and an LF at the start of the next are one line end. A line may arrive in
// any number of reads. A line longer than the limit is handed on marked as too long, holding its
// first kGaugeLineLimit bytes, so the splitter's memory stays bounded whatever arrives.
class GaugeLineSplitter {
  public:
    // One finished line, without its line end; the view is valid during the call only.
    using LineSink = std::function<void(std::string_view line, bool tooLong)>;

    void feed(std::string_view piece, const LineSink& sink);
    // The start of a line whose end has not arrived yet.
    std::string_view pending() const { return m_pending; }
    // Forgets a started line, as when the port is reopened.
    void reset();

  private:
    void finishLine(std::string_view tail, const LineSink& sink);

    std::string m_pending;
    std::size_t m_pendingLength = 0;  // every byte of the started line, also those not kept
    bool m_afterCr = false;
};

}  // namespace tavmeli
