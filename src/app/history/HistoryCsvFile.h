#pragma once

#include <string>
#include <vector>

#include "history/HistoryReading.h"

namespace tavmeli {

// The readings as the history's CSV file, header first, times with the machine's local offsets.
std::string historyCsvText(const std::vector<HistoryReading>& readings);

}  // namespace tavmeli
