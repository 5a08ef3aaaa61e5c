#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The storage curve's elevations read with the locale-aware conversion once per curve revision and
// number format, so that a query finds its bracket without converting the curve's texts again.
// When the curve kept its numbers for the format and its elevations never fall, the index shares
// the kept numbers (they never change) and searches them; otherwise it holds a running maximum.
class CurveElevationIndex {
  public:
    enum class Kind { Found, NoneAbove, NotANumber };
    struct Search {
        Kind kind = Kind::NoneAbove;
        std::size_t row = 0;  // the curve row when Found
    };

    // Reads the curve again if it or the number format changed since the last call.
    void update(const StorageCurve& curve, const NumberSeparators& format);

    // The first row, counting from row 0, whose elevation is strictly greater than the
    // level. A row whose elevation is not a number ends the search as NotANumber when it is
    // reached before such a row.
    Search firstRowAbove(double level) const;

  private:
    // Shares the curve's kept numbers and searches them, when they never fall before the first
    // one that is not a number; false when the running maximum is needed.
    bool searchKeptNumbers(const StorageCurve& curve, const NumberSeparators& format);

    bool m_built = false;
    std::uint64_t m_revision = 0;
    NumberSeparators m_format;
    // The largest elevation among rows 0 to i, for the rows before the first one that does
    // not convert. It never falls, so the first row above a level is found by bisection.
    std::vector<double> m_runningMaximum;
    bool m_endsAtText = false;
    // The curve's kept numbers whose elevations are searched (shared, not copied), and how many
    // rows lie before the first that is not a number; null while the running maximum is used.
    std::shared_ptr<const std::vector<CurveRowNumbers>> m_keptNumbers;
    std::size_t m_keptRows = 0;
};

}  // namespace tavmeli
