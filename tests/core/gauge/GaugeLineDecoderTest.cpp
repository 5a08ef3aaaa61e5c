/*
 * Checks that a line of gauge text is decoded into a kind, a value, the texts as sent, and an
 * optional time and status, or is turned down with a particular reason. The tests are mostly
 * tables: each case goes through decodeGaugeLine, and the loop compares the fields of the result.
 * The sentence helper adds a computed checksum, so a case about a bad field is not stopped earlier
 * by a bad sum. A few sums are written out as literals to check the helper's arithmetic
 * independently. The last test covers reading and writing plain decimal numbers.
 */
#include "gauge/GaugeLineDecoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gauge/DotNumber.h"
#include "gauge/GaugeLineSplitter.h"

namespace tavmeli {
namespace {

// "$body*hh" with the XOR of the body's characters, in upper- or lower-case hex.
std::string sentence(const std::string& body, bool lowerCase = false) {
    // Starting from zero leaves the first character unchanged by the first XOR. The cast to
    // unsigned char stops a byte of 0x80 or above from being sign-extended, so the sum stays
    // within 0x00 to 0xFF.
    unsigned sum = 0;
    for (const char c : body) {
        sum ^= static_cast<unsigned char>(c);
    }
    // Room for two hex digits and the terminating null. The sum fits one byte, so snprintf never
    // has to cut it, and 02 in the format keeps the leading zero: a sum of 4 is written 04.
    char hex[3];
    std::snprintf(hex, sizeof hex, lowerCase ? "%02x" : "%02X", sum);
    return "$" + body + "*" + hex;
}

// One accepted line with the result expected from it. The value stays in the unit that was sent,
// so 10.341 ft is expected as 10.341 and not converted to metres.
struct ReadingCase {
    std::string line;
    GaugeLineKind kind;
    double value;
    // The digits exactly as received, so "3.900" keeps the zeros that the double 3.9 cannot show.
    std::string valueText;
    std::string unitText;
    // Empty for the short form and for a plain number, which carry no date or time.
    std::optional<GaugeTime> time;
    // Set only by sentences, from their last field; an empty optional means the line had no such
    // field.
    std::optional<std::string> status;
};

// The fields run year, month, day, hour, minute, second, while the lines write the day first: both
// 22/12/2026 and 22122026 must come out as this value.
constexpr GaugeTime kMorning{2026, 12, 22, 7, 30, 0};

TEST(GaugeLineDecoder, EveryFormGivesItsReadingUnitTimeAndStatus) {
    using K = GaugeLineKind;
    // Where a line holds both a pressure and a depth, the depth is the reading. A P(dBar) line
    // without a depth reports the pressure in dBar, whereas a sentence with an empty depth field
    // gives PressureOnly with empty value and unit texts. In sentences the field after the
    // pressure selects the depth unit: 1 gives m and 2 gives ft.
    const std::vector<ReadingCase> cases{
        // Long form, blanks or tabs between the fields.
        {"ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152",
         K::Depth,
         3.152,
         "3.152",
         "m",
         kMorning,
         {}},
        {"ID:01\tTIME:22/12/2026\t07:30:00\tP(dBar)=\t3.487\tD(m)=\t3.152",
         K::Depth,
         3.152,
         "3.152",
         "m",
         kMorning,
         {}},
        {"ID:A7  TIME:22/12/2026  07:30:00  P(dBar)=3.487  D(m)=3.152  ",
         K::Depth,
         3.152,
         "3.152",
         "m",
         kMorning,
         {}},
        {"ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(ft)= 10.341",
         K::Depth,
         10.341,
         "10.341",
         "ft",
         kMorning,
         {}},
        {"ID:01 TIME:29/02/2024 23:59:59 P(dBar)= 3.487",
         K::PressureOnly,
         3.487,
         "3.487",
         "dBar",
         GaugeTime{2024, 2, 29, 23, 59, 59},
         {}},
        // Short form.
        {"P(dBar)= 4.001\tD(m)= 3.900", K::Depth, 3.9, "3.900", "m", {}, {}},
        {"P(dBar)= 4.001   D(m)= 3.900", K::Depth, 3.9, "3.900", "m", {}, {}},
        {"P(dBar)= 4.001 D(ft)= -0.5", K::Depth, -0.5, "-0.5", "ft", {}, {}},
        {"P(dBar)= 3.487", K::PressureOnly, 3.487, "3.487", "dBar", {}, {}},
        // Sentences.
        {sentence("PVTM0,01,22122026,073000,3.152,0.004,1,12.6,0000"), K::Depth, 3.152, "3.152",
         "m", kMorning, "0000"},
        {sentence("PVTM0,01,22122026,073000,10.341,0.010,2,12.6,0000"), K::Depth, 10.341, "10.341",
         "ft", kMorning, "0000"},
        {sentence("PVTM0,07,29022024,235959,-0.250,0.002,1,11.9,00A1"), K::Depth, -0.25, "-0.250",
         "m", GaugeTime{2024, 2, 29, 23, 59, 59}, "00A1"},
        {sentence("PVTM0,01,22122026,073000,,0.000,0,12.6,0004"), K::PressureOnly, 0.0, "", "",
         kMorning, "0004"},
        // One plain number: metres.
        {"3.152", K::Depth, 3.152, "3.152", "m", {}, {}},
        {"  -12 ", K::Depth, -12.0, "-12", "m", {}, {}},
        {".5", K::Depth, 0.5, ".5", "m", {}, {}},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.line);
        const GaugeLine line = decodeGaugeLine(c.line);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.rejection, GaugeRejection::None);
        EXPECT_DOUBLE_EQ(line.value, c.value);
        EXPECT_EQ(line.valueText, c.valueText);
        EXPECT_EQ(line.unitText, c.unitText);
        // Only ft gives Feet. Pressure-only lines, whose unit text is dBar or empty, are expected
        // to carry Metres, so this field must be read together with the kind.
        EXPECT_EQ(line.unit, c.unitText == "ft" ? GaugeDepthUnit::Feet : GaugeDepthUnit::Metres);
        EXPECT_EQ(line.time, c.time);
        EXPECT_EQ(line.status, c.status);
    }
}

