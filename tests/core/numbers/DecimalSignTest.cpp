/*
 * Checks how the text of a table cell becomes a double, and how a set of cells settles whether "."
 * or "," is their decimal sign. The strict readers are tested first, for grouping and for range.
 * decimalSignHint is then held against two such readings of the same text, and DecimalSignVote
 * adds up the hints to choose a sign. With that sign readCell reads a cell, and
 * cellTextInUserFormat rewrites it so that the user's own format gives the same value. The tests
 * share only the two constant formats, so they can run in any order.
 */
#include "numbers/DecimalSign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "numbers/NumberParsing.h"

namespace tavmeli {
namespace {

// The two formats swap the roles of "." and ",": "1,234" is 1234 with kPoint and 1.234 with
// kComma. Much of what follows rests on that double reading.
const NumberSeparators kPoint = NumberSeparators::point();
const NumberSeparators kComma = NumberSeparators::comma();

struct GroupingCase {
    const char* text;
    bool accepted;
    // Compared only for accepted texts, so the refused rows leave it out.
    double value = 0;
};

// Digit grouping is well formed only as a first group of one to three digits followed by groups of
// exactly three; anything else is no number, never another number.
TEST(StrictNumbers, groupingOnlyWhereWellFormed) {
    // "2500,500" fails on its first group of four digits, "25,00" on a last group of two and
    // "1,,500" on an empty group. "2500500.5" shows that grouping may be left out.
    const GroupingCase point[] = {
        {"2,500,500.5", true, 2500500.5},
        {"2500,500", false},
        {"25,00", false},
        {"1,2345", false},
        {"1,234", true, 1234},
        {"123,456,789", true, 123456789},
        {"1234,567", false},
        {",500", false},
        {"1,,500", false},
        {"-2,500.5", true, -2500.5},
        {"2500500.5", true, 2500500.5},
    };
    // A misplaced "." must not fall back to being a decimal sign here: "25.00" is refused, neither
    // 25 nor 2500.
    const GroupingCase comma[] = {
        {"2.500.500,5", true, 2500500.5},
        {"2500.500", false},
        {"25.00", false},
        {"1.2345", false},
        {"1.234", true, 1234},
        {"2500500,5", true, 2500500.5},
    };
    // The two tables differ in length and so in type; spans give them one type, so that a single
    // loop can take both.
    for (const auto& [cases, format] : {std::pair{std::span<const GroupingCase>(point), kPoint},
                                        std::pair{std::span<const GroupingCase>(comma), kComma}}) {
        for (const GroupingCase& c : cases) {
            const std::optional<double> value = toDoubleLocale(c.text, format);
            EXPECT_EQ(value.has_value(), c.accepted) << c.text;
            // A wrong verdict is already reported above; the guard keeps an empty optional from
            // being dereferenced.
            if (value && c.accepted) {
                EXPECT_EQ(*value, c.value) << c.text;
            }
        }
    }
}

// A number too large for a double is out of range, never infinity or 0; one too small to
// represent is the nearest double, never infinity.
TEST(StrictNumbers, rangeOfADouble) {
    // The digits alone pass the limit and the exponent takes back too little: 1e400 times 1e-2 is
    // 1e398, still beyond a double.
    const std::string hugeWithNegativeExponent = "1" + std::string(400, '0') + "e-2";
    // The 1 stands at the 401st decimal, so the value is 1e-401 times 1e5, or 1e-396, which rounds
    // to 0.
    const std::string tinyWithPositiveExponent = "0." + std::string(400, '0') + "1e+5";
    // Over 300 digits and still in range: 1e300 times 1e-290 is 1e10, and the ".5" is too small to
    // show. Length alone must not refuse a number.
    const std::string manyDigitsInRange = "1" + std::string(300, '0') + ".5e-290";
    struct RangeCase {
        std::string text;
        NumberStatus status;
        double value;
    };
    // The value of an OutOfRange row is a filler that is not compared. "1.8e308" lies just above
    // the largest double and the row with max() on it, while "0e99999" stays 0 however large its
    // exponent is.
    const RangeCase cases[] = {
        {hugeWithNegativeExponent, NumberStatus::OutOfRange, 0},
        {"1e309", NumberStatus::OutOfRange, 0},
        {"-1e309", NumberStatus::OutOfRange, 0},
        {"1.8e308", NumberStatus::OutOfRange, 0},
        {"1e99999999999999999999", NumberStatus::OutOfRange, 0},
        {"1e-331", NumberStatus::Number, 0},
        {"-1e-400", NumberStatus::Number, -0.0},
        {"1e-99999999999999999999", NumberStatus::Number, 0},
        {"0e99999", NumberStatus::Number, 0},
        {tinyWithPositiveExponent, NumberStatus::Number, 0},
        {"4.9e-324", NumberStatus::Number, std::numeric_limits<double>::denorm_min()},
        {"1.7976931348623157e308", NumberStatus::Number, std::numeric_limits<double>::max()},
        {manyDigitsInRange, NumberStatus::Number, 1e10},
    };
    for (const RangeCase& c : cases) {
        for (const NumberSeparators& format : {kPoint, kComma}) {
            const NumberReading reading = readLocaleNumber(c.text, format);
            // With a decimal comma the "." is a grouping sign, so the expectations for texts with
            // a point hold for kPoint only. The others, such as "1e309", are checked in both
            // formats.
            if (format.decimalSeparator == "," && c.text.find('.') != std::string::npos) {
                continue;
            }
            EXPECT_EQ(reading.status, c.status) << c.text;
            if (c.status == NumberStatus::Number) {
                EXPECT_DOUBLE_EQ(reading.value, c.value) << c.text;
                // EXPECT_DOUBLE_EQ takes 0.0 and -0.0 as equal, so the sign needs its own check:
                // "-1e-400" must come back as -0.0.
                EXPECT_EQ(std::signbit(reading.value), std::signbit(c.value)) << c.text;
            }
        }
    }
    EXPECT_EQ(toDoubleLocale("1e309", kPoint), std::nullopt);
    EXPECT_EQ(toDoubleLocale("1e-331", kPoint), 0.0);
    EXPECT_EQ(leadingNumber("1e-331"), 0.0);
    // leadingNumber differs from the strict readers here: a value beyond the range comes back as
    // infinity instead of as no value.
    EXPECT_EQ(leadingNumber(hugeWithNegativeExponent), std::numeric_limits<double>::infinity());
}

TEST(DecimalSign, whatACellSaysAboutItsFilesSign) {
    // A text decides when just one format can read it: "0.00" has too few digits after the point
    // for a group, and the two commas of "1,000,000" can only be grouping. "0.000" is 0 either way
    // and "1.2.3" is a number in neither format, so both give None. "-2.823e3" stays open, as
    // -2823 or -2823000.
    const std::pair<const char*, SignHint> cases[] = {
        {"12.5", SignHint::Point},
        {"0.00", SignHint::Point},
        {"1,000,000", SignHint::Point},
        {"1,000.25", SignHint::Point},
        {"12,5", SignHint::Comma},
        {"2500,500", SignHint::Comma},
        {"1.000,25", SignHint::Comma},
        {"1.000.000", SignHint::Comma},
        {"1,234", SignHint::CommaOrGrouping},
        {"1.000", SignHint::PointOrGrouping},
        {"0.000", SignHint::None},
        {"-2.823e3", SignHint::PointOrGrouping},
        {"12", SignHint::None},
        {"1e3", SignHint::None},
        {"15 m", SignHint::None},
        {"", SignHint::None},
        {"1.2.3", SignHint::None},
        {"-0,5", SignHint::Comma},
    };
    for (const auto& [text, hint] : cases) {
        EXPECT_EQ(decimalSignHint(text), hint) << text;
    }
}

// The hint is what the two strict readings say, for every shape of a plain cell.
TEST(DecimalSign, hintsAgreeWithTheTwoReadings) {
    const auto expected = [](const std::string& text) {
        const NumberReading point = readLocaleNumber(text, kPoint);
        const NumberReading comma = readLocaleNumber(text, kComma);
        // OutOfRange counts as a reading too: the text has the shape of a number, and the shape is
        // what the hint goes by.
        const bool isPoint = point.status != NumberStatus::NotANumber;
        const bool isComma = comma.status != NumberStatus::NotANumber;
        if (isPoint && isComma) {
            // Two readings with one result leave nothing to decide: "0.000" is 0 in both formats,
            // while "7.777" is 7.777 or 7777.
            if (point == comma) {
                return SignHint::None;
            }
            // The texts built below hold exactly one separator, so finding a "." is enough to tell
            // the two cases apart.
            return text.find('.') != std::string::npos ? SignHint::PointOrGrouping
                                                       : SignHint::CommaOrGrouping;
        }
        return isPoint ? SignHint::Point : isComma ? SignHint::Comma : SignHint::None;
    };
    for (const std::string sign : {"", "-", "+"}) {
        for (const char separator : {'.', ','}) {
            // Zero to five digits on each side go past the grouping limits in both directions: one
            // to three before the separator, exactly three after it.
            for (std::size_t before = 0; before <= 5; ++before) {
                for (std::size_t after = 0; after <= 5; ++after) {
                    // Zeros give equal readings where both formats accept the text, sevens give
                    // different ones, so both ways through the lambda are taken.
                    for (const char digit : {'0', '7'}) {
                        const std::string text = sign + std::string(before, digit) + separator +
                                                 std::string(after, digit);
                        EXPECT_EQ(decimalSignHint(text), expected(text)) << text;
                    }
                }
            }
        }
    }
}

// Without a deciding cell the vote takes the separator of the cells that could be two numbers,
// as long as they all hold the same one; a tie of deciding cells leaves it undecided.
TEST(DecimalSign, withoutADecidingCellALoneSeparatorIsTheDecimalSign) {
    struct Case {
        std::vector<const char*> texts;
        std::optional<DecimalSign> sign;
    };
    // One deciding cell outweighs the open ones: "12,5" makes the sign a comma, although "2.823"
    // alone would suggest a point. "12,5" against "12.5" is a tie, and "2.823" beside "7,125" has
    // open cells that disagree; both end without a sign.
    const Case cases[] = {
        {{"210", "0.000", "2.823", "7.125"}, DecimalSign::Point},
        {{"210", "0,000", "2,823", "7,125"}, DecimalSign::Comma},
        {{"1", "15 m", "1e3", "0.000"}, std::nullopt},
        {{"2.823", "7,125"}, std::nullopt},
        {{"2.823", "12,5", "12.5"}, std::nullopt},
        {{"2.823", "12,5"}, DecimalSign::Comma},
        {{"1,234", "1,234,567"}, DecimalSign::Point},
    };
    for (const Case& c : cases) {
        DecimalSignVote vote;
        for (const char* text : c.texts) {
            vote.add(text);
        }
        EXPECT_EQ(vote.sign(), c.sign) << c.texts.front() << " … " << c.texts.back();
        // A vote in parts gives the same sign.
        DecimalSignVote first;
        DecimalSignVote second;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            (i % 2 == 0 ? first : second).add(c.texts[i]);
        }
        // Merging has to carry the counts and not just each part's result. Of "2.823", "12,5" and
        // "12.5" the first part holds two cells for a point and the second one for a comma, yet
        // the whole is a tie.
        first.add(second);
        EXPECT_EQ(first.sign(), c.sign) << c.texts.front();
    }
}

// One vote grows through the whole test, so the order of the steps matters. decided() looks at
// deciding cells only: "1.000" leaves it empty, one comma gives Comma, one against one gives
// nothing, and two points against one comma give Point.
TEST(DecimalSign, theMajorityOfDecidingCellsWins) {
    DecimalSignVote vote;
    EXPECT_EQ(vote.decided(), std::nullopt);
    for (const char* text : {"1", "1.000", "15 m"}) {
        vote.add(text);
    }
    EXPECT_EQ(vote.decided(), std::nullopt);
    vote.add("12,5");
    EXPECT_EQ(vote.decided(), DecimalSign::Comma);
    vote.add("12.5");
    EXPECT_EQ(vote.decided(), std::nullopt);
    vote.add("0.5");
    EXPECT_EQ(vote.decided(), DecimalSign::Point);
}

TEST(DecimalSign, cellsReadWithTheFilesSignAndWrittenForTheUser) {
    struct Case {
        const char* text;
        // Empty when the file's sign is not known; a cell then has to speak for itself.
        std::optional<DecimalSign> file;
        CellStatus status;
        const char* forPoint;  // as a "." userFormat reads it
        const char* forComma;  // as a "," userFormat reads it
    };
    // Grouping is dropped where the user's format would misread it: "1.000" in a comma file is
    // 1000, and a "." user would take the unchanged text for 1. "2500,500" in a point file is a
    // number only with the other sign, hence OtherSign. Cells without the status Number keep their
    // text in both formats.
    const Case cases[] = {
        {"10.50", DecimalSign::Point, CellStatus::Number, "10.50", "10,50"},
        {"1.000", DecimalSign::Point, CellStatus::Number, "1.000", "1,000"},
        {"1,000.5", DecimalSign::Point, CellStatus::Number, "1,000.5", "1000,5"},
        {"10,50", DecimalSign::Comma, CellStatus::Number, "10.50", "10,50"},
        {"1.000", DecimalSign::Comma, CellStatus::Number, "1000", "1.000"},
        {"1.250,75", DecimalSign::Comma, CellStatus::Number, "1250.75", "1.250,75"},
        {"-2,5e3", DecimalSign::Comma, CellStatus::Number, "-2.5e3", "-2,5e3"},
        {"12", std::nullopt, CellStatus::Number, "12", "12"},
        {"12,5", std::nullopt, CellStatus::Number, "12.5", "12,5"},
        {"1,234", std::nullopt, CellStatus::Ambiguous, "1,234", "1,234"},
        {"1,234", DecimalSign::Comma, CellStatus::Number, "1.234", "1,234"},
        {"2.823", DecimalSign::Point, CellStatus::Number, "2.823", "2,823"},
        {"2500,500", DecimalSign::Point, CellStatus::OtherSign, "2500,500", "2500,500"},
        {"15 m", DecimalSign::Point, CellStatus::NotANumber, "15 m", "15 m"},
        {"1e400", DecimalSign::Comma, CellStatus::OutOfRange, "1e400", "1e400"},
    };
    for (const Case& c : cases) {
        const CellReading reading = readCell(c.text, c.file);
        EXPECT_EQ(reading.status, c.status) << c.text;
        EXPECT_EQ(cellTextInUserFormat(c.text, reading, kPoint), c.forPoint) << c.text;
        EXPECT_EQ(cellTextInUserFormat(c.text, reading, kComma), c.forComma) << c.text;
        if (reading.status == CellStatus::Number) {
            for (const NumberSeparators& userFormat : {kPoint, kComma}) {
                // Ties the two written forms to the value itself: read back strictly in the format
                // they were written for, they must give exactly the number first read.
                EXPECT_EQ(
                    toDoubleLocale(cellTextInUserFormat(c.text, reading, userFormat), userFormat),
                    reading.value)
                    << c.text;
            }
        }
    }
}

// Separators other than "." and "," in the userFormat (de_CH's apostrophe, fr_FR's narrow no-break
// space) still read the converted texts as the same values.
TEST(DecimalSign, usersWithOtherGroupingReadTheSameValues) {
    // The decimal separator comes first, the grouping separator second.
    const NumberSeparators swiss{".", "\u2019"};
    const NumberSeparators french{",", "\u202F"};
    for (const char* text : {"10.50", "1,000.5", "0.0", "123456.7"}) {
        const CellReading reading = readCell(text, DecimalSign::Point);
        // The comma in "1,000.5" is no separator for the first format and the decimal sign for the
        // second, so the values agree only if the text is rewritten.
        for (const NumberSeparators& userFormat : {swiss, french}) {
            EXPECT_EQ(toDoubleLocale(cellTextInUserFormat(text, reading, userFormat), userFormat),
                      reading.value)
                << text;
        }
    }
    EXPECT_EQ(cellTextInUserFormat("10.50", readCell("10.50", DecimalSign::Point), swiss), "10.50");
}

}  // namespace
}  // namespace tavmeli
