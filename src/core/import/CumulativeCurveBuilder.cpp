#include "import/CumulativeCurveBuilder.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

// The value of a volume text this construction wrote ("#.0": optional minus, digits, the decimal
// separator, one digit), exactly as the locale-aware single-precision conversion reads it: the
// correctly rounded double of the decimal, then rounded to single. Other texts go through that
// conversion itself.
std::optional<float> writtenVolume(std::string_view text, const NumberSeparators& format) {
    const std::string_view decimal = format.decimalSeparator;
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    if (decimal.empty() || digits.size() < decimal.size() + 1 ||
        digits.substr(digits.size() - 1 - decimal.size(), decimal.size()) != decimal ||
        digits.size() - decimal.size() > 16) {
        return toSingleLocale(text, format);
    }
    std::int64_t tenths = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i == digits.size() - 1 - decimal.size()) {
            i += decimal.size() - 1;
            continue;
        }
        if (digits[i] < '0' || digits[i] > '9') {
            return toSingleLocale(text, format);
        }
        tenths = tenths * 10 + (digits[i] - '0');
    }
    const double value = static_cast<double>(tenths) / 10.0;
    return static_cast<float>(negative ? -value : value);
}

}  // namespace

bool buildCumulativeCurve(StorageCurve& curve, const std::vector<DepthSlice>& slices,
                          const NumberSeparators& format) {
    curve.clear();
    curve.setHeadings({"Water Depth", "Cummulative Volume"});
    if (slices.empty()) {
        return false;
    }
    // Zero volume, in the user's decimal sign so that it reads back like every later row.
    std::string previous = "0" + format.decimalSeparator + "0";
    curve.reserve(slices.size());
    curve.append(slices.front().initialDepth, previous);
    for (std::size_t k = 1; k < slices.size(); ++k) {
        const DepthSlice& before = slices[k - 1];
        const std::string& volumeText =
            before.cutVolume.empty() ? before.fillVolume : before.cutVolume;
        const std::optional<float> volume = toSingleLocale(volumeText, format);
        const std::optional<float> sumBefore = writtenVolume(previous, format);
        if (!volume || !sumBefore) {
            return false;
        }
        const float sum = *volume + *sumBefore;
        // A sum beyond single precision's range is an overflow, not a volume.
        if (!std::isfinite(sum)) {
            return false;
        }
        previous = formatOneDecimal(static_cast<double>(sum), format);
        curve.append(slices[k].initialDepth, previous);
    }
    return true;
}

}  // namespace tavmeli
