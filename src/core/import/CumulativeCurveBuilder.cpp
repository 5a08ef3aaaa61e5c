#include "import/CumulativeCurveBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "import/OneDecimalSum.h"
#include "import/SliceParts.h"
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

// How many slices are read between two looks at the stop request of a build run aside.
constexpr std::size_t kSlicesBetweenStopChecks = 1 << 16;

bool stopAsked(const std::atomic<bool>* stop, std::size_t slice) {
    return stop != nullptr && slice % kSlicesBetweenStopChecks == 0 &&
           stop->load(std::memory_order_relaxed);
}

// The hints of the texts a curve build reads: each slice's initial depth, and the volume the sum
// takes from it (the cut volume, or the fill volume when the cut is empty).
struct SliceHints {
    std::vector<SignHint> depth;
    std::vector<SignHint> volume;
};

// The hint of a text, taken over from the text before when it is the same (a slice's initial
// depth is mostly the end depth of the one before, the fill volume mostly the same each line).
class HintOfText {
  public:
    SignHint of(std::string_view text) {
        if (!m_known || text != m_text) {
            m_text = text;
            m_hint = decimalSignHint(text);
            m_known = true;
        }
        return m_hint;
    }

  private:
    std::string_view m_text;
    SignHint m_hint = SignHint::None;
    bool m_known = false;
};

// The vote and hints of the slices [begin, end).
DecimalSignVote voteOnPart(const DepthSliceList& slices, std::size_t begin, std::size_t end,
                           SliceHints* hints, const std::atomic<bool>* stop) {
    DecimalSignVote vote;
    HintOfText depths;
    HintOfText cuts;
    HintOfText fills;
    for (std::size_t k = begin; k < end; ++k) {
        if (stopAsked(stop, k)) {
            break;
        }
        const DepthSliceView slice = slices[k];
        const SignHint initial = depths.of(slice.initialDepth);
        const SignHint endDepth = depths.of(slice.endDepth);
        const SignHint cut = cuts.of(slice.cutVolume);
        const SignHint fill = fills.of(slice.fillVolume);
        for (const SignHint hint : {initial, endDepth, cut, fill}) {
            vote.add(hint);
        }
        if (hints) {
            hints->depth[k] = initial;
            hints->volume[k] = slice.cutVolume.empty() ? fill : cut;
        }
    }
    return vote;
}

// The report's decimal sign by the vote of all the slices' texts, with the hints a build needs.
// A long report votes in parts side by side; each part writes its own slices' hints.
std::optional<DecimalSign> voteOnSlices(const DepthSliceList& slices, SliceHints* hints,
                                        const std::atomic<bool>* stop = nullptr) {
    if (hints) {
        hints->depth.resize(slices.size());
        hints->volume.resize(slices.size());
    }
    const SliceParts parts(slices.size());
    std::vector<DecimalSignVote> votes(parts.count());
    parts.run([&](std::size_t part, std::size_t begin, std::size_t end) {
        votes[part] = voteOnPart(slices, begin, end, hints, stop);
    });
    DecimalSignVote vote;
    for (const DecimalSignVote& part : votes) {
        vote.add(part);
    }
    return vote.decided();
}

// Reads the slices' texts: a depth for the curve (its text as the curve keeps it), a volume for
// the sum (in single precision).
class SliceTextReader {
  public:
    virtual ~SliceTextReader() = default;
    // The initial depth of the slice, and the volume the sum takes from it.
    virtual std::optional<std::string> depth(std::string_view text, std::size_t slice) = 0;
    virtual std::optional<float> volume(std::string_view text, std::size_t slice) = 0;
    ReportCurveBuild problem;
};

