#include "import/CumulativeCurveBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "curve/CurvePoints.h"
#include "import/OneDecimalSum.h"
#include "import/SliceParts.h"
#include "import/SliceSignVote.h"
#include "numbers/NumberText.h"

namespace tavmeli {

namespace {

// Reads the slices' texts: a depth for the curve (its text as the curve keeps it), a volume for
// the sum (in single precision).
class SliceTextReader {
  public:
    virtual ~SliceTextReader() = default;
    // The initial depth of the slice, and the volume the sum takes from it.
    virtual std::optional<std::string> depth(std::string_view text, std::size_t slice) = 0;
    virtual std::optional<float> volume(std::string_view text, std::size_t slice) = 0;
    // Whether the curve takes the slice's initial depth as it stands (no depth() needed).
    virtual bool takesDepthAsItStands(std::size_t /*slice*/) const { return false; }
    // The bytes the curve's texts will take, as far as known beforehand.
    virtual std::size_t curveTextBytes(std::size_t /*separatorBytes*/) const { return 0; }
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
    bool takesDepthAsItStands(std::size_t slice) const override {
        return m_ahead[slice].depthAsItStands;
    }
    // The depths read ahead as they stand, and a volume text for each row as long as the largest
    // sum can be: the sum of all the volumes' magnitudes, in tenths.
    std::size_t curveTextBytes(std::size_t separatorBytes) const override {
        const std::size_t digits = std::to_string(std::llround(m_volumeMagnitudes * 10.0)).size();
        return m_depthBytes + m_ahead.size() * (digits + 1 + separatorBytes);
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
        const SliceParts parts(slices.size());
        std::vector<std::size_t> depthBytes(parts.count(), 0);
        std::vector<double> magnitudes(parts.count(), 0.0);
        parts.run([&](std::size_t part, std::size_t begin, std::size_t end) {
            // Summed here, written once: the parts' totals share a cache line.
            std::size_t partDepthBytes = 0;
            double partMagnitudes = 0.0;
            for (std::size_t k = begin; k < end; ++k) {
                if (stopAsked(m_stop, k)) {
                    break;
                }
                const DepthSliceView slice = slices[k];
                ReadAhead ahead;
                const std::optional<std::string> depth = readDepth(slice.initialDepth, k, nullptr);
                ahead.depthAsItStands = depth && *depth == slice.initialDepth;
                if (ahead.depthAsItStands) {
                    partDepthBytes += slice.initialDepth.size();
                }
                const std::string_view volumeText =
                    slice.cutVolume.empty() ? slice.fillVolume : slice.cutVolume;
                if (const std::optional<float> volume = readVolume(volumeText, k, nullptr)) {
                    ahead.volume = *volume;
                    ahead.volumeRead = true;
                    partMagnitudes += std::fabs(static_cast<double>(*volume));
                }
                m_ahead[k] = ahead;
            }
            depthBytes[part] = partDepthBytes;
            magnitudes[part] = partMagnitudes;
        });
        for (std::size_t part = 0; part < parts.count(); ++part) {
            m_depthBytes += depthBytes[part];
            m_volumeMagnitudes += magnitudes[part];
        }
    }

    std::optional<DecimalSign> m_sign;
    SliceHints m_hints;
    std::vector<ReadAhead> m_ahead;
    std::size_t m_depthBytes = 0;
    double m_volumeMagnitudes = 0.0;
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
    curve.reserve(slices.size(), reader.curveTextBytes(format.decimalSeparator.size()));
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
        const std::string_view depthText = slices[k].initialDepth;
        if (reader.takesDepthAsItStands(k)) {
            previous.set(sum);
            curve.append(depthText, previous.text());
            continue;
        }
        const std::optional<std::string> depth = reader.depth(depthText, k);
        if (!depth) {
            // The closing slice's depth is the last line's end depth.
            return failed(std::min(k, slices.size() - 2));
        }
        previous.set(sum);
        curve.append(*depth, previous.text());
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
    ReportCurveBuild build = buildWith(curve, slices, userFormat, reader, stop);
    // The numbers read here, aside, spare the chart, the checks and the queries that reading.
    if (build.ok()) {
        curve.keepNumbers(userFormat, readCurveNumbers(curve, userFormat));
    }
    return build;
}

ReportCurveBuild buildReportCurve(StorageCurve& curve, const std::vector<DepthSlice>& slices,
                                  const NumberSeparators& userFormat) {
    return buildReportCurve(curve, DepthSliceList::of(slices), userFormat);
}

}  // namespace tavmeli
