#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numbers/NumberParsing.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The two decimal signs a file may be written with: "." (with "," grouping) or "," (with "."
// grouping). Files decide theirs from their own cells, never from the reader's regional settings.
enum class DecimalSign { Point, Comma };

NumberSeparators separatorsOf(DecimalSign sign);
// The sign the user's separators use, "." for anything but ",".
DecimalSign decimalSignOf(const NumberSeparators& userFormat);

// What one text says about the decimal sign of the file it comes from.
enum class SignHint {
    None,             // no number either way, or the same number both ways ("12", "1e3", "0.000")
    Point,            // a number only with "." ("12.5", "0.00", "1,000,000")
    Comma,            // a number only with "," ("12,5", "2500,500")
    PointOrGrouping,  // two different numbers, its one separator a "." ("2.823" is 2.823 or 2823)
    CommaOrGrouping,  // two different numbers, its one separator a "," ("1,234" is 1.234 or 1234)
};
SignHint decimalSignHint(std::string_view text);

// Counts the hints of a file's (or a column's) cells and decides by the majority of the cells that
// can be read one way only; no decision without such cells or on a tie.
class DecimalSignVote {
  public:
    void add(SignHint hint);
    void add(std::string_view text) { add(decimalSignHint(text)); }
    // Takes in the counts of another part of the same file.
    void add(const DecimalSignVote& other) {
        m_point += other.m_point;
        m_comma += other.m_comma;
        m_pointOrGrouping += other.m_pointOrGrouping;
        m_commaOrGrouping += other.m_commaOrGrouping;
    }
    std::optional<DecimalSign> decided() const;
    // The sign to read the cells with: the decided one; where no cell decides, the separator of
    // the cells that could be two numbers when they all hold the same one. This program adds no
    // digit grouping of its own, so a lone separator is grouping only where the file shows
    // grouping in use; cells holding "." beside cells holding "," show that one of them groups,
    // and then no sign is chosen (such cells are two numbers each).
    std::optional<DecimalSign> sign() const;

  private:
    std::size_t m_point = 0;
    std::size_t m_comma = 0;
    std::size_t m_pointOrGrouping = 0;
    std::size_t m_commaOrGrouping = 0;
};

// How a cell reads in a file whose sign was decided (or not).
enum class CellStatus {
    Number,
    NotANumber,  // no number with either sign: text
    OutOfRange,  // a number too large for a double
    Ambiguous,   // no sign decided and two different numbers
    OtherSign,   // a number only with the other sign than the file's
};
struct CellReading {
    CellStatus status = CellStatus::NotANumber;
    double value = 0.0;
    DecimalSign sign = DecimalSign::Point;  // the sign the number was read with
};
CellReading readCell(std::string_view text, std::optional<DecimalSign> fileSign);
// The same with the text's hint already known (a file's reading computes each hint once).
CellReading readCell(std::string_view text, std::optional<DecimalSign> fileSign, SignHint hint);

// The text of a number cell as the userFormat reads it: the text itself when the user's separators
// read it as the same value (so a file opened in the regional setting it was written in keeps its
// bytes), else the same digits with the user's decimal separator and without grouping.
std::string cellTextInUserFormat(std::string_view text, const CellReading& reading,
                                 const NumberSeparators& userFormat);

}  // namespace tavmeli
