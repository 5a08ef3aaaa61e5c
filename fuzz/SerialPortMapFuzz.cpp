// fuzz_serial_port_map: the serialports.ini reader. A device it names is an absolute path on one
// line without a NUL byte, and the answer does not depend on which line end the file uses.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "gauge/SerialDeviceMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavmeli;
    const std::string content(reinterpret_cast<const char*>(data), size);
    std::string carriageReturns = content;
    std::replace(carriageReturns.begin(), carriageReturns.end(), '\n', '\r');
    for (int port = 1; port <= 16; ++port) {
        const std::string device = serialDeviceFor(port, content);
        fuzzing::check(!device.empty() && device.front() == '/', "a device is an absolute path");
        fuzzing::check(device.find_first_of("\r\n") == std::string::npos,
                       "a device is on one line");
        fuzzing::check(device.find('\0') == std::string::npos, "a device holds no NUL byte");
        fuzzing::check(serialDeviceFor(port, carriageReturns) == device,
                       "CR alone ends a line as LF does");
    }
    return 0;
}
