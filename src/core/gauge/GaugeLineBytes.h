#pragma once

#include <string_view>

#include "gauge/GaugeLineDecoder.h"

namespace tavmeli {

// Control bytes (all below 0x20 but TAB, and DEL) and UTF-8 that does not decode, whichever comes
// first; overlong forms and surrogates count as invalid.
GaugeRejection checkGaugeLineBytes(std::string_view text);

// The checksum of a sentence: the XOR of its bytes.
unsigned xorOfBytes(std::string_view text);

}  // namespace tavmeli
