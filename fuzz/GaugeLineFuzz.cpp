// fuzz_gauge_line: the tide gauge's line decoder. A line is refused with a reason or taken, never
// both; a depth taken is a finite number with its text and unit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "gauge/GaugeLineDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavmeli;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GaugeLine line = decodeGaugeLine(text);
    fuzzing::check(
        (line.kind == GaugeLineKind::Rejected) == (line.rejection != GaugeRejection::None),
        "a line is refused with a reason, or taken without one");
    if (line.kind == GaugeLineKind::Depth) {
        fuzzing::check(std::isfinite(line.value), "a depth is a finite number");
        fuzzing::check(!line.valueText.empty(), "a depth keeps its text");
        fuzzing::check(line.unitText == "m" || line.unitText == "ft", "a depth has its unit");
    }
    if (line.status) {
        fuzzing::check(line.status->size() == 4, "a status is four hex digits");
    }
    return 0;
}
