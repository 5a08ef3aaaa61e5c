// fuzz_numbers: the number readers under both decimal signs. A reading is never infinity or NaN;
// a number too large for a double is refused as out of range and only such a number is; a text
// read as a number, written in its shortest form and read again gives the same value; the other
// forms write without fault.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "numbers/NumberText.h"

namespace {

// The text of a number the reader took, in the plain form strtod reads ("1.234,5" under "," gives
// "1234.5"): blanks around it dropped, grouping dropped, the decimal separator made ".".
std::string plainForm(std::string_view text, const tavmeli::NumberSeparators& separators) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(separators.decimalSeparator)) {
            plain.push_back('.');
            at += separators.decimalSeparator.size();
        } else if (text.substr(at).starts_with(separators.thousandsSeparator)) {
            at += separators.thousandsSeparator.size();
        } else {
            plain.push_back(text[at++]);
        }
    }
    return plain;
}

// The range: compared with the C library's own reading of the same number.
void checkRange(std::string_view text, const tavmeli::NumberSeparators& separators) {
    using namespace tavmeli;
    const NumberReading reading = readLocaleNumber(text, separators);
    fuzzing::check(std::isfinite(reading.value), "a reading is never infinity or NaN");
    if (reading.status == NumberStatus::NotANumber) {
        return;
    }
    const std::string plain = plainForm(text, separators);
    errno = 0;
    char* end = nullptr;
    const double library = std::strtod(plain.c_str(), &end);
    const bool outOfRange = errno == ERANGE && std::isinf(library);
    fuzzing::check(end == plain.c_str() + plain.size(), "a number taken is a whole number text");
    fuzzing::check((reading.status == NumberStatus::OutOfRange) == outOfRange,
                   "a number too large for a double is refused as out of range, and only such");
    if (reading.status == NumberStatus::Number && errno != ERANGE) {
        fuzzing::check(reading.value == library, "a number in range reads as its nearest double");
    }
    if (reading.status == NumberStatus::Number && errno == ERANGE) {
        fuzzing::check(reading.value == 0.0 || reading.value == library,
                       "a number too small to represent reads as 0 or its nearest double");
    }
    const std::optional<double> value = toDoubleLocale(text, separators);
    fuzzing::check(value.has_value() == (reading.status == NumberStatus::Number),
                   "toDoubleLocale gives a value exactly for a number in range");
    const std::optional<float> single = toSingleLocale(text, separators);
    fuzzing::check(!single || std::isfinite(*single), "a single reading is never infinity");
}

void readWriteRead(std::string_view text, const tavmeli::NumberSeparators& separators) {
    using namespace tavmeli;
    const double leading = leadingNumber(text);
    fuzzing::check(!std::isnan(leading), "the leading number is never NaN");
    checkRange(text, separators);
    const std::optional<double> value = toDoubleLocale(text, separators);
    if (!value) {
        return;
    }
    const std::optional<double> again =
        toDoubleLocale(formatShortest(*value, separators), separators);
    fuzzing::check(again && *again == *value, "parse, format, parse gives the same value");
    const std::optional<double> fixed =
        toDoubleLocale(formatFixed3(*value, separators), separators);
    fuzzing::check(fixed && std::abs(*fixed - *value) <= 0.0005 * (1 + std::abs(*value) * 1e-12),
                   "the three-decimal form reads back within half a thousandth");
    formatOneDecimal(*value, separators);
    toInt16Rounded(*value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readWriteRead(text, tavmeli::NumberSeparators::point());
    readWriteRead(text, tavmeli::NumberSeparators::comma());
    return 0;
}
