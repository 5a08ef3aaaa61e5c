#pragma once

#include <string>

namespace tavmeli {

// The units that captions show (UTF-8): the program starts with Meters and Cu. Meter, and the
// units dialog changes them.
struct UnitCaptions {
    std::string elevation = "Meters";
    std::string volume = "Cu. Meter";
};

}  // namespace tavmeli
