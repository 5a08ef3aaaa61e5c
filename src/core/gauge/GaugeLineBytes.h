#pragma once

#include <string_view>

#include "gauge/GaugeLineDecoder.h"

namespace tavmeli {

// Control characters (the bytes below 0x20 but TAB, DEL, and U+0080 to U+009F) and UTF-8 that does
// not decode, whichever comes first; overlong forms, surrogates and lone bytes from 0x80 up count
// as invalid.
GaugeRejection checkGaugeLineBytes(std::string_view text);

// The checksum of a sentence: the XOR of its bytes.
unsigned xorOfBytes(std::string_view text);

}  // namespace tavmeli
