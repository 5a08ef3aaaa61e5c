// fuzz_gauge_line: the tide gauge's line decoder. A line is refused with a reason or taken, never
// both; a depth taken is a finite number with its text and unit; a line taken holds no control
// character (C0 but TAB, DEL, C1); and a text form taken with its depth is taken without it too,
// as the pressure alone.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "gauge/GaugeLineDecoder.h"

namespace {

bool holdsControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c0 = (byte < 0x20 && byte != '\t') || byte == 0x7F;
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c0 || c1) {
            return true;
        }
    }
    return false;
}

// A text form without its depth field ("... P(dBar)= 3.487"); empty for a line of another form
// or without a depth field.
std::string_view withoutDepth(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos ||
        !(text.substr(first).starts_with("ID:") || text.substr(first).starts_with("P(dBar)="))) {
        return {};
    }
    // The depth is the last field; an id may hold the words too.
    const std::size_t metres = text.rfind("D(m)=");
    const std::size_t feet = text.rfind("D(ft)=");
    if (metres == std::string_view::npos && feet == std::string_view::npos) {
        return {};
    }
    const std::size_t at = metres == std::string_view::npos ? feet
                           : feet == std::string_view::npos ? metres
                                                            : std::max(metres, feet);
    std::string_view before = text.substr(0, at);
    while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) {
        before.remove_suffix(1);
    }
    return before;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavmeli;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GaugeLine line = decodeGaugeLine(text);
    fuzzing::check(
        (line.kind == GaugeLineKind::Rejected) == (line.rejection != GaugeRejection::None),
        "a line is refused with a reason, or taken without one");
    if (line.kind != GaugeLineKind::Rejected) {
        fuzzing::check(!holdsControlCharacter(text), "a line taken holds no control character");
    }
    if (line.kind == GaugeLineKind::Depth) {
        fuzzing::check(std::isfinite(line.value), "a depth is a finite number");
        fuzzing::check(!line.valueText.empty(), "a depth keeps its text");
        fuzzing::check(line.unitText == "m" || line.unitText == "ft", "a depth has its unit");
        if (const std::string_view pressure = withoutDepth(text); !pressure.empty()) {
            const GaugeLine alone = decodeGaugeLine(pressure);
            fuzzing::check(alone.kind == GaugeLineKind::PressureOnly && alone.time == line.time,
                           "a text form taken with its depth is taken as the pressure alone");
        }
    }
    if (line.status) {
        fuzzing::check(line.status->size() == 4, "a status is four hex digits");
    }
    return 0;
}
