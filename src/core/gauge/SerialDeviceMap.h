#pragma once

#include <string>
#include <string_view>

namespace tavmeli {

// Which device stands for serial port number n. By default COM n is /dev/ttyS(n-1); the file
// serialports.ini in the program folder may name another device for a port, one line each:
//
//     COM1=/dev/ttyUSB0
//
// Keys are "COM" and the number (any case); blanks around key and value are ignored, as are empty
// lines and lines starting with ";" or "#". Lines may end in CR, LF or CR LF, and a UTF-8 byte
// order mark at the start is read past. Only absolute paths are taken (none with a NUL byte); a
// later line for the same port wins.
std::string serialDeviceFor(int portNumber, std::string_view mapFileContent);

inline constexpr const char* kSerialPortMapFileName = "serialports.ini";

}  // namespace tavmeli
