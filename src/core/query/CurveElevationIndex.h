#pragma once

#include <cstdint>
#include <vector>

#include "curve/TextGrid.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The storage curve's elevations (column 0 of the data rows) read with the locale-aware
// conversion once per table revision and number format, so that a query finds its bracket
// without converting the table's texts again.
class CurveElevationIndex {
  public:
    enum class Kind { Found, NoneAbove, NotANumber };
    struct Search {
        Kind kind = Kind::NoneAbove;
        int row = 0;  // the table row when Found
    };

    // Reads the table again if it or the number format changed since the last call.
    void update(const TextGrid& grid, const NumberSeparators& format);

    // The first data row, counting from row 1, whose elevation is strictly greater than the
    // level. A row whose elevation is not a number ends the search as NotANumber when it is
    // reached before such a row.
    Search firstRowAbove(double level) const;

  private:
    bool m_built = false;
    std::uint64_t m_revision = 0;
    NumberSeparators m_format;
    // The largest elevation among rows 1 to i + 1, for the rows before the first one that does
    // not convert. It never falls, so the first row above a level is found by bisection.
    std::vector<double> m_runningMaximum;
    bool m_endsAtText = false;
};

}  // namespace tavmeli
