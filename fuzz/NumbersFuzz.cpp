// fuzz_numbers: the number readers under both decimal signs. A text read as a number, written in
// its shortest form and read again gives the same value; the other forms write without fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "numbers/NumberText.h"

namespace {

void readWriteRead(std::string_view text, const tavmeli::NumberSeparators& separators) {
    using namespace tavmeli;
    leadingNumber(text);
    toSingleLocale(text, separators);
    const std::optional<double> value = toDoubleLocale(text, separators);
    if (!value || !std::isfinite(*value)) {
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
