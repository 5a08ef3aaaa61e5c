#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curve/StorageCurve.h"
#include "import/DepthSlice.h"
#include "import/DepthSliceList.h"
#include "numbers/DecimalSign.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// Builds the storage curve of the slices, in report order, into the curve: its rows cleared, the
// import's headings, row 0 the first slice's initial depth at zero volume, and each
// following row the next slice's initial depth with the previous row's volume text plus the
// previous slice's volume (its cut volume, or its fill volume when the cut is empty), summed in
// single precision and written "#.0". Fails without slices, and at the first slice it cannot use;
// the rows written up to then stay.
bool buildCumulativeCurve(StorageCurve& curve, const std::vector<DepthSlice>& slices,
                          const NumberSeparators& format);
bool buildCumulativeCurve(StorageCurve& curve, const DepthSliceList& slices,
                          const NumberSeparators& format);

// The value of a volume text the construction wrote ("#.0": optional minus, digits, the decimal
// separator, one digit), exactly as the locale-aware single-precision conversion reads it: the
// correctly rounded double of the decimal, then rounded to single. Other texts go through that
// conversion itself.
std::optional<float> readWrittenVolume(std::string_view text, const NumberSeparators& format);

enum class ReportNumberProblem {
    None,
    NoSlices,
    NotANumber,        // a volume the sum needs is no number
    OtherDecimalSign,  // a number only with the decimal sign the rest of the report does not use
    Ambiguous,         // two different numbers with "." and ",", and no sign decided
    OutOfRange,        // a number too large for a double, or a volume for single precision
    SumOutOfRange,     // the cumulative volume grows beyond single precision
    Stopped,           // a build run aside was asked to stop
};

struct ReportCurveBuild {
    ReportNumberProblem problem = ReportNumberProblem::None;
    std::size_t slice = 0;  // the slice whose report line holds the offending text
    std::string text;       // the offending text
    bool ok() const { return problem == ReportNumberProblem::None; }
};

// The report's decimal sign, decided by the majority of its slices' texts (depths and volumes)
// that read as a number with one sign only; where no text decides, the one separator its texts
// that read two ways hold ("2.823"); nothing on a tie or when such texts hold both.
std::optional<DecimalSign> reportDecimalSign(const std::vector<DepthSlice>& slices);
std::optional<DecimalSign> reportDecimalSign(const DepthSliceList& slices);

// buildCumulativeCurve for a report whose decimal sign the report decides, never the userFormat:
// every depth and volume is read strictly with that sign (grouping only where well formed), the
// depths that are numbers are written as the userFormat reads them (cellTextInUserFormat), and the
// volumes summed and written "#.0" with the user's separators. The first text that cannot be
// used stops the build with the problem; the curve is then to be discarded. A curve built keeps
// the numbers the userFormat reads in its texts (StorageCurve::numbers). A build run aside
// ends soon after `stop` turns true, with the problem Stopped.
ReportCurveBuild buildReportCurve(StorageCurve& curve, const std::vector<DepthSlice>& slices,
                                  const NumberSeparators& userFormat);
ReportCurveBuild buildReportCurve(StorageCurve& curve, const DepthSliceList& slices,
                                  const NumberSeparators& userFormat,
                                  const std::atomic<bool>* stop = nullptr);

}  // namespace tavmeli