TEST(GaugeLineDecoder, SentenceChecksumIsTheXorBetweenDollarAndStar) {
    // The sums here are literals and not built by the sentence helper, because a mistake shared by
    // helper and decoder would otherwise go unnoticed.
    const std::string body = "PVTM0,01,22122026,073000,3.152,0.004,1,12.6,0000";
    // Worked out by hand once: the XOR of the body is 0x04.
    EXPECT_EQ(decodeGaugeLine("$" + body + "*04").kind, GaugeLineKind::Depth);
    const std::string feet = "PVTM0,01,22122026,073000,10.341,0.010,2,12.6,0000";
    EXPECT_EQ(decodeGaugeLine("$" + feet + "*30").kind, GaugeLineKind::Depth);

    struct Case {
        std::string line;
        GaugeLineKind kind;
        GaugeRejection rejection;
    };
    using K = GaugeLineKind;
    using R = GaugeRejection;
    // Its sum has a letter digit, which lets the cases below try both upper- and lower-case hex.
    const std::string dz = "PVTM0,07,29022024,235959,-0.250,0.002,1,11.9,00A1";  // sum 0x5A
    // A sum counts as wrong only when exactly two hex digits follow the star and they disagree; no
    // star, too few or too many characters, or a non-hex digit all count as missing. In the last
    // case 0 becomes 1 in the depth, which flips the lowest bit of the sum from 0x5A to 0x5B, so
    // the 5A sent no longer matches.
    const std::vector<Case> cases{
        {"$" + dz + "*5A", K::Depth, R::None},
        {"$" + dz + "*5a", K::Depth, R::None},  // lower-case hex
        {sentence(dz, true), K::Depth, R::None},
        {"$" + dz + "*5B", K::Rejected, R::ChecksumWrong},
        {"$" + dz + "*A5", K::Rejected, R::ChecksumWrong},
        {"$" + dz, K::Rejected, R::ChecksumMissing},
        {"$" + dz + "*", K::Rejected, R::ChecksumMissing},
        {"$" + dz + "*5", K::Rejected, R::ChecksumMissing},
        {"$" + dz + "*5AX", K::Rejected, R::ChecksumMissing},
        {"$" + dz + "*G5", K::Rejected, R::ChecksumMissing},
        // One changed character inside the body changes the sum.
        {"$PVTM0,07,29022024,235959,-0.251,0.002,1,11.9,00A1*5A", K::Rejected, R::ChecksumWrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const GaugeLine line = decodeGaugeLine(c.line);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.rejection, c.rejection);
    }
}

TEST(GaugeLineDecoder, OtherSensorSentencesArePassedOverOnlyWithARightChecksum) {
    EXPECT_EQ(decodeGaugeLine(sentence("PVTM1,01,22122026,073000,1013.2,21.5")).kind,
              GaugeLineKind::PassedOver);
    EXPECT_EQ(decodeGaugeLine(sentence("PVTM2,01,22122026,073000,14.25", true)).kind,
              GaugeLineKind::PassedOver);
    // The checksum is judged before the line is passed over: this body sums to 0x05, so 00 makes
    // it a rejected line even though its readings are not used.
    EXPECT_EQ(decodeGaugeLine("$PVTM1,01,22122026,073000,1013.2,21.5*00").rejection,
              GaugeRejection::ChecksumWrong);
    EXPECT_EQ(decodeGaugeLine("$PVTM2,01,22122026,073000,14.25").rejection,
              GaugeRejection::ChecksumMissing);
    // A right checksum is not enough by itself; a sentence name outside the known ones is still
    // rejected.
    EXPECT_EQ(decodeGaugeLine(sentence("PVTM3,01,22122026,073000,14.25")).rejection,
              GaugeRejection::UnknownForm);
    EXPECT_EQ(decodeGaugeLine(sentence("GPGGA,1,2,3")).rejection, GaugeRejection::UnknownForm);
}

