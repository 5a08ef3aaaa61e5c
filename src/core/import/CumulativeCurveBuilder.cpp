#include "import/CumulativeCurveBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "numbers/NumberText.h"

namespace tavmeli {

std::optional<float> readWrittenVolume(std::string_view text, const NumberSeparators& format) {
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

namespace {

// Reads the slices' texts: a depth for the curve (its text as the curve keeps it), a volume for
// the sum (in single precision).
class SliceTextReader {
  public:
    virtual ~SliceTextReader() = default;
    virtual std::optional<std::string> depth(std::string_view text) = 0;
    virtual std::optional<float> volume(std::string_view text) = 0;
    ReportCurveBuild problem;
};

// As the user's format reads them; depths are taken as they stand.
class UserFormatReader final : public SliceTextReader {
  public:
    explicit UserFormatReader(const NumberSeparators& format) : m_format(format) {}
    std::optional<std::string> depth(std::string_view text) override { return std::string(text); }
    std::optional<float> volume(std::string_view text) override {
        const std::optional<float> value = toSingleLocale(text, m_format);
        if (!value) {
            problem = {ReportNumberProblem::NotANumber, 0, std::string(text)};
        }
        return value;
    }

  private:
    const NumberSeparators& m_format;
};

ReportNumberProblem problemOf(CellStatus status) {
    switch (status) {
        case CellStatus::NotANumber:
            return ReportNumberProblem::NotANumber;
        case CellStatus::OutOfRange:
            return ReportNumberProblem::OutOfRange;
        case CellStatus::Ambiguous:
            return ReportNumberProblem::Ambiguous;
        case CellStatus::OtherSign:
            return ReportNumberProblem::OtherDecimalSign;
        case CellStatus::Number:
            break;
    }
    return ReportNumberProblem::None;
}

// With the report's own decimal sign; depths that are numbers are given the user's.
class ReportTextReader final : public SliceTextReader {
  public:
    ReportTextReader(std::optional<DecimalSign> sign, const NumberSeparators& userFormat)
        : m_sign(sign), m_userFormat(userFormat) {}
    std::optional<std::string> depth(std::string_view text) override {
        const CellReading reading = readCell(text, m_sign);
        if (reading.status == CellStatus::Number || reading.status == CellStatus::NotANumber) {
            return cellTextInUserFormat(text, reading, m_userFormat);
        }
        problem = {problemOf(reading.status), 0, std::string(text)};
        return std::nullopt;
    }
    std::optional<float> volume(std::string_view text) override {
        const CellReading reading = readCell(text, m_sign);
        if (reading.status != CellStatus::Number) {
            problem = {problemOf(reading.status), 0, std::string(text)};
            return std::nullopt;
        }
        if (std::fabs(reading.value) > static_cast<double>(std::numeric_limits<float>::max())) {
            problem = {ReportNumberProblem::OutOfRange, 0, std::string(text)};
            return std::nullopt;
        }
        return static_cast<float>(reading.value);
    }

  private:
    std::optional<DecimalSign> m_sign;
    const NumberSeparators& m_userFormat;
};

ReportCurveBuild buildWith(StorageCurve& curve, const DepthSliceList& slices,
                           const NumberSeparators& format, SliceTextReader& reader) {
    curve.clear();
    curve.setHeadings({"Water Depth", "Cummulative Volume"});
    if (slices.empty()) {
        return {ReportNumberProblem::NoSlices, 0, {}};
    }
    const auto failed = [&](std::size_t slice) {
        ReportCurveBuild problem = reader.problem;
        problem.slice = slice;
        return problem;
    };
    // Zero volume, in the user's decimal sign so that it reads back like every later row.
    std::string previous = "0" + format.decimalSeparator + "0";
    curve.reserve(slices.size());
    const std::optional<std::string> firstDepth = reader.depth(slices.front().initialDepth);
    if (!firstDepth) {
        return failed(0);
    }
    curve.append(*firstDepth, previous);
    for (std::size_t k = 1; k < slices.size(); ++k) {
        const DepthSliceView before = slices[k - 1];
        const std::string_view volumeText =
            before.cutVolume.empty() ? before.fillVolume : before.cutVolume;
        const std::optional<float> volume = reader.volume(volumeText);
        if (!volume) {
            return failed(k - 1);
        }
        const std::optional<float> sumBefore = readWrittenVolume(previous, format);
        const float sum = sumBefore ? *volume + *sumBefore : 0.0f;
        // A sum beyond single precision's range is an overflow, not a volume.
        if (!sumBefore || !std::isfinite(sum)) {
            return {ReportNumberProblem::SumOutOfRange, k - 1, std::string(volumeText)};
        }
        std::optional<std::string> depth = reader.depth(slices[k].initialDepth);
        if (!depth) {
            // The closing slice's depth is the last line's end depth.
            return failed(std::min(k, slices.size() - 2));
        }
        previous = formatOneDecimal(static_cast<double>(sum), format);
        curve.appendOwned(std::move(*depth), std::string(previous));
    }
    return {};
}

}  // namespace

bool buildCumulativeCurve(StorageCurve& curve, const DepthSliceList& slices,
                          const NumberSeparators& format) {
    UserFormatReader reader(format);
    return buildWith(curve, slices, format, reader).ok();
}

bool buildCumulativeCurve(StorageCurve& curve, const std::vector<DepthSlice>& slices,
                          const NumberSeparators& format) {
    return buildCumulativeCurve(curve, DepthSliceList::of(slices), format);
}

std::optional<DecimalSign> reportDecimalSign(const DepthSliceList& slices) {
    DecimalSignVote vote;
    for (std::size_t k = 0; k < slices.size(); ++k) {
        const DepthSliceView slice = slices[k];
        for (const std::string_view text :
             {slice.initialDepth, slice.endDepth, slice.cutVolume, slice.fillVolume}) {
            vote.add(text);
        }
    }
    return vote.decided();
}

std::optional<DecimalSign> reportDecimalSign(const std::vector<DepthSlice>& slices) {
    return reportDecimalSign(DepthSliceList::of(slices));
}

ReportCurveBuild buildReportCurve(StorageCurve& curve, const DepthSliceList& slices,
                                  const NumberSeparators& userFormat) {
    ReportTextReader reader(reportDecimalSign(slices), userFormat);
    return buildWith(curve, slices, userFormat, reader);
}

ReportCurveBuild buildReportCurve(StorageCurve& curve, const std::vector<DepthSlice>& slices,
                                  const NumberSeparators& userFormat) {
    return buildReportCurve(curve, DepthSliceList::of(slices), userFormat);
}

}  // namespace tavmeli