// As the user's format reads them; depths are taken as they stand.
class UserFormatReader final : public SliceTextReader {
  public:
    explicit UserFormatReader(const NumberSeparators& format) : m_format(format) {}
    std::optional<std::string> depth(std::string_view text, std::size_t /*slice*/) override {
        return std::string(text);
    }
    std::optional<float> volume(std::string_view text, std::size_t /*slice*/) override {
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

// With the report's own decimal sign; depths that are numbers are given the user's. The texts'
// hints come from the vote that decided the sign.
class ReportTextReader final : public SliceTextReader {
  public:
    ReportTextReader(const DepthSliceList& slices, const NumberSeparators& userFormat,
                     const std::atomic<bool>* stop)
        : m_userFormat(userFormat), m_stop(stop) {
        m_sign = voteOnSlices(slices, &m_hints, stop);
        if (!stopped()) {
            readAhead(slices);
        }
    }
    // Whether the build was asked to stop (the vote and read-ahead are then partial).
    bool stopped() const { return m_stop != nullptr && m_stop->load(std::memory_order_relaxed); }
    std::optional<std::string> depth(std::string_view text, std::size_t slice) override {
        if (m_ahead[slice].depthAsItStands) {
            return std::string(text);
        }
        return readDepth(text, slice, &problem);
    }
    std::optional<float> volume(std::string_view text, std::size_t slice) override {
        if (m_ahead[slice].volumeRead) {
            return m_ahead[slice].volume;
        }
        return readVolume(text, slice, &problem);
    }

  private:
    // What a slice's texts read as, worked out ahead for the usual cases: a depth the curve takes
    // as it stands, a volume that reads. Anything else is read again in order, with its problem.
    struct ReadAhead {
        float volume = 0.0f;
        bool volumeRead = false;
        bool depthAsItStands = false;
    };

    std::optional<std::string> readDepth(std::string_view text, std::size_t slice,
                                         ReportCurveBuild* problemFound) const {
        const CellReading reading = readCell(text, m_sign, m_hints.depth[slice]);
        if (reading.status == CellStatus::Number || reading.status == CellStatus::NotANumber) {
            return cellTextInUserFormat(text, reading, m_userFormat);
        }
        if (problemFound) {
            *problemFound = {problemOf(reading.status), 0, std::string(text)};
        }
        return std::nullopt;
    }
    std::optional<float> readVolume(std::string_view text, std::size_t slice,
                                    ReportCurveBuild* problemFound) const {
        const CellReading reading = readCell(text, m_sign, m_hints.volume[slice]);
        ReportNumberProblem found = ReportNumberProblem::None;
        if (reading.status != CellStatus::Number) {
            found = problemOf(reading.status);
        } else if (std::fabs(reading.value) >
                   static_cast<double>(std::numeric_limits<float>::max())) {
            found = ReportNumberProblem::OutOfRange;
        } else {
            return static_cast<float>(reading.value);
        }
        if (problemFound) {
            *problemFound = {found, 0, std::string(text)};
        }
        return std::nullopt;
    }

    // Reads the slices' texts in parts side by side; each part writes its own slices' entries.
    void readAhead(const DepthSliceList& slices) {
        m_ahead.resize(slices.size());
        SliceParts(slices.size()).run([&](std::size_t, std::size_t begin, std::size_t end) {
            for (std::size_t k = begin; k < end; ++k) {
                if (stopAsked(m_stop, k)) {
                    return;
                }
                const DepthSliceView slice = slices[k];
                ReadAhead ahead;
                const std::optional<std::string> depth = readDepth(slice.initialDepth, k, nullptr);
                ahead.depthAsItStands = depth && *depth == slice.initialDepth;
                const std::string_view volumeText =
                    slice.cutVolume.empty() ? slice.fillVolume : slice.cutVolume;
                if (const std::optional<float> volume = readVolume(volumeText, k, nullptr)) {
                    ahead.volume = *volume;
                    ahead.volumeRead = true;
                }
                m_ahead[k] = ahead;
            }
        });
    }

    std::optional<DecimalSign> m_sign;
    SliceHints m_hints;
    std::vector<ReadAhead> m_ahead;
    const NumberSeparators& m_userFormat;
    const std::atomic<bool>* m_stop;
};

ReportCurveBuild buildWith(StorageCurve& curve, const DepthSliceList& slices,
                           const NumberSeparators& format, SliceTextReader& reader,
                           const std::atomic<bool>* stop = nullptr) {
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
    OneDecimalSum previous(format);
    curve.reserve(slices.size());
    const std::optional<std::string> firstDepth = reader.depth(slices.front().initialDepth, 0);
    if (!firstDepth) {
        return failed(0);
    }
    curve.append(*firstDepth, previous.text());
    for (std::size_t k = 1; k < slices.size(); ++k) {
        if (stopAsked(stop, k)) {
            return {ReportNumberProblem::Stopped, k, {}};
        }
        const DepthSliceView before = slices[k - 1];
        const std::string_view volumeText =
            before.cutVolume.empty() ? before.fillVolume : before.cutVolume;
        const std::optional<float> volume = reader.volume(volumeText, k - 1);
        if (!volume) {
            return failed(k - 1);
        }
        const std::optional<float> sumBefore = previous.value();
        const float sum = sumBefore ? *volume + *sumBefore : 0.0f;
        // A sum beyond single precision's range is an overflow, not a volume.
        if (!sumBefore || !std::isfinite(sum)) {
            return {ReportNumberProblem::SumOutOfRange, k - 1, std::string(volumeText)};
        }
        std::optional<std::string> depth = reader.depth(slices[k].initialDepth, k);
        if (!depth) {
            // The closing slice's depth is the last line's end depth.
            return failed(std::min(k, slices.size() - 2));
        }
        previous.set(sum);
        curve.appendOwned(std::move(*depth), std::string(previous.text()));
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
    return voteOnSlices(slices, nullptr);
}

std::optional<DecimalSign> reportDecimalSign(const std::vector<DepthSlice>& slices) {
    return reportDecimalSign(DepthSliceList::of(slices));
}

ReportCurveBuild buildReportCurve(StorageCurve& curve, const DepthSliceList& slices,
                                  const NumberSeparators& userFormat,
                                  const std::atomic<bool>* stop) {
    ReportTextReader reader(slices, userFormat, stop);
    if (reader.stopped()) {
        return {ReportNumberProblem::Stopped, 0, {}};
    }
    return buildWith(curve, slices, userFormat, reader, stop);
}

ReportCurveBuild buildReportCurve(StorageCurve& curve, const std::vector<DepthSlice>& slices,
                                  const NumberSeparators& userFormat) {
    return buildReportCurve(curve, DepthSliceList::of(slices), userFormat);
}

}  // namespace tavmeli
