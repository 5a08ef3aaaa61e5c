/*
 * Turns each piece's volumes into running sums and carries the line count, row count and last sum
 * over to the next piece, so pieces must come in report order. Each step adds to the last sum as
 * its text reads back, so that text's rounding feeds into later sums. An unusable volume ends the
 * piece before it is marked ready.
 */
#include "import/RunningVolumeSum.h"

#include <limits>

#include "import/CumulativeCurveBuilder.h"
#include "numbers/NumberFormatting.h"

namespace tavmeli {

// m_shortForm must stay declared before m_value and m_longFrom, whose initial values depend on it.
RunningVolumeSum::RunningVolumeSum(const OneDecimalVolumes& volumes, const ColumnEnds& columns)
    : m_volumes(volumes),
      m_columns(columns),
      m_shortForm(volumes.shortSeparator()),
      m_value(m_shortForm ? std::optional<float>(0.0f)
                          : readWrittenVolume(volumes.zeroText(), volumes.format())),
      m_longFrom(m_shortForm ? std::numeric_limits<std::size_t>::max() : 1) {}

bool RunningVolumeSum::refuse(ReportImportProblem problem, std::size_t line,
                              std::string_view text) {
    m_problem = {problem, line, std::string(text)};
    return false;
}

bool RunningVolumeSum::add(ReportChunk& chunk, PieceSums& sums) {
    sums.lineBase = m_lines;
    sums.rowBase = m_rows;
    m_lines += chunk.lineEnds;
    m_rows += chunk.kept.size();
    for (std::size_t j = 0; j < chunk.kept.size(); ++j) {
        if (j == chunk.badVolume) {
            return refuse(ReportImportProblem::VolumeNotANumber,
                          sums.lineBase + chunk.badVolumeLine, chunk.badVolumeText);
        }
        const float volume = chunk.kept[j].number;
        chunk.kept[j].number = m_total;
        const float total = m_value ? volume + *m_value : 0.0f;
        if (!m_value || !std::isfinite(total)) {
            // The line's number already holds the sum before it, so the refused volume is fetched
            // again from the piece's bytes.
            const KeptLineVolume kept = keptLineVolume(chunk.bytes, j, m_columns);
            return refuse(ReportImportProblem::SumOutOfRange, sums.lineBase + kept.line,
                          kept.volume);
        }
        m_total = total;
        if (m_shortForm && OneDecimalVolumes::shortSum(total)) {
            m_value = OneDecimalVolumes::shortValue(total);
        } else {
            // The switch is one way. Kept line j's sum belongs to the row after it: rowBase 100
            // and j 4 give row 105.
            if (m_shortForm) {
                m_shortForm = false;
                m_longFrom = sums.rowBase + j + 1;
            }
            const NumberSeparators& format = m_volumes.format();
            m_value =
                readWrittenVolume(formatOneDecimal(static_cast<double>(total), format), format);
        }
    }
    sums.longFrom = m_longFrom;
    sums.ready = true;
    return true;
}

}  // namespace tavmeli
