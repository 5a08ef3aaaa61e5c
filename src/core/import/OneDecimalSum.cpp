#include "import/OneDecimalSum.h"

#include <cmath>

#include "import/CumulativeCurveBuilder.h"
#include "numbers/NumberFormatting.h"

namespace tavmeli {

OneDecimalSum::OneDecimalSum(const NumberSeparators& format) : m_format(format) {
    m_text = "0" + format.decimalSeparator + "0";
    m_short = !format.decimalSeparator.empty() && format.decimalSeparator.size() <= kMaxSeparator;
    if (!m_short) {
        m_slowValue = readWrittenVolume(m_text, format);
    }
}

std::optional<float> OneDecimalSum::value() const {
    return m_short ? std::optional<float>(m_value) : m_slowValue;
}

void OneDecimalSum::set(float sum) {
    const double tenths = static_cast<double>(sum) * 10.0;
    if (m_short && std::fabs(tenths) < kShortLimit) {
        writeShort(std::llround(tenths));
        return;
    }
    m_text = formatOneDecimal(static_cast<double>(sum), m_format);
    m_slowValue = readWrittenVolume(m_text, m_format);
    m_short = false;
}

void OneDecimalSum::writeShort(long long tenths) {
    const auto magnitude = static_cast<unsigned long long>(tenths < 0 ? -tenths : tenths);
    char digits[24];
    char* const last = digits + sizeof digits;
    char* first = last;
    *--first = static_cast<char>('0' + magnitude % 10);
    for (unsigned long long whole = magnitude / 10; whole > 0; whole /= 10) {
        *--first = static_cast<char>('0' + whole % 10);
    }
    // "#.0" writes no digit before the separator for a volume under one.
    m_text.clear();
    if (tenths < 0) {
        m_text.push_back('-');
    }
    m_text.append(first, static_cast<std::size_t>(last - first - 1));
    m_text.append(m_format.decimalSeparator);
    m_text.push_back(last[-1]);
    const double value = static_cast<double>(magnitude) / 10.0;
    m_value = static_cast<float>(tenths < 0 ? -value : value);
}

}  // namespace tavmeli
