#pragma once

#include <string>
#include <string_view>

#include "curve/StorageCurve.h"

namespace tavmeli {

// Project files (*.acv): one line per row of the storage curve, every cell followed by ","
// and every line by CR LF. Cells are written exactly as they stand; only a cell that would not
// read back as itself (one holding a comma or a line break, or one that begins and ends like a
// quoted cell) is written in double quotes with its own quotes doubled.

// The file's bytes for the curve's rows, first to last, elevation then volume.
std::string projectFileText(const StorageCurve& curve);

// Appends one curve row per line of the file: the line's first two fields, the rest ignored.
// A line is CR LF, LF or CR terminated; the last one may lack its terminator. Stops at the first
// line that holds no field separator (an empty line too) and returns false; the rows read before
// it stay in the curve. A text without lines appends nothing and succeeds.
bool appendProjectFileRows(std::string_view bytes, StorageCurve& curve);

}  // namespace tavmeli
