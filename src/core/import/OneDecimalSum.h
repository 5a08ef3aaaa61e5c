#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The running volume of an imported curve: the text of the last row written ("#.0", as
// formatOneDecimal writes it) and its value as the next step reads it back (readWrittenVolume).
// The usual sums take a short path that gives the same text and value without formatting or
// reading: a single-precision sum times ten is exact in a double and never lies on a half, so
// rounding it gives the tenths formatOneDecimal writes.
class OneDecimalSum {
  public:
    // Starts at zero ("0" + decimal separator + "0").
    explicit OneDecimalSum(const NumberSeparators& format);

    // The value of the text as readWrittenVolume reads it; nothing when it does not read.
    std::optional<float> value() const;
    const std::string& text() const { return m_text; }

    void set(float sum);

  private:
    // Whether the format's separator takes the short path at all.
    static bool takesShortPath(const NumberSeparators& format);
    // The tenths a sum is written with, or nothing when it needs the long path.
    static std::optional<long long> shortTenths(float sum);
    // The value the text of these tenths reads back as.
    static float valueOfTenths(long long tenths);
    // The most bytes the text of any tenths takes, besides the separator.
    static constexpr std::size_t kMostDigits = 18;
    // Writes the text of the tenths at `out` (room for kMostDigits bytes and the separator) and
    // returns its length.
    static std::size_t writeTenths(long long tenths, std::string_view separator, char* out);

    static constexpr std::size_t kMaxSeparator = 8;
    static constexpr double kShortLimit = 1e15;

    void writeShort(long long tenths);

    const NumberSeparators& m_format;
    std::string m_text;
    float m_value = 0.0f;
    std::optional<float> m_slowValue;
    bool m_short = true;
};

}  // namespace tavmeli
