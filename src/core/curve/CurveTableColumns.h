#pragma once

#include <array>

namespace tavmeli {

// The curve table's column widths in twips for a table of the given width: the elevation column
// (width - 2500) / 2 and the volume column (width + 100) / 2, each rounded halves to even.
std::array<int, 2> curveColumnWidths(int tableWidthTwips);

}  // namespace tavmeli
