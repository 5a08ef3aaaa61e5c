// fuzz_numbers: the number readers under both decimal signs. A reading is never infinity or NaN;
// a number too large for a double is refused as out of range and only such a number is; a text
// read as a number, written in its shortest form and read again gives the same value; the other
// forms write without fault. A text's decimal-sign hint is what the two strict readings say of it,
// the project file's one-scan hint the same; a cell read with a file's sign is that sign's strict
// reading.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "curve/ProjectFileCellScan.h"
#include "numbers/DecimalSign.h"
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

// The hint by its definition: a number with one sign only decides; a number both ways is the
// same (no hint) or two numbers, named by the one kind of separator such a text holds.
tavmeli::SignHint expectedHint(std::string_view text) {
    using namespace tavmeli;
    const NumberReading point = readLocaleNumber(text, NumberSeparators::point());
    const NumberReading comma = readLocaleNumber(text, NumberSeparators::comma());
    const bool isPoint = point.status != NumberStatus::NotANumber;
    const bool isComma = comma.status != NumberStatus::NotANumber;
    if (isPoint && isComma) {
        if (point == comma) {
            return SignHint::None;
        }
        const bool holdsPoint = text.find('.') != std::string_view::npos;
        const bool holdsComma = text.find(',') != std::string_view::npos;
        fuzzing::check(holdsPoint != holdsComma,
                       "a text with two different numbers holds one kind of separator");
        return holdsPoint ? SignHint::PointOrGrouping : SignHint::CommaOrGrouping;
    }
    return isPoint ? SignHint::Point : isComma ? SignHint::Comma : SignHint::None;
}

void checkHints(std::string_view text) {
    using namespace tavmeli;
    const SignHint hint = decimalSignHint(text);
    fuzzing::check(hint == expectedHint(text), "a hint is what the two strict readings say");
    const CellScan scan = scanCell(text);
    fuzzing::check(scan.hint == hint, "the one-scan hint is the hint");
    const NumberReading point = readLocaleNumber(text, NumberSeparators::point());
    fuzzing::check(std::isnan(scan.pointReading) ||
                       (point.status == NumberStatus::Number && point.value == scan.pointReading),
                   "the one-scan reading is the strict reading with \".\"");
    for (const DecimalSign sign : {DecimalSign::Point, DecimalSign::Comma}) {
        const CellReading cell = readCell(text, sign, hint);
        const NumberReading strict = readLocaleNumber(text, separatorsOf(sign));
        fuzzing::check(
            (cell.status == CellStatus::Number) == (strict.status == NumberStatus::Number) &&
                (cell.status != CellStatus::Number || cell.value == strict.value),
            "a cell read with a file's sign is that sign's strict reading");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readWriteRead(text, tavmeli::NumberSeparators::point());
    readWriteRead(text, tavmeli::NumberSeparators::comma());
    checkHints(text);
    return 0;
}
