#pragma once

#include <string>
#include <string_view>

namespace tavmeli {

// One report line cut at the column ends: the texts as found in the line, nothing converted.
struct DepthSlice {
    std::string initialDepth;
    std::string endDepth;
    std::string fillVolume;
    std::string cutVolume;
    bool operator==(const DepthSlice&) const = default;
};

// The same cut as spans of the line it was cut from, for a pass that copies nothing.
struct DepthSliceView {
    std::string_view initialDepth;
    std::string_view endDepth;
    std::string_view fillVolume;
    std::string_view cutVolume;
};

}  // namespace tavmeli
