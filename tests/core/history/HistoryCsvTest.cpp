/*
 * Checks the CSV text of the history in both directions. Readings and daily values are formatted
 * into rows and compared with literal text; exported rows are then parsed by readHistoryCsv and
 * must give the readings they came from. The same reader also takes gauge logs, which it tells
 * from an export by the header line, and turns their rows into imported readings. Rows that cannot
 * be used are reported with their line number, while a file with an unknown header is refused as a
 * whole.
 */
#include "history/HistoryCsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gauge/GaugeLogRow.h"
#include "history/CivilCalendar.h"
#include "history/HistoryCsvReader.h"
#include "history/SummerTimeZone.h"

namespace tavmeli {
namespace {

UtcMilliseconds utcMs(int month, int day, int hour, int minute) {
    return wallSeconds({2027, month, day, hour, minute, 0}) * 1000;
}

// Quality is left at its default, which the rows show as good. An exported row holds one time
// only, the time taken, so the arrival time is set to the same instant.
HistoryReading reading(UtcMilliseconds taken, double level, std::optional<double> volume,
                       std::optional<double> percent) {
    HistoryReading r;
    r.reservoir = "Ohrid";
    r.takenAt = taken;
    r.arrivedAt = taken;
    r.level = level;
    r.volume = volume;
    r.percentFull = percent;
    r.source = ReadingSource::Gauge;
    r.deviceStatus = "OK";
    return r;
}

// Levels and volumes have three decimals, percentages one. A half goes up: 45.25 becomes 45.3. A
// tiny negative level is written as 0.000 without a minus sign, and an empty volume stays an empty
// field, distinct from a volume of 0.000.
TEST(HistoryCsv, RowsOfTheExport) {
    const SummerTimeZone berlin(3600);
    HistoryReading named = reading(utcMs(1, 10, 6, 0), 1.0, 2.0, 3.0);
    // A comma or quote puts the field in quotes, with each inner quote doubled; unquoted, the
    // comma would shift the columns after it.
    named.reservoir = "Lake \"North\", upper";
    named.source = ReadingSource::Typed;
    named.deviceStatus.clear();
    named.quality = ReadingQuality::Suspect;
    struct Case {
        HistoryReading reading;
        std::string local;
        std::string utc;
    };
    const std::vector<Case> cases{
        {reading(utcMs(3, 28, 5, 0), 12.3456, 2260.0005, 45.25),
         "2027-03-28T07:00:00+02:00,Ohrid,12.346,2260.001,45.3,gauge,OK,good\n",
         "2027-03-28T05:00:00Z,Ohrid,12.346,2260.001,45.3,gauge,OK,good\n"},
        {reading(utcMs(1, 10, 6, 0), -0.0001, std::nullopt, std::nullopt),
         "2027-01-10T07:00:00+01:00,Ohrid,0.000,,,gauge,OK,good\n",
         "2027-01-10T06:00:00Z,Ohrid,0.000,,,gauge,OK,good\n"},
        {reading(utcMs(1, 10, 6, 0), 5.0, 0.0, 0.04),
         "2027-01-10T07:00:00+01:00,Ohrid,5.000,0.000,0.0,gauge,OK,good\n",
         "2027-01-10T06:00:00Z,Ohrid,5.000,0.000,0.0,gauge,OK,good\n"},
        {named,
         "2027-01-10T07:00:00+01:00,\"Lake \"\"North\"\", upper\",1.000,2.000,3.0,typed,,suspect\n",
         "2027-01-10T06:00:00Z,\"Lake \"\"North\"\", upper\",1.000,2.000,3.0,typed,,suspect\n"},
    };
    for (const Case& c : cases) {
        ZoneOffsetCache offsets(berlin);
        std::string local;
        // With an offset cache the row shows local time and its offset; with a null pointer,
        // below, it shows UTC with a Z.
        appendHistoryCsvRow(local, c.reading, &offsets);
        EXPECT_EQ(local, c.local);
        std::string utc;
        appendHistoryCsvRow(utc, c.reading, nullptr);
        EXPECT_EQ(utc, c.utc);
    }
}

// Empty values keep their commas, so each row has six fields; the second row ends in a comma
// because its change is empty.
TEST(HistoryCsv, RowsOfTheDailyValues) {
    std::string out;
    appendDailyCsvRow(out, {{2027, 3, 28}, 12.0, 2260.12345, 11.9995, 12.5, -3.25});
    appendDailyCsvRow(out, {{2027, 3, 29}, std::nullopt, std::nullopt, 1.0, 1.0, std::nullopt});
    EXPECT_EQ(out,
              "2027-03-28,12.000,2260.123,12.000,12.500,-3.250\n"
              "2027-03-29,,,1.000,1.000,\n");
}

TEST(HistoryCsv, TheExportReadsBackAsItWasWritten) {
    const SummerTimeZone berlin(3600);
    // The values have no more decimals than the export writes, so rounding loses nothing. The last
    // two readings are an hour apart, but both read 02:30 in local time on 31 October; only the
    // written offset, +02:00 or +01:00, keeps them apart.
    std::vector<HistoryReading> written{
        reading(utcMs(3, 28, 5, 0), 12.346, 2260.001, 45.3),
        reading(utcMs(10, 31, 0, 30), 12.0, std::nullopt, std::nullopt),
        reading(utcMs(10, 31, 1, 30), 11.5, 2000.0, 40.0),
    };
    written[1].source = ReadingSource::Recorder;
    written[1].quality = ReadingQuality::Missing;
    written[2].reservoir = "Prespa, \"west\"";
    written[2].deviceStatus = "01A0";
    for (const bool utc : {false, true}) {
        std::string text(kHistoryCsvHeader);
        // An additional column after the known ones must not disturb the reading of a row.
        text += ",later_column\n";
        ZoneOffsetCache offsets(berlin);
        for (const HistoryReading& r : written) {
            appendHistoryCsvRow(text, r, utc ? nullptr : &offsets);
            // The row already ends in its line feed, so the extra field goes in just before it.
            text.insert(text.size() - 1, ",x");
        }
        // The export names the reservoir in each row, so the name passed here must not show up in
        // the readings.
        const HistoryCsvReading back = readHistoryCsv(text, berlin, "unused");
        EXPECT_EQ(back.format, HistoryCsvFormat::HistoryExport);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(back.rowProblems.empty()) << back.rowProblems.front();
        EXPECT_EQ(back.readings, written) << (utc ? "utc" : "local");
    }
}

TEST(HistoryCsv, GaugeLogRowsBecomeImportedReadings) {
    const SummerTimeZone berlin(3600);
    std::string log(kGaugeLogHeader);
    log += "\r\n";
    // Both times are given: the second one becomes the time taken, and the first, five seconds
    // later, the arrival time.
    GaugeLogRow withTime{"2027-03-28T07:00:05+02:00",
                         "2027-03-28T07:00:00+02:00",
                         "3.152",
                         "m",
                         "12.500",
                         "2260.000",
                         "45.2",
                         "OK",
                         "ID:01 TIME:28/03/2027 07:00:00 P(dBar)= 3.487 D(m)= 3.152"};
    // Without a time from the device, the received time serves for both. It has no offset, so it
    // is read as local time, and the repeated 02:30 is its first passage, 00:30 UTC.
    GaugeLogRow noTime{"2027-10-31T02:30:00", "", "4.0", "m", "13.000", "", "", "01A0", "4.0"};
    GaugeLogRow rejected{"2027-03-28T07:01:00+02:00", "", "", "", "", "", "", "rejected: x",
                         "garbage, with comma"};
    // A row without a reduced level is counted in withoutLevel, like the rejected one above, and
    // is not a problem.
    GaugeLogRow noLevel{"2027-03-28T07:02:00+02:00", "", "3.1", "m", "", "", "", "OK", "3.1"};
    // 02:30 without an offset does not happen on this day, so the row is reported as a problem.
    GaugeLogRow skippedTime{"2027-03-28T02:30:00", "", "3.1", "m", "1.000", "", "", "OK", "3.1"};
    for (const GaugeLogRow* row : {&withTime, &noTime, &rejected, &noLevel, &skippedTime}) {
        log += formatGaugeLogRow(*row);
    }
    log += "\n2027-03-28T07:03:00+02:00,,3.1,m,x,,,OK,\"3.1\"\n";
    const HistoryCsvReading back = readHistoryCsv(log, berlin, "Ohrid");
    EXPECT_EQ(back.format, HistoryCsvFormat::GaugeLog);
    EXPECT_EQ(back.withoutLevel, 2U);
    ASSERT_EQ(back.rowProblems.size(), 2U);
    EXPECT_NE(back.rowProblems[0].find("line 6: received"), std::string::npos)
        << back.rowProblems[0];
    EXPECT_NE(back.rowProblems[1].find("line 8: reduced_level"), std::string::npos)
        << back.rowProblems[1];
    ASSERT_EQ(back.readings.size(), 2U);
    // A gauge log names no reservoir, so the name comes from the argument, and the source is
    // Imported, not Gauge.
    HistoryReading first;
    first.reservoir = "Ohrid";
    first.takenAt = utcMs(3, 28, 5, 0);
    first.arrivedAt = first.takenAt + 5000;
    first.level = 12.5;
    first.volume = 2260.0;
    first.percentFull = 45.2;
    first.source = ReadingSource::Imported;
    first.deviceStatus = "OK";
    EXPECT_EQ(back.readings[0], first);
    EXPECT_EQ(back.readings[1].takenAt, utcMs(10, 31, 0, 30));
    EXPECT_EQ(back.readings[1].arrivedAt, back.readings[1].takenAt);
    EXPECT_FALSE(back.readings[1].volume);
    EXPECT_EQ(back.readings[1].deviceStatus, "01A0");
}

TEST(HistoryCsv, FilesOfNeitherKindAreRefused) {
    const SummerTimeZone berlin(3600);
    // The last text has the first columns of an export but not the rest, which is not enough to be
    // taken for one.
    for (const std::string text : {"", "elevation,volume\n1,2\n", "time,reservoir,level\n"}) {
        const HistoryCsvReading back = readHistoryCsv(text, berlin, "Ohrid");
        EXPECT_EQ(back.format, HistoryCsvFormat::Unknown) << text;
        EXPECT_FALSE(back.problem.empty()) << text;
    }
    std::string shortText(kHistoryCsvHeader);
    // The header is complete here, so the short row is a problem of its line and not of the file.
    shortText.append("\n2027-01-01T00:00:00Z,a,1\n");
    const HistoryCsvReading shortRow = readHistoryCsv(shortText, berlin, "");
    ASSERT_EQ(shortRow.rowProblems.size(), 1U);
    EXPECT_NE(shortRow.rowProblems[0].find("line 2: 3 fields"), std::string::npos);
}

}  // namespace
}  // namespace tavmeli