TEST(GaugeLineDecoder, RejectsWhatIsNoneOfTheForms) {
    using R = GaugeRejection;
    // 330 digits: beyond the largest double.
    const std::string kHuge = std::string(330, '9');
    // A line that starts like a known form but has a faulty part gives BadField, while one that
    // matches no form gives UnknownForm: "3,152" alone is unknown, but after D(m)= it is a bad
    // field. Dates are checked against the calendar, so 29/02/2026 and 31 April fail. Byte faults
    // outrank the form, as the escape sequence shows. The strings with control bytes pass their
    // length, since a null would otherwise end them, and the split literal keeps \0 from absorbing
    // the digits after it as an octal escape.
    const std::vector<std::pair<std::string, GaugeRejection>> cases{
        {"hello", R::UnknownForm},
        {"3,152", R::UnknownForm},  // numbers always use "."
        {"3.152 m", R::UnknownForm},
        {"1e3", R::UnknownForm},
        {"inf", R::UnknownForm},
        {"-", R::UnknownForm},
        {"d(m)= 3.152", R::UnknownForm},
        {"ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3,152", R::BadField},
        {"ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)=", R::BadField},
        {"ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152 extra", R::BadField},
        {"ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(cm)= 3.152", R::BadField},
        {"ID:01 TIME:32/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152", R::BadField},
        {"ID:01 TIME:29/02/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152", R::BadField},
        {"ID:01 TIME:22/12/2026 24:00:00 P(dBar)= 3.487 D(m)= 3.152", R::BadField},
        {"ID:01 TIME:22/12/26 07:30:00 P(dBar)= 3.487 D(m)= 3.152", R::BadField},
        {"ID: TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152", R::BadField},
        {"ID:01 P(dBar)= 3.487 D(m)= 3.152", R::BadField},
        {"P(dBar)= x D(m)= 3.152", R::BadField},
        {"P(dBar)=3.487D(m)=3.152", R::BadField},
        {sentence("PVTM0,01,31042026,073000,3.152,0.004,1,12.6,0000"), R::BadField},
        {sentence("PVTM0,01,22122026,073000,3.152,0.004,3,12.6,0000"), R::BadField},
        {sentence("PVTM0,01,22122026,073000,3.152,0.004,1,12.6,00G0"), R::BadField},
        {sentence("PVTM0,01,22122026,073000,3.152,0.004,1,12.6,000"), R::BadField},
        {sentence("PVTM0,01,22122026,073000,3.152,0.004,1,12.6"), R::BadField},
        {sentence("PVTM0,01,22122026,073000,abc,0.004,1,12.6,0000"), R::BadField},
        {sentence("PVTM0,01,22122026,073000,3.152,0.004,1,12.6,0000,9"), R::BadField},
        {sentence("PVTM0,01,22122026,0730,3.152,0.004,1,12.6,0000"), R::BadField},
        {sentence("PVTM0,,22122026,073000,3.152,0.004,1,12.6,0000"), R::BadField},
        // Bytes that no form holds.
        {std::string("3.152\x01", 6), R::ControlCharacter},
        {std::string("3.1\0"
                     "52",
                     6),
         R::ControlCharacter},
        {"P(dBar)= 3.487\x7F", R::ControlCharacter},
        {"\x1B[2J", R::ControlCharacter},
        {"3.152 \xFF", R::InvalidUtf8},
        {"\xC3", R::InvalidUtf8},                  // cut short
        {"\xC0\xAF", R::InvalidUtf8},              // overlong
        {"\xED\xA0\x80", R::InvalidUtf8},          // a surrogate
        {"\xF4\x90\x80\x80", R::InvalidUtf8},      // above U+10FFFF
        {"D(m)= 3.152 \xC3\xA9", R::UnknownForm},  // valid UTF-8, but no form
        // C1 control characters (U+0080 to U+009F) are valid UTF-8, but control characters.
        {"ID:01\xC2\x85 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152", R::ControlCharacter},
        {"ID:\xC2\x80 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152", R::ControlCharacter},
        {"3.152 \xC2\x9F", R::ControlCharacter},
        {"ID:01\x85 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152", R::InvalidUtf8},
        {"ID:01\x9F TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152", R::InvalidUtf8},
        // A pressure too large for a number, alone or beside a depth.
        {"ID:01 TIME:22/12/2026 07:30:00 P(dBar)= " + kHuge, R::BadField},
        {"ID:01 TIME:22/12/2026 07:30:00 P(dBar)= " + kHuge + " D(m)= 1", R::BadField},
        {"P(dBar)= " + kHuge + "\tD(ft)= 1", R::BadField},
        {sentence("PVTM0,01,22122026,073000,3.152," + kHuge + ",1,12.6,0000"), R::BadField},
        {sentence("PVTM0,01,22122026,073000,3.152,0.004,1," + kHuge + ",0000"), R::BadField},
        {sentence("PVTM0,01,22122026,073000," + kHuge + ",0.004,1,12.6,0000"), R::BadField},
        {std::string(kGaugeLineLimit + 1, '1'), R::TooLong},
    };
    for (const auto& [text, rejection] : cases) {
        SCOPED_TRACE(text);
        const GaugeLine line = decodeGaugeLine(text);
        EXPECT_EQ(line.kind, GaugeLineKind::Rejected);
        EXPECT_EQ(line.rejection, rejection);
    }
    // A line of exactly the limit is taken.
    EXPECT_EQ(decodeGaugeLine("3.152" + std::string(kGaugeLineLimit - 5, ' ')).kind,
              GaugeLineKind::Depth);
    // The number takes 5 characters, so these blanks make the line one longer than the limit.
    // Trailing blanks count towards the length even though they add nothing to the reading.
    EXPECT_EQ(decodeGaugeLine("3.152" + std::string(kGaugeLineLimit - 4, ' ')).rejection,
              GaugeRejection::TooLong);
}

