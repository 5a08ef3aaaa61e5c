#pragma once

#include <string>
#include <string_view>

#include "curve/StorageCurve.h"

namespace tavmeli {

// A storage curve as CSV for spreadsheets and scripts: the header "elevation,volume", then one line
// per row with the cells' texts, LF line ends, UTF-8. A number written with a decimal comma
// ("1234,5", also "1.234,5") is written with "." ("1234.5"), so the file reads the same whatever
// the reader's regional settings; any other text is kept as it is, in double quotes (quotes
// doubled) where it holds a comma, a quote or a line break.
std::string curveCsvText(const StorageCurve& curve);

// One cell as curveCsvText writes it.
std::string curveCsvCell(std::string_view cellText);

}  // namespace tavmeli
