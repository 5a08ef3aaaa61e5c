#pragma once

#include <vector>

#include "curve/StorageCurve.h"
#include "import/DepthSlice.h"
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

}  // namespace tavmeli
