#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gauge/SerialSettings.h"

namespace tavmeli {

// How the serial settings dialog's texts become port values.

// The port number: the fourth character of the Port text read as a leading number and rounded,
// so "COM3" gives 3 and "COM12" gives 1; a shorter text gives 0.
int portNumberFromText(std::string_view portText);

// The line settings text "baud,parity,data bits,stop bits": each number read from its text by
// the leading-number parse and written back in its shortest form with a point, the parity as the
// first character of its text. The dialog's starting texts give "9600,N,8,1".
std::string lineSettingsText(std::string_view baudRate, std::string_view parity,
                             std::string_view dataBits, std::string_view stopBits);

// The flow control a Flow Control text names, compared exactly; nothing for any other text.
std::optional<SerialFlowControl> flowControlFromText(std::string_view flowControl);

}  // namespace tavmeli
