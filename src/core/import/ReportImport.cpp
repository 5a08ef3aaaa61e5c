#include "import/ReportImport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "curve/ProjectFile.h"
#include "import/CumulativeCurveBuilder.h"
#include "import/DepthSlicer.h"
#include "import/ReportParser.h"
#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Calls kept(line, lineNumber) for each line ReportLineFilter keeps, trimmed, with its 1-based
// number in the report; stops when kept returns false.
template <class KeptLine>
void forEachKeptLine(std::string_view report, KeptLine&& kept) {
    if (report.starts_with(kByteOrderMark)) {
        report.remove_prefix(kByteOrderMark.size());
    }
    const char* at = report.data();
    const char* const end = at + report.size();
    const auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    if (report.empty()) {
        return;
    }
    // The next CR and the next LF, each searched again only once it is passed.
    const char* nextReturn = next(at, '\r');
    const char* nextFeed = next(at, '\n');
    std::size_t lineNumber = 1;
    while (at < end) {
        if (nextReturn < at) {
            nextReturn = next(at, '\r');
        }
        if (nextFeed < at) {
            nextFeed = next(at, '\n');
        }
        const char* const lineEnd = std::min(nextReturn, nextFeed);
        const std::string_view line =
            trimSpaces(std::string_view(at, static_cast<std::size_t>(lineEnd - at)));
        if (line.find('>') != std::string_view::npos && !kept(line, lineNumber)) {
            return;
        }
        ++lineNumber;
        at = lineEnd;
        if (at < end && *at == '\r') {
            ++at;
            if (at < end && *at == '\n') {
                ++at;
            }
        } else if (at < end) {
            ++at;
        }
    }
}

// The running volume of the curve: the text of the last row written ("#.0") and its value as the
// next step reads it back. The usual sums take a short path that gives the same text and value as
// formatOneDecimal and the reading of that text: a single-precision sum times ten is exact in a
// double and never lies on a half, so rounding it gives the tenths formatOneDecimal writes.
class OneDecimalSum {
  public:
    explicit OneDecimalSum(const NumberSeparators& format) : m_format(format) {
        m_text = "0" + format.decimalSeparator + "0";
        m_short =
            format.decimalSeparator.size() <= kMaxSeparator && !format.decimalSeparator.empty();
        if (!m_short) {
            m_slowValue = readWrittenVolume(m_text, format);
        }
    }

    std::optional<float> value() const {
        return m_short ? std::optional<float>(m_value) : m_slowValue;
    }
    std::string_view text() const { return m_text; }

    void set(float sum) {
        const double tenths = static_cast<double>(sum) * 10.0;
        if (m_short && std::fabs(tenths) < kShortLimit) {
            writeShort(std::llround(tenths));
            return;
        }
        m_text = formatOneDecimal(static_cast<double>(sum), m_format);
        m_slowValue = readWrittenVolume(m_text, m_format);
        m_short = false;
    }

  private:
    static constexpr std::size_t kMaxSeparator = 8;
    static constexpr double kShortLimit = 1e15;

    void writeShort(long long tenths) {
        const unsigned long long magnitude =
            static_cast<unsigned long long>(tenths < 0 ? -tenths : tenths);
        char digits[24];
        char* last = digits + sizeof digits;
        char* first = last;
        *--first = static_cast<char>('0' + magnitude % 10);
        for (unsigned long long whole = magnitude / 10; whole > 0; whole /= 10) {
            *--first = static_cast<char>('0' + whole % 10);
        }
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

    const NumberSeparators& m_format;
    std::string m_text;
    float m_value = 0.0f;
    std::optional<float> m_slowValue;
    bool m_short = true;
};

ReportImportResult checkedDepths(std::string_view firstDepth, std::size_t firstLine,
                                 std::string_view endDepth, std::size_t lastLine,
                                 const NumberSeparators& format) {
    if (!toDoubleLocale(firstDepth, format)) {
        return {ReportImportProblem::DepthNotANumber, firstLine, std::string(firstDepth)};
    }
    if (!toDoubleLocale(endDepth, format)) {
        return {ReportImportProblem::EndDepthNotANumber, lastLine, std::string(endDepth)};
    }
    return {};
}

}  // namespace

ReportImportResult importReportAsProjectFile(std::string_view report, const ColumnEnds& columns,
                                             const NumberSeparators& format,
                                             std::string& projectText) {
    projectText.clear();
    if (columns.columnEnd1 >= columns.columnEnd2) {
        bool anyKept = false;
        forEachKeptLine(report, [&anyKept](std::string_view, std::size_t) {
            anyKept = true;
            return false;
        });
        return {
            anyKept ? ReportImportProblem::ColumnsOutOfOrder : ReportImportProblem::NoData, 0, {}};
    }
    projectText.reserve(report.size() / 2 + 64);
    OneDecimalSum sum(format);
    ReportImportResult volumeProblem;
    std::string_view firstDepth;
    std::string_view lastEndDepth;
    std::string_view lastVolume;
    std::size_t firstLine = 0;
    std::size_t lastLine = 0;
    ReportImportResult cutProblem;
    // Adds the previous line's volume and writes the row of the next depth.
    const auto addRow = [&](std::string_view depth) {
        const std::optional<float> volume = toSingleLocale(lastVolume, format);
        if (!volume) {
            volumeProblem = {ReportImportProblem::VolumeNotANumber, lastLine,
                             std::string(lastVolume)};
            return;
        }
        const std::optional<float> before = sum.value();
        const float total = before ? *volume + *before : 0.0f;
        if (!before || !std::isfinite(total)) {
            volumeProblem = {ReportImportProblem::SumOutOfRange, lastLine, std::string(lastVolume)};
            return;
        }
        sum.set(total);
        appendProjectFileRow(projectText, depth, sum.text());
    };
    forEachKeptLine(report, [&](std::string_view line, std::size_t lineNumber) {
        const std::optional<DepthSliceView> slice =
            cutReportLineView(line, columns.columnEnd1, columns.columnEnd2);
        if (!slice) {
            cutProblem = {ReportImportProblem::LineNotCut, lineNumber, {}};
            return false;
        }
        if (firstLine == 0) {
            firstDepth = slice->initialDepth;
            firstLine = lineNumber;
            appendProjectFileRow(projectText, firstDepth, sum.text());
        } else if (volumeProblem.ok()) {
            addRow(slice->initialDepth);
        }
        lastEndDepth = slice->endDepth;
        lastVolume = slice->cutVolume.empty() ? slice->fillVolume : slice->cutVolume;
        lastLine = lineNumber;
        return true;
    });
    if (!cutProblem.ok()) {
        return cutProblem;
    }
    if (firstLine == 0) {
        return {ReportImportProblem::NoData, 0, {}};
    }
    if (volumeProblem.ok()) {
        addRow(lastEndDepth);
    }
    if (!volumeProblem.ok()) {
        return volumeProblem;
    }
    return checkedDepths(firstDepth, firstLine, lastEndDepth, lastLine, format);
}

}  // namespace tavmeli
