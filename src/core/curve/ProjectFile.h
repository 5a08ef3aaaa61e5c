#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "curve/StorageCurve.h"
#include "numbers/DecimalSign.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// Project files (*.acv): one line per row of the storage curve, every cell followed by ","
// and every line by CR LF. Cells are written exactly as they stand; only a cell that would not
// read back as itself (one holding a comma or a line break, or one that begins with a double
// quote) is written in double quotes with its own quotes doubled.

// The file's bytes for the curve's rows, first to last, elevation then volume.
std::string projectFileText(const StorageCurve& curve);
// Appends one row's line, as projectFileText writes it, for a writer that has no curve.
void appendProjectFileRow(std::string& out, std::string_view elevation, std::string_view volume);

// Appends one curve row per line of the file: the line's first two fields, the rest ignored.
// A line is CR LF, LF or CR terminated; the last one may lack its terminator. Stops at the first
// line that holds no field separator (an empty line too) and returns false; the rows read before
// it stay in the curve. A text without lines appends nothing and succeeds.
// A UTF-8 byte order mark at the start is read past. The texts are taken as they stand.
bool appendProjectFileRows(std::string_view bytes, StorageCurve& curve);

enum class ProjectFileProblem {
    None,
    NoFieldSeparator,  // a line without a comma, an empty line among them
    OtherDecimalSign,  // a number only with the decimal sign the rest of its column does not use
    AmbiguousNumber,   // two different numbers with "." and with ",", and no sign decided
    NumberOutOfRange,  // a number too large for a double
};

struct ProjectFileReading {
    StorageCurve curve;  // the rows when the file was read, else empty
    ProjectFileProblem problem = ProjectFileProblem::None;
    std::size_t line = 0;  // 1-based line where reading stopped
    std::string cellText;  // the cell that stopped it, if a cell did
    bool ok() const { return problem == ProjectFileProblem::None; }
};

// Reads a whole project file for the userFormat. The file decides its decimal sign from its own
// cells, each column by the cells that read as a number with one sign only (the other column's
// decision when it has none), never from your regional settings. Where no cell decides, a cell's
// one "." or "," is its decimal sign ("2.823" is 2.823), unless the file's cells hold both, when
// such a cell could be either of two numbers and is refused. Number cells come out
// as the userFormat reads them (see cellTextInUserFormat: unchanged when the userFormat reads them
// as the same value); a cell that is no number with either sign is kept as it stands.
ProjectFileReading readProjectFile(std::string_view bytes, const NumberSeparators& userFormat);

// Reads a project file given piece by piece (of any sizes, split anywhere) as readProjectFile
// reads it whole, so a large file is never held whole beside its curve.
class ProjectFileReader {
  public:
    // expectedBytes: the file's size when known, so the curve's room is made once.
    explicit ProjectFileReader(std::size_t expectedBytes = 0);

    // The file's next bytes.
    void add(std::string_view piece);
    // The reading of all bytes added.
    ProjectFileReading finish(const NumberSeparators& userFormat);

  private:
    friend ProjectFileReading readProjectFile(std::string_view bytes,
                                              const NumberSeparators& userFormat);
    // Whole lines, the file's next.
    void readLines(std::string_view lines);

    ProjectFileReading m_result;
    DecimalSignVote m_elevations;
    DecimalSignVote m_volumes;
    // Each row's cells read with "." where the scan for the vote could (NaN elsewhere), so the
    // usual file's cells are not read again once its sign is decided.
    std::vector<CurveRowNumbers> m_pointReadings;
    std::vector<CurveRowView> m_rowBatch;  // rows of the lines being read, not yet in the curve
    std::string m_pending;                 // the start of a line whose end has not come yet
    std::size_t m_expectedBytes;
    std::size_t m_line = 1;
    bool m_atStart = true;
};

}  // namespace tavmeli
