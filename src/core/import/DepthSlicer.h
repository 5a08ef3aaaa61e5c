#pragma once

#include <atomic>
#include <optional>
#include <string_view>
#include <vector>

#include "import/ColumnEnds.h"
#include "import/DepthSlice.h"
#include "import/DepthSliceList.h"

namespace tavmeli {

// Cuts one report line: column 1 is the first columnEnd1 characters, column 2 the characters after
// them up to columnEnd2, column 3 the rest. The depths are the first and the last space-separated
// token of column 1 (trimmed); the volumes are columns 2 and 3, trimmed. Fails when column 1 holds
// no space.
std::optional<DepthSlice> cutReportLine(std::string_view line, int columnEnd1, int columnEnd2);
// The same cut as spans of the line.
std::optional<DepthSliceView> cutReportLineView(std::string_view line, int columnEnd1,
                                                int columnEnd2);

enum class SliceBuild { Built, ColumnsOutOfOrder, LineNotCut, Stopped };

// Rebuilds the slice list from the kept-lines text: one slice per CR LF ended line, in the text's
// order, then the closing slice that starts at the last line's end depth (empty for a text without
// lines). On a failure the list is empty.
SliceBuild buildDepthSlices(std::string_view text, const ColumnEnds& columns,
                            std::vector<DepthSlice>& slices);
// The same into the compact list, for long reports. A build run aside stops soon after `stop`
// turns true (Stopped, the list then empty).
SliceBuild buildDepthSlices(std::string_view text, const ColumnEnds& columns,
                            DepthSliceList& slices, const std::atomic<bool>* stop = nullptr);

}  // namespace tavmeli
