/*
 * Checks the way from text to number and back. One reader takes whatever number a text starts
 * with, while the locale readers demand that the whole text be a number; the formatters then write
 * fixed, one-decimal and shortest forms. Tables cover the edge cases, and two random tests compare
 * against a reference: a rounding done digit by digit on text, and std::from_chars. Their seeds
 * are fixed, so a failing value turns up again on the next run.
 */
#include "numbers/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace tavmeli {
namespace {

struct LeadingCase {
    const char* text;
    double expected;
};

TEST(LeadingNumber, readsUpToTheFirstCharacterThatCannotContinueTheNumber) {
    // A text with no number at its start gives 0, so the result cannot tell "abc" from a real
    // zero. Leading spaces and tabs are skipped. An exponent counts only when digits follow it:
    // "1e" is 1, but "2E-2z" is 0.02. A "," ends the number whatever the user's format.
    const LeadingCase cases[] = {
        {"12.7", 12.7},  {"12abc", 12},   {"", 0},     {"abc", 0},      {"  42", 42},
        {"-3.5x", -3.5}, {"+7", 7},       {".5", 0.5}, {"-.25", -0.25}, {"1e3", 1000},
        {"1e", 1},       {"2E-2z", 0.02}, {"1,5", 1},  {"3.2.1", 3.2},  {"-", 0},
        {"0012", 12},    {"7.", 7},       {"\t9", 9},  {"1 2", 1},      {"\"40\"", 0},
    };
    for (const LeadingCase& c : cases) {
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

struct LocaleCase {
    const char* text;
    std::optional<double> point;  // with "." decimal, "," grouping
    std::optional<double> comma;  // with "," decimal, "." grouping
};

TEST(LocaleConversion, wholeTextMustBeANumberInTheUsersFormat) {
    // "1,234" is accepted in both formats with different values, 1234 and 1.234, so a reader must
    // be given the right format. Outer spaces are allowed, but spaces alone are no number.
    const LocaleCase cases[] = {
        {"12.5", 12.5, std::nullopt},
        {"12,5", std::nullopt, 12.5},
        {"1,234,567.89", 1234567.89, std::nullopt},
        {"1.234.567,89", std::nullopt, 1234567.89},
        {"1,234", 1234, 1.234},
        {" 25 ", 25, 25},
        {"-0.5", -0.5, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"1,2", std::nullopt, 1.2},
        {"1e3", 1000, 1000},
        {".5", 0.5, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(toDoubleLocale(c.text, NumberSeparators::point()), c.point)
            << '"' << c.text << '"';
        EXPECT_EQ(toDoubleLocale(c.text, NumberSeparators::comma()), c.comma)
            << '"' << c.text << '"';
    }
}

TEST(LocaleConversion, singlePrecisionRoundsAndRejectsOutOfRange) {
    // Floats of this size lie 2 apart, so the .3 is lost and the result is exactly 20000000.
    EXPECT_EQ(toSingleLocale("20000000.3", NumberSeparators::point()), 20000000.0f);
    EXPECT_EQ(toSingleLocale("100,2", NumberSeparators::comma()), 100.2f);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the range must be checked
    // for the narrower type.
    EXPECT_EQ(toSingleLocale("1e39", NumberSeparators::point()), std::nullopt);
    EXPECT_EQ(toSingleLocale("x", NumberSeparators::point()), std::nullopt);
}

TEST(Rounding, halvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {
        {12.5, 12}, {13.5, 14},     {12.7, 13},     {-2.5, -2},  {-3.5, -4}, {0.5, 0},
        {1.5, 2},   {1457.5, 1458}, {2757.5, 2758}, {12.49, 12}, {-0.4, -0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(roundHalfEven(value), expected) << value;
    }
}

TEST(Rounding, int16ConversionFailsOutsideTheRange) {
    EXPECT_EQ(toInt16Rounded(32767.4), 32767);
    EXPECT_EQ(toInt16Rounded(-32768.5), -32768);
    EXPECT_EQ(toInt16Rounded(32767.5), std::nullopt);
    EXPECT_EQ(toInt16Rounded(-32769), std::nullopt);
    EXPECT_EQ(toInt16Rounded(NAN), std::nullopt);
}

struct FormatCase {
    double value;
    std::string fixed3;
    // This form drops a zero before the decimal sign: 0.4 is ".4", -0.05 is "-.1" and zero is
    // ".0".
    std::string hashPoint0;
    std::string shortest;
};

TEST(Formats, fixedThreeHashPointZeroAndShortest) {
    // Halves go away from zero here, so -1.25 gives "-1.3", unlike roundHalfEven. A result that
    // shows only zeros loses its minus sign, as -0.0001 does in the fixed form, yet the shortest
    // form keeps it. The literal 9007199254740993 is 2^53 + 1, which no double holds; it is
    // already 9007199254740992 before any formatting.
    const FormatCase cases[] = {
        {200, "200.000", "200.0", "200"},
        {0, "0.000", ".0", "0"},
        {0.4, "0.400", ".4", "0.4"},
        {0.04, "0.040", ".0", "0.04"},
        {0.05, "0.050", ".1", "0.05"},
        {23.4567, "23.457", "23.5", "23.4567"},
        {2.0005, "2.001", "2.0", "2.0005"},
        {100.24, "100.240", "100.2", "100.24"},
        {300.74, "300.740", "300.7", "300.74"},
        {-1.25, "-1.250", "-1.3", "-1.25"},
        {-0.0001, "0.000", ".0", "-0.0001"},
        {9.9996, "10.000", "10.0", "9.9996"},
        {5640, "5640.000", "5640.0", "5640"},
        {1e20, "100000000000000000000.000", "100000000000000000000.0", "100000000000000000000"},
        {1.5e-7, "0.000", ".0", "0.00000015"},
        // Halves of the last place shown round away from zero, as the shortest form reads.
        {1.0005, "1.001", "1.0", "1.0005"},
        {0.0005, "0.001", ".0", "0.0005"},
        {-0.0005, "-0.001", ".0", "-0.0005"},
        {-2.0005, "-2.001", "-2.0", "-2.0005"},
        {0.9995, "1.000", "1.0", "0.9995"},
        {999.9995, "1000.000", "1000.0", "999.9995"},
        {0.95, "0.950", "1.0", "0.95"},
        {-0.05, "-0.050", "-.1", "-0.05"},
        {0.00049999, "0.000", ".0", "0.00049999"},
        {-0.0, "0.000", ".0", "0"},
        {5e-324, "0.000", ".0", "0." + std::string(323, '0') + "5"},
        {123456789012.3456, "123456789012.346", "123456789012.3", "123456789012.3456"},
        {9007199254740993.0, "9007199254740992.000", "9007199254740992.0", "9007199254740992"},
        {-1.7976931348623157e308, "-17976931348623157" + std::string(292, '0') + ".000",
         "-17976931348623157" + std::string(292, '0') + ".0",
         "-17976931348623157" + std::string(292, '0')},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatFixed3(c.value, NumberSeparators::point()), c.fixed3) << c.value;
        EXPECT_EQ(formatOneDecimal(c.value, NumberSeparators::point()), c.hashPoint0) << c.value;
        EXPECT_EQ(formatShortest(c.value, NumberSeparators::point()), c.shortest) << c.value;
    }
}

// "0.000" worked out on the text of the value's shortest fixed form: three decimals, a half of the
// last place shown rounding away from zero, no minus sign on a zero.
std::string fixed3OnTheShortestText(double value) {
    // The largest double needs 309 digits and 5e-324 needs 326 characters, so 400 leave room for a
    // sign as well.
    char text[400];
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    std::string digits(text, end.ptr);
    // The sign is taken off first, so rounding the remaining digits up means rounding away from
    // zero.
    const bool negative = digits.front() == '-';
    if (negative) {
        digits.erase(0, 1);
    }
    // With a point and four zeros added, a fourth decimal exists for any finite value: "200"
    // becomes "200.0000".
    if (digits.find('.') == std::string::npos) {
        digits += '.';
    }
    digits += "0000";
    const std::size_t point = digits.find('.');
    // The fourth decimal alone decides, since any digits after it cannot turn a 4 into a half. For
    // "2.0005" it is 5, so the result is 2.001.
    const bool up = digits[point + 4] >= '5';
    digits.resize(point + 4);
    // Carries the one leftwards, past the point: each 9 turns to 0 and passes it on, and the first
    // other digit takes it and ends the loop. If the first digit was a 9 too, a new 1 goes in
    // front, so 999.9995 is cut to "999.999", becomes "000.000" and then "1000.000".
    for (int i = static_cast<int>(digits.size()) - 1; up && i >= 0; --i) {
        char& d = digits[static_cast<std::size_t>(i)];
        if (d == '.') {
            continue;
        }
        if (d != '9') {
            ++d;
            break;
        }
        d = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        }
    }
    // The sign is decided after rounding: -0.0005 has become 0.001 and gets its minus back, while
    // -0.0001 has become 0.000 and does not.
    if (negative && digits.find_first_not_of("0.") != std::string::npos) {
        digits.insert(digits.begin(), '-');
    }
    return digits;
}

// Values of every size from a millionth to a quadrillion, and halves of the last place shown.
TEST(Formats, fixedThreeRoundsTheShortestFormOfEveryValue) {
    std::uint64_t seed = 2024;
    const auto nextRandom = [&seed] {
        // Unsigned arithmetic wraps, which the generator relies on. The shift leaves 53 bits, as
        // many as a double holds exactly, so the division by 2^53 below gives a unit from 0 up to
        // but not including 1.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 11;
    };
    for (int i = 0; i < 100000; ++i) {
        const double unit = static_cast<double>(nextRandom()) / static_cast<double>(1ULL << 53);
        // The remainder is 0 to 21, so the exponent runs from -6 to 15.
        const double scale = std::pow(10.0, static_cast<int>(nextRandom() % 22) - 6);
        // Odd rounds aim at a half of the third decimal: 1234 gives 1.234 + 0.0005 = 1.2345.
        // Random scaling would hardly ever land on one.
        double value = i % 2 == 0 ? unit * scale
                                  : static_cast<double>(nextRandom() % 100000000) / 1000.0 + 0.0005;
        // Every third value turns negative; as 3 is odd, this reaches both kinds of value.
        if (i % 3 == 0) {
            value = -value;
        }
        ASSERT_EQ(formatFixed3(value, NumberSeparators::point()), fixed3OnTheShortestText(value))
            << value;
    }
}

TEST(Formats, useTheUsersDecimalSeparator) {
    EXPECT_EQ(formatFixed3(12.3456, NumberSeparators::comma()), "12,346");
    EXPECT_EQ(formatOneDecimal(100.24, NumberSeparators::comma()), "100,2");
    EXPECT_EQ(formatShortest(12.5, NumberSeparators::comma()), "12,5");
    EXPECT_EQ(formatShortest(15, NumberSeparators::comma()), "15");
}

TEST(Formats, formattedTextReadsBackInTheSameFormat) {
    for (const NumberSeparators& format : {NumberSeparators::point(), NumberSeparators::comma()}) {
        // These values have at most one decimal, so formatOneDecimal loses nothing; 0.04 would
        // come back as 0. Reading back also needs the strict reader to accept ".4" and ",4"
        // without a leading zero.
        for (double value : {0.0, 0.4, 100.2, 350.7, -12.5, 20000000.0}) {
            EXPECT_EQ(toDoubleLocale(formatOneDecimal(value, format), format), value);
            EXPECT_EQ(toDoubleLocale(formatShortest(value, format), format), value);
        }
    }
}

}  // namespace
}  // namespace tavmeli

namespace tavmeli {
namespace {

// Plain texts of up to 16 digits around the decimal sign read as the correctly rounded double,
// whichever way the reading goes.
TEST(LocaleConversion, plainTextsReadAsTheNearestDouble) {
    std::uint64_t seed = 12345;
    const auto nextRandom = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // Takes the upper 31 bits, because the low bits of this kind of generator repeat after
        // short periods and the small remainders below would show it.
        return seed >> 33;
    };
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(nextRandom() % 16);
        // The fraction is shorter than the digit count, so at least one digit stands before the
        // sign. With 5 digits and a fraction of 2 the sign goes in before the fourth digit.
        const int fraction = static_cast<int>(nextRandom() % static_cast<std::uint64_t>(digits));
        std::string text = nextRandom() % 4 == 0 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            if (d == digits - fraction && fraction > 0) {
                text += '.';
            }
            text += static_cast<char>('0' + nextRandom() % 10);
        }
        double expected = 0.0;
        // std::from_chars gives the nearest double and expects "." in any locale, so it reads the
        // text before the comma is put in.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        std::string withComma = text;
        std::replace(withComma.begin(), withComma.end(), '.', ',');
        const NumberReading point = readLocaleNumber(text, NumberSeparators::point());
        const NumberReading comma = readLocaleNumber(withComma, NumberSeparators::comma());
        ASSERT_EQ(point.status, NumberStatus::Number) << text;
        EXPECT_EQ(point.value, expected) << text;
        EXPECT_EQ(comma.value, expected) << withComma;
        // A text such as "-0.0" equals 0.0 under ==, so a lost minus sign would show only here.
        EXPECT_EQ(std::signbit(point.value), std::signbit(expected)) << text;
    }
}

}  // namespace
}  // namespace tavmeli
