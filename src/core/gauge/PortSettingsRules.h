#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavmeli {

// How the serial settings dialog turns its boxes' texts into port values.

// The port number: the fourth character of the Port box read as a leading number and rounded,
// so "COM3" gives 3 and "COM12" gives 1; a shorter text gives 0.
int portNumberFromText(std::string_view portText);

// The settings text "baud,parity,data bits,stop bits": each number read from its box by the
// leading-number parse and written back in its shortest form with a point, the parity as the
// first character of its box. The dialog's starting texts give "9600,N,8,1".
std::string settingsTextFromBoxes(std::string_view baudRate, std::string_view parity,
                                  std::string_view dataBits, std::string_view stopBits);

// The handshaking code for a Flow Control text compared exactly; nothing for any other text.
std::optional<int> handshakingFromText(std::string_view flowControl);

}  // namespace tavmeli
