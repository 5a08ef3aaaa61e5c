#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavmeli {

// What one line from the tide gauge is.
enum class GaugeLineKind {
    Depth,         // a depth reading in metres or feet
    PressureOnly,  // a pressure without a depth: shown, but no level
    PassedOver,    // a sentence of the gauge's other sensors, checksum right: neither kept nor
                   // refused
    Blank,         // nothing but blanks: no line at all
    Rejected,
};

enum class GaugeDepthUnit { Metres, Feet };

enum class GaugeRejection {
    None,
    TooLong,           // over kGaugeLineLimit bytes
    ControlCharacter,  // a control character other than TAB (C0, DEL or C1)
    InvalidUtf8,
    ChecksumMissing,  // a sentence without "*hh"
    ChecksumWrong,
    BadField,     // a known form with a field that does not read
    UnknownForm,  // none of the forms
};

// The gauge's own clock, as the line gives it.
struct GaugeTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const GaugeTime&, const GaugeTime&) = default;
};

struct GaugeLine {
    GaugeLineKind kind = GaugeLineKind::Blank;
    GaugeRejection rejection = GaugeRejection::None;
    // The depth (Depth) or the pressure in dBar (PressureOnly), and its text as sent; a
    // pressure-only sentence sends no value and leaves the text empty.
    double value = 0.0;
    std::string valueText;
    GaugeDepthUnit unit = GaugeDepthUnit::Metres;
    // "m", "ft" or "dBar"; empty when no value is sent. Always a literal of the decoder's.
    std::string_view unitText;
    std::optional<GaugeTime> time;
    // Four hex digits, "0000" meaning OK, when the form sends a status.
    std::optional<std::string> status;
};

// Decodes one line of the gauge (without its line end; numbers always use "."). The forms:
//   "ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152"   (fields apart by blanks or tabs)
//   "P(dBar)= 4.001	D(m)= 3.900"                                 (no id, no time)
//   either with "D(ft)=" for a depth in feet, or without a depth: a pressure only;
//   "$PVTM0,id,DDMMYYYY,hhmmss,depth,deviation,unit,volts,status*hh" (unit 1 metres, 2 feet, 0 no
//   depth; status four hex digits; hh the XOR of the characters between "$" and "*");
//   "$PVTM1..." and "$PVTM2..." with a right checksum: passed over;
//   one plain number: a depth in metres.
// Anything else is rejected, as is a line with a control character or invalid UTF-8, and a form
// whose numbers (the pressure beside a depth too) do not all read as finite values.
GaugeLine decodeGaugeLine(std::string_view line);

// The line too long for the decoder, as the splitter marks it.
GaugeLine tooLongGaugeLine();

}  // namespace tavmeli
