#pragma once

#include <string>

namespace tavmeli {

// One report line cut at the column ends: the texts as found in the line, nothing converted.
struct DepthSlice {
    std::string initialDepth;
    std::string endDepth;
    std::string fillVolume;
    std::string cutVolume;
    bool operator==(const DepthSlice&) const = default;
};

}  // namespace tavmeli