TEST(GaugeLineDecoder, TakesTheCharactersNextToTheControlOnes) {
    // U+00A0, the first character after the C1 controls, in the id; the largest pressure that
    // reads beside a depth.
    const GaugeLine id =
        decodeGaugeLine("ID:\xC2\xA0 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152");
    EXPECT_EQ(id.kind, GaugeLineKind::Depth);
    // 308 nines is just under 1e308, which fits below the largest double of about 1.798e308; one
    // more nine would overflow.
    const GaugeLine large = decodeGaugeLine("P(dBar)= " + std::string(308, '9') + " D(m)= 1");
    EXPECT_EQ(large.kind, GaugeLineKind::Depth);
    // The value is the depth, not the huge pressure beside it, which only has to be readable.
    EXPECT_EQ(large.value, 1.0);
}

TEST(GaugeLineDecoder, BlankLinesAreNoLines) {
    // A blank line is neither a reading nor a rejection, so callers can tell it from a faulty line
    // by its kind.
    for (const std::string text : {"", " ", "\t \t"}) {
        EXPECT_EQ(decodeGaugeLine(text).kind, GaugeLineKind::Blank);
        EXPECT_EQ(decodeGaugeLine(text).rejection, GaugeRejection::None);
    }
}

TEST(DotNumber, ReadsExactlyAsTheStandardLibraryDoes) {
    // These include numbers whose digits exceed what a double holds. 9007199254740993 is 2^53 + 1,
    // halfway between two doubles, and must round to the even one, 9007199254740992.
    const std::vector<std::string> texts{"0",
                                         "3.152",
                                         "-0.5",
                                         "+2",
                                         ".5",
                                         "12.",
                                         "0.1",
                                         "0.3048",
                                         "10.341",
                                         "-0.25",
                                         "1.000",
                                         "123456789012345",
                                         "1234567890123456",
                                         "0.000000000000001",
                                         "9007199254740993",
                                         "3.14159265358979323846",
                                         "-0"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::optional<double> value = readDotNumber(text);
        ASSERT_TRUE(value.has_value());
        // Compared exactly, not within a tolerance, so an error in the last bit fails the test.
        EXPECT_EQ(*value, std::strtod(text.c_str(), nullptr));
    }
    // strtod would accept several of these in whole or in part, such as " 1", "1e5", "nan" and the
    // 1 of "1,5". The reader must refuse any text that is not entirely an optional sign, digits
    // and at most one dot.
    for (const std::string text : {"", ".", "-", "+", "1.2.3", "1,5", " 1", "1 ", "1e5", "0x10",
                                   "nan", "inf", "--1", "1-"}) {
        EXPECT_FALSE(readDotNumber(text).has_value()) << text;
    }
    EXPECT_EQ(formatDotNumber(12.5), "12.5");
    // Negative zero is written without its sign.
    EXPECT_EQ(formatDotNumber(-0.0), "0");
    // Large values are written out in full, never with an exponent.
    EXPECT_EQ(formatDotNumber(1e6), "1000000");
}

}  // namespace
}  // namespace tavmeli
