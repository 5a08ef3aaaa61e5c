/*
 * Builds one CSV line of the gauge log in a single string: eight fields quoted only on need, then
 * the raw line quoted without condition.
 */
#include "gauge/GaugeLogRow.h"

namespace tavmeli {
namespace {

void appendField(std::string& line, std::string_view field, bool quote) {
    quote = quote || field.find_first_of(",\"\r\n") != std::string_view::npos;
    if (!quote) {
        line += field;
        return;
    }
    line += '"';
    for (const char c : field) {
        // A quote is written twice so that it does not end the field: a"b comes out as "a""b".
        if (c == '"') {
            line += '"';
        }
        line += c;
    }
    line += '"';
}

}  // namespace

std::string formatGaugeLogRow(const GaugeLogRow& row) {
    std::string line;
    line.reserve(96 + row.raw.size());
    for (const std::string* field :
         {&row.received, &row.gaugeTime, &row.reading, &row.unit, &row.reducedLevel,
          &row.storedVolume, &row.percentFull, &row.status}) {
        appendField(line, *field, false);
        line += ',';
    }
    appendField(line, row.raw, true);
    line += '\n';
    return line;
}

}  // namespace tavmeli
