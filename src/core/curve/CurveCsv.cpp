/*
 * Writes a curve as CSV text, one cell at a time. A cell is first tried as a decimal-comma number,
 * which loses its comma and so needs no quotes; only other texts are checked for characters that
 * call for quoting.
 */
#include "curve/CurveCsv.h"

#include "numbers/NumberParsing.h"

namespace tavmeli {
namespace {

// A cell that reads as a number only with a decimal comma: its digits with "." as the decimal sign.
std::string withDecimalPoint(std::string_view text) {
    std::string converted;
    converted.reserve(text.size());
    for (const char c : text) {
        if (c == ',') {
            converted += '.';
        } else if (c != '.') {
            converted += c;
        }
    }
    return converted;
}

bool needsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

std::string curveCsvCell(std::string_view cellText) {
    // Both readings are tried, because a comma alone does not show its role: a cell that already
    // reads as a number with a decimal point keeps its text and is quoted for its comma.
    if (cellText.find(',') != std::string_view::npos &&
        !toDoubleLocale(cellText, NumberSeparators::point()) &&
        toDoubleLocale(cellText, NumberSeparators::comma())) {
        return withDecimalPoint(cellText);
    }
    if (!needsQuotes(cellText)) {
        return std::string(cellText);
    }
    std::string quoted = "\"";
    for (const char c : cellText) {
        quoted += c;
        // Doubles each inner quote, so a"b is written as "a""b".
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

std::string curveCsvText(const StorageCurve& curve) {
    std::string text = "elevation,volume\n";
    // 24 characters a row is an estimate that saves reallocations; longer rows still fit, as the
    // string grows.
    text.reserve(text.size() + curve.size() * 24);
    for (const CurveRowView row : curve) {
        text += curveCsvCell(row.elevation);
        text += ',';
        text += curveCsvCell(row.volume);
        text += '\n';
    }
    return text;
}

}  // namespace tavmeli
