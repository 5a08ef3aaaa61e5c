/*
 * Pins the strict parse of a line settings string, the flow control kinds a port accepts, and the
 * lookup from port number to device path. The parse gives no value for a bad field, while the
 * lookup falls back to a default path.
 */
#include <gtest/gtest.h>

#include "gauge/SerialDeviceMap.h"
#include "gauge/SerialSettings.h"

namespace tavmeli {
namespace {

TEST(SerialSettingsParse, acceptsWhatThePortCanDo) {
    EXPECT_EQ(parseSerialSettings("4800,N,8,1"),
              (SerialSettings{4800, SerialParity::None, 8, SerialStopBits::One}));
    EXPECT_EQ(parseSerialSettings("9600,e,7,1.5"),
              (SerialSettings{9600, SerialParity::Even, 7, SerialStopBits::OneAndHalf}));
    EXPECT_EQ(parseSerialSettings("115200,S,5,2"),
              (SerialSettings{115200, SerialParity::Space, 5, SerialStopBits::Two}));
}

TEST(SerialSettingsParse, refusesWhatThePortCannotDo) {
    // One fault per text: field count, baud rate, parity letter, data bits or stop bits. Parity
    // must be a single letter, so "None" is refused here.
    for (const char* text : {"", "4800,N,8", "4800,N,8,1,1", "0,N,8,1", "-300,N,8,1",
                             "4800.5,N,8,1", "4800,X,8,1", "4800,None,8,1", "4800,N,4,1",
                             "4800,N,9,1", "4800,N,8,3", "4800,N,8,1.25", "fast,N,8,1"}) {
        EXPECT_EQ(parseSerialSettings(text), std::nullopt) << text;
    }
}

TEST(SerialFlowControl, combinedFlowControlIsRefused) {
    EXPECT_TRUE(isSupportedFlowControl(SerialFlowControl::None));
    EXPECT_TRUE(isSupportedFlowControl(SerialFlowControl::RtsCts));
    EXPECT_FALSE(isSupportedFlowControl(SerialFlowControl::RtsCtsAndXonXoff));
    // A value outside the enumeration must be refused too, not taken for a supported kind.
    EXPECT_FALSE(isSupportedFlowControl(static_cast<SerialFlowControl>(-1)));
}

TEST(SerialDeviceMap, defaultsToTtySOneBelowThePortNumber) {
    EXPECT_EQ(serialDeviceFor(1, ""), "/dev/ttyS0");
    EXPECT_EQ(serialDeviceFor(12, ""), "/dev/ttyS11");
}

TEST(SerialDeviceMap, fileNamesAnotherDevice) {
    const std::string map =
        "; tide gauge on the USB adapter\r\n"
        "com1 = /dev/ttyUSB0\r\n"
        "COM2=relative/path\n"
        "COM11=/dev/ttyACM1\n"
        "COM1=/dev/serial/by-id/gauge\n"
        "garbage line\n";
    // The key matches in either case with spaces around the sign, and the later of two valid
    // entries wins.
    EXPECT_EQ(serialDeviceFor(1, map), "/dev/serial/by-id/gauge");
    // A relative path is ignored, so port 2 keeps its default.
    EXPECT_EQ(serialDeviceFor(2, map), "/dev/ttyS1");
    EXPECT_EQ(serialDeviceFor(11, map), "/dev/ttyACM1");
    EXPECT_EQ(serialDeviceFor(3, map), "/dev/ttyS2");
}

}  // namespace
}  // namespace tavmeli
