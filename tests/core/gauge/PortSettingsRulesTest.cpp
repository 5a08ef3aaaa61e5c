#include <gtest/gtest.h>

#include "gauge/PortSettingsRules.h"

namespace tavmeli {
namespace {

TEST(PortNumberFromText, readsTheFourthCharacterOnly) {
    EXPECT_EQ(portNumberFromText("COM1"), 1);
    EXPECT_EQ(portNumberFromText("COM3"), 3);
    EXPECT_EQ(portNumberFromText("COM12"), 1);
    EXPECT_EQ(portNumberFromText("COM"), 0);
    EXPECT_EQ(portNumberFromText(""), 0);
    EXPECT_EQ(portNumberFromText("COMX"), 0);
}

TEST(SettingsTextFromBoxes, readsLeadingNumbersAndWritesThemShortest) {
    EXPECT_EQ(settingsTextFromBoxes("9600", "None", "8", "1"), "9600,N,8,1");
    EXPECT_EQ(settingsTextFromBoxes("4800 baud", "Even", "7.0", "1.5"), "4800,E,7,1.5");
    EXPECT_EQ(settingsTextFromBoxes("fast", "", "x", "2"), "0,,0,2");
    // A comma is no decimal point for the leading-number parse.
    EXPECT_EQ(settingsTextFromBoxes("19200", "Space", "8", "1,5"), "19200,S,8,1");
}

TEST(HandshakingFromText, mapsTheFourTextsExactly) {
    EXPECT_EQ(handshakingFromText("None"), 0);
    EXPECT_EQ(handshakingFromText("Xon / Xoff"), 1);
    EXPECT_EQ(handshakingFromText("RTS"), 2);
    EXPECT_EQ(handshakingFromText("RTS Xon / Xoff"), 3);
    EXPECT_EQ(handshakingFromText("rts"), std::nullopt);
    EXPECT_EQ(handshakingFromText("None "), std::nullopt);
}

}  // namespace
}  // namespace tavmeli
