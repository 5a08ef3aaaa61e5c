/*
 * Pins how the texts of the port settings become a port number, a line settings string and a flow
 * control value. Number and line settings parsing tolerates bad text and falls back to 0, while
 * flow control takes exact texts and gives no value otherwise.
 */
#include <gtest/gtest.h>

#include "gauge/PortSettingsRules.h"

namespace tavmeli {
namespace {

TEST(PortNumberFromText, readsTheFourthCharacterOnly) {
    EXPECT_EQ(portNumberFromText("COM1"), 1);
    EXPECT_EQ(portNumberFromText("COM3"), 3);
    // One digit is read, so "COM12" counts as port 1, and a missing or non-digit fourth character
    // gives 0.
    EXPECT_EQ(portNumberFromText("COM12"), 1);
    EXPECT_EQ(portNumberFromText("COM"), 0);
    EXPECT_EQ(portNumberFromText(""), 0);
    EXPECT_EQ(portNumberFromText("COMX"), 0);
}

TEST(LineSettingsText, readsLeadingNumbersAndWritesThemShortest) {
    EXPECT_EQ(lineSettingsText("9600", "None", "8", "1"), "9600,N,8,1");
    EXPECT_EQ(lineSettingsText("4800 baud", "Even", "7.0", "1.5"), "4800,E,7,1.5");
    // Text without a leading number becomes 0, and an empty parity leaves its field empty between
    // the commas.
    EXPECT_EQ(lineSettingsText("fast", "", "x", "2"), "0,,0,2");
    // A comma is no decimal point for the leading-number parse.
    EXPECT_EQ(lineSettingsText("19200", "Space", "8", "1,5"), "19200,S,8,1");
}

TEST(FlowControlFromText, mapsTheFourTextsExactly) {
    EXPECT_EQ(flowControlFromText("None"), SerialFlowControl::None);
    EXPECT_EQ(flowControlFromText("Xon / Xoff"), SerialFlowControl::XonXoff);
    EXPECT_EQ(flowControlFromText("RTS"), SerialFlowControl::RtsCts);
    EXPECT_EQ(flowControlFromText("RTS Xon / Xoff"), SerialFlowControl::RtsCtsAndXonXoff);
    EXPECT_EQ(flowControlFromText("rts"), std::nullopt);
    EXPECT_EQ(flowControlFromText("None "), std::nullopt);
}

}  // namespace
}  // namespace tavmeli
