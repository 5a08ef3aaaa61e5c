#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavmeli {

enum class SerialParity { None, Even, Odd, Mark, Space };
enum class SerialStopBits { One, OneAndHalf, Two };
// How the line is held back: not at all, by Xon/Xoff characters, by the RTS/CTS lines, or both.
enum class SerialFlowControl { None, XonXoff, RtsCts, RtsCtsAndXonXoff };

// A serial line's parameters as a settings text "baud,parity,data bits,stop bits" gives them,
// for example "4800,N,8,1".
struct SerialSettings {
    int baudRate = 9600;
    SerialParity parity = SerialParity::None;
    int dataBits = 8;
    SerialStopBits stopBits = SerialStopBits::One;
    bool operator==(const SerialSettings&) const = default;
};

// Reads a settings text. Fails for anything a serial port here cannot do: a field count other
// than four, a baud rate that is not a positive whole number, a parity other than N, E, O, M or S
// (either case), data bits outside 5 to 8, stop bits other than 1, 1.5 or 2.
std::optional<SerialSettings> parseSerialSettings(std::string_view text);

// The port cannot combine the two kinds of flow control, so both at once is refused like any
// value outside the enumeration.
bool isSupportedFlowControl(SerialFlowControl flowControl);

// Port numbers are 1 to 255.
inline constexpr int kMaxSerialPortNumber = 255;
inline bool isValidSerialPortNumber(int number) {
    return number >= 1 && number <= kMaxSerialPortNumber;
}

}  // namespace tavmeli
