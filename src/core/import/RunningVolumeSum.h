#pragma once

#include <cstddef>
#include <optional>

#include "import/ColumnEnds.h"
#include "import/OneDecimalVolumes.h"
#include "import/ReportChunk.h"
#include "import/ReportImport.h"

namespace tavmeli {

// Where a piece of a report begins in the whole, once the pieces before it are summed; the sums
// themselves go into the piece's kept lines.
struct PieceSums {
    std::size_t lineBase = 0;  // the report lines before the piece
    std::size_t rowBase = 0;   // the kept lines before it: the curve row of its first
    // The first curve row whose volume text takes formatOneDecimal's long way, as far as known
    // when the piece was summed (later pieces cannot move it into this one).
    std::size_t longFrom = 0;
    bool ready = false;  // the sums are there: no problem before the piece or in it
};

// The curve's running volume, piece after piece in report order, as buildCumulativeCurve sums:
// row 0 holds zero, each later row the previous row's volume as its text reads back, plus the
// previous kept line's volume, in single precision. Stops at the first volume it cannot use.
class RunningVolumeSum {
  public:
    RunningVolumeSum(const OneDecimalVolumes& volumes, const ColumnEnds& columns);

    // Places the next piece and sums its kept lines, each line's volume replaced by the sum
    // before it (its row's volume); false, with the problem, at the first volume that is no
    // number or that takes the sum beyond single precision.
    bool add(ReportChunk& chunk, PieceSums& sums);

    const ReportImportResult& problem() const { return m_problem; }
    // The sum after the last kept line added, for the curve's last row.
    float total() const { return m_total; }
    std::size_t longFrom() const { return m_longFrom; }
    // The kept lines added so far: the number of the curve's last row.
    std::size_t rows() const { return m_rows; }

  private:
    bool refuse(ReportImportProblem problem, std::size_t line, std::string_view text);

    const OneDecimalVolumes& m_volumes;
    ColumnEnds m_columns;
    bool m_shortForm;
    std::optional<float> m_value;  // the last row's volume as its text reads back
    float m_total = 0.0f;
    std::size_t m_longFrom;
    std::size_t m_lines = 0;
    std::size_t m_rows = 0;
    ReportImportResult m_problem;
};

}  // namespace tavmeli
