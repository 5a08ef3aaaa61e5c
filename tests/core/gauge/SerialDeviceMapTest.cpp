#include "gauge/SerialDeviceMap.h"

#include <gtest/gtest.h>

#include <string>

namespace tavmeli {
namespace {

// The same three-line map under every line end an editor may write: each line is its own line,
// so port 1 and port 2 are both found and the comment hides nothing after it.
TEST(SerialDeviceMapLineEnds, eachLineEndSeparatesTheLines) {
    const struct {
        const char* name;
        std::string map;
    } cases[] = {
        {"LF", "; gauge\nCOM1=/dev/ttyUSB0\nCOM2=/dev/ttyUSB1\n"},
        {"CR LF", "; gauge\r\nCOM1=/dev/ttyUSB0\r\nCOM2=/dev/ttyUSB1\r\n"},
        {"CR alone", "; gauge\rCOM1=/dev/ttyUSB0\rCOM2=/dev/ttyUSB1\r"},
        {"mixed", "; gauge\rCOM1=/dev/ttyUSB0\r\nCOM2=/dev/ttyUSB1\n"},
        {"no final line end", "; gauge\rCOM1=/dev/ttyUSB0\rCOM2=/dev/ttyUSB1"},
        {"blank lines between", "\r\r\n\n; gauge\r\rCOM1=/dev/ttyUSB0\n\r\nCOM2=/dev/ttyUSB1"},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "COM1=/dev/ttyUSB0\rCOM2=/dev/ttyUSB1\r"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(serialDeviceFor(1, c.map), "/dev/ttyUSB0") << c.name;
        EXPECT_EQ(serialDeviceFor(2, c.map), "/dev/ttyUSB1") << c.name;
        EXPECT_EQ(serialDeviceFor(3, c.map), "/dev/ttyS2") << c.name;
    }
}

TEST(SerialDeviceMapLineEnds, aCarriageReturnNeverJoinsAValueToTheNextLine) {
    // Read as one line, the value would be "/dev/ttyUSB0 COM1=relative" or similar.
    EXPECT_EQ(serialDeviceFor(1, "COM1=/dev/ttyUSB0\rCOM1=relative\r"), "/dev/ttyUSB0");
    EXPECT_EQ(serialDeviceFor(1, "COM1=/dev/ttyUSB0\r# COM1=/dev/ttyUSB9\r"), "/dev/ttyUSB0");
    // A byte order mark only counts at the very start.
    EXPECT_EQ(serialDeviceFor(1,
                              "\n\xEF\xBB\xBF"
                              "COM1=/dev/ttyUSB0\n"),
              "/dev/ttyS0");
}

TEST(SerialDeviceMap, aValueWithANulByteIsNoPath) {
    // The system would read "/dev/ttyUSB0" and open that device for the one named.
    const std::string map("COM1=/dev/ttyS4\nCOM1=/dev/ttyUSB0\0x\nCOM2=/\0\n", 44);
    EXPECT_EQ(serialDeviceFor(1, map), "/dev/ttyS4");
    EXPECT_EQ(serialDeviceFor(2, map), "/dev/ttyS1");
}

}  // namespace
}  // namespace tavmeli
