/*
 * Checks that a log row becomes one line of nine comma-separated fields ending in LF, with quotes
 * inside a quoted field doubled.
 */
#include "gauge/GaugeLogRow.h"

#include <gtest/gtest.h>

namespace tavmeli {
namespace {

TEST(GaugeLogRow, RawIsAlwaysQuotedOtherFieldsOnlyWhenTheyMustBe) {
    GaugeLogRow row{"2026-12-22T07:30:01+01:00",
                    "2026-12-22T07:30:00+01:00",
                    "3.152",
                    "m",
                    "15.152",
                    "1234.500",
                    "45.2",
                    "OK",
                    "ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152"};
    EXPECT_EQ(formatGaugeLogRow(row),
              "2026-12-22T07:30:01+01:00,2026-12-22T07:30:00+01:00,3.152,m,15.152,1234.500,45.2,"
              "OK,\"ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152\"\n");

    // The status needs quoting for its comma and its quotes. The seven fields before it are empty
    // and leave only their commas.
    GaugeLogRow odd;
    odd.status = "rejected, \"odd\"";
    odd.raw = "say \"hi\", twice";
    EXPECT_EQ(formatGaugeLogRow(odd),
              ",,,,,,,\"rejected, \"\"odd\"\"\",\"say \"\"hi\"\", twice\"\n");
    // Even an empty raw field is written as a pair of quotes, after the eight commas that separate
    // nine fields.
    EXPECT_EQ(formatGaugeLogRow(GaugeLogRow{}), ",,,,,,,,\"\"\n");
    EXPECT_EQ(std::string(kGaugeLogHeader).find(' '), std::string::npos);
}

}  // namespace
}  // namespace tavmeli
