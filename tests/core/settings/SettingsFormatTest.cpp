/*
 * Pins the text form of the settings from both sides. formatSettings turns two column ends and
 * four grid offsets into twelve lines, and readSettings turns text back into an ordered list of
 * assignments, with a flag that tells whether the reading met a failure. Both are held to
 * kExample, so a change of the format has to be made there as well as in the writer and the
 * reader. The other tests give the reader text the writer does not produce, such as fractions,
 * repeated keys, values out of range and other line ends.
 */
#include "settings/SettingsFormat.h"

#include <gtest/gtest.h>

namespace tavmeli {
namespace {

using Assignments = std::vector<SettingAssignment>;

// The offsets stand in the order left, right, top, bottom, the same order in which formatSettings
// takes them: {120, 0, 45, 30}.
const std::string kExample =
    "\"[ TextCol_1 ]\"\r\n40\r\n\"[ TextCol_2 ]\"\r\n60\r\n"
    "\"[ PLOTGRIDleft ]\"\r\n120\r\n\"[ PLOTGRIDright ]\"\r\n0\r\n"
    "\"[ PLOTGRIDtop ]\"\r\n45\r\n\"[ PLOTGRIDbottom ]\"\r\n30\r\n";

TEST(SettingsFile, WritesTheTwelveLinesExactly) {
    EXPECT_EQ(formatSettings({40, 60}, {120, 0, 45, 30}), kExample);
    // The extremes: 0 and 80 are the outermost column ends the reader accepts, 32767 and -32768
    // the limits of a 16-bit offset.
    EXPECT_EQ(formatSettings({0, 80}, {-5, 32767, -32768, 1}),
              "\"[ TextCol_1 ]\"\r\n0\r\n\"[ TextCol_2 ]\"\r\n80\r\n"
              "\"[ PLOTGRIDleft ]\"\r\n-5\r\n\"[ PLOTGRIDright ]\"\r\n32767\r\n"
              "\"[ PLOTGRIDtop ]\"\r\n-32768\r\n\"[ PLOTGRIDbottom ]\"\r\n1\r\n");
}

TEST(SettingsFile, ReadsWhatItWrote) {
    const SettingsReading reading = readSettings(kExample);
    EXPECT_TRUE(reading.complete);
    EXPECT_EQ(reading.assignments, (Assignments{{SettingKey::ColumnEnd1, 40},
                                                {SettingKey::ColumnEnd2, 60},
                                                {SettingKey::GridLeft, 120},
                                                {SettingKey::GridRight, 0},
                                                {SettingKey::GridTop, 45},
                                                {SettingKey::GridBottom, 30}}));
}

TEST(SettingsFile, ValuesAreLeadingNumbersRoundedHalvesToEven) {
    // Text without a leading number counts as 0 and is no failure. A half goes to the even
    // neighbour, so 12.5 gives 12 but 13.5 gives 14.
    const struct {
        const char* line;
        std::int16_t value;
    } cases[] = {{"12.7", 13}, {"12.5", 12}, {"13.5", 14}, {"abc", 0},  {"", 0},
                 {"-2.5", -2}, {"7xyz", 7},  {" 9 ", 9},   {"1e1", 10}, {"32767", 32767}};
    for (const auto& c : cases) {
        const SettingsReading reading =
            readSettings(std::string("\"[ PLOTGRIDtop ]\"\r\n") + c.line + "\r\n");
        ASSERT_TRUE(reading.complete) << c.line;
        EXPECT_EQ(reading.assignments, (Assignments{{SettingKey::GridTop, c.value}})) << c.line;
    }
}

TEST(SettingsFile, KeysInAnyOrderLaterDuplicatesAndUnknownItemsSkipped) {
    // "junk" and the empty line after 3 are passed over. Both bottom offsets are kept in file
    // order, so applying the list from front to back ends with 4.
    const SettingsReading reading = readSettings(
        "junk\r\n\"[ PLOTGRIDbottom ]\"\r\n3\r\n\r\n\"[ TextCol_2 ]\"\r\n70\r\n"
        "\"[ PLOTGRIDbottom ]\"\r\n4\n");
    EXPECT_TRUE(reading.complete);
    EXPECT_EQ(reading.assignments, (Assignments{{SettingKey::GridBottom, 3},
                                                {SettingKey::ColumnEnd2, 70},
                                                {SettingKey::GridBottom, 4}}));
}

TEST(SettingsFile, FailuresStopTheReadingKeepingWhatCameBefore) {
    // Each bad value lies one step outside its range: 81, -1 and 32768. The failing key adds no
    // assignment, and the top offset of 7 after the 81 is not read either.
    const struct {
        const char* name;
        std::string content;
        Assignments before;
    } cases[] = {
        {"column beyond 80",
         "\"[ PLOTGRIDleft ]\"\r\n5\r\n\"[ TextCol_1 ]\"\r\n81\r\n\"[ PLOTGRIDtop ]\"\r\n7\r\n",
         {{SettingKey::GridLeft, 5}}},
        {"negative column", "\"[ TextCol_2 ]\"\r\n-1\r\n", {}},
        {"offset beyond 16 bits",
         "\"[ TextCol_1 ]\"\r\n10\r\n\"[ PLOTGRIDright ]\"\r\n32768\r\n",
         {{SettingKey::ColumnEnd1, 10}}},
        {"key without value",
         "\"[ TextCol_1 ]\"\r\n10\r\n\"[ PLOTGRIDtop ]\"\r\n",
         {{SettingKey::ColumnEnd1, 10}}},
    };
    for (const auto& c : cases) {
        const SettingsReading reading = readSettings(c.content);
        EXPECT_FALSE(reading.complete) << c.name;
        EXPECT_EQ(reading.assignments, c.before) << c.name;
    }
}

TEST(SettingsFile, ColumnsOnlyReadingIgnoresTheOffsets) {
    // 99999 does not fit 16 bits and would fail a full reading; here it is skipped unjudged. The
    // column end is still rounded, 12.5 to 12.
    const SettingsReading reading =
        readSettings("\"[ PLOTGRIDleft ]\"\r\n99999\r\n\"[ TextCol_2 ]\"\r\n12.5\r\n",
                     SettingsKeys::ColumnsOnly);
    EXPECT_TRUE(reading.complete);
    EXPECT_EQ(reading.assignments, (Assignments{{SettingKey::ColumnEnd2, 12}}));
}

TEST(SettingsFile, EmptyFileIsCompleteWithNothingRead) {
    const SettingsReading reading = readSettings("");
    // Complete means that nothing failed, not that all six keys were present.
    EXPECT_TRUE(reading.complete);
    EXPECT_TRUE(reading.assignments.empty());
}

// The file as other editors may save it: each line end, and a UTF-8 byte order mark, reads the same
// six values as the file the program writes.
TEST(SettingsFile, ReadsEveryLineEndAndAByteOrderMark) {
    const auto withLineEnd = [](const std::string& end) {
        std::string text = kExample;
        std::string out;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text.compare(at, 2, "\r\n") == 0) {
                out += end;
                // Steps over the LF of the pair; the loop's own increment steps over the CR.
                ++at;
            } else {
                out += text[at];
            }
        }
        return out;
    };
    // The mark has to be dropped before the first line is compared, or that line would not match
    // its key. Cutting two characters removes the last CR LF, so the final 30 is ended by the end
    // of the text.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"CR LF", kExample},
        {"LF", withLineEnd("\n")},
        {"CR alone", withLineEnd("\r")},
        {"byte order mark, CR LF", "\xEF\xBB\xBF" + kExample},
        {"byte order mark, CR alone", "\xEF\xBB\xBF" + withLineEnd("\r")},
        {"no final line end", kExample.substr(0, kExample.size() - 2)},
    };
    const Assignments expected = {{SettingKey::ColumnEnd1, 40}, {SettingKey::ColumnEnd2, 60},
                                  {SettingKey::GridLeft, 120},  {SettingKey::GridRight, 0},
                                  {SettingKey::GridTop, 45},    {SettingKey::GridBottom, 30}};
    for (const auto& c : cases) {
        const SettingsReading reading = readSettings(c.content);
        EXPECT_TRUE(reading.complete) << c.name;
        EXPECT_EQ(reading.assignments, expected) << c.name;
    }
}

}  // namespace
}  // namespace tavmeli
