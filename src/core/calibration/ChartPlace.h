#pragma once

namespace tavmeli {

// The chart's place and size in the work panel, in twips.
struct ChartPlace {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

}  // namespace tavmeli
