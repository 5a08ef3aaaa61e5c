// tavmeli-cli convert and import never write what File › Open would refuse or read as other values;
// CSV is read as project files are; outputs that are inputs and failed writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "CliRun.h"
#include "CliScratchTest.h"

namespace tavmeli::testing {
namespace {

const std::string kExampleReport = TAVMELI_EXAMPLES "/reservoir_volume_report.txt";

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class CliConvert : public CliScratchTest {};

TEST_F(CliConvert, refusesCsvThatWouldNotReadBackWithItsLine) {
    struct Refusal {
        std::string csv;
        std::string message;
    };
    const std::vector<Refusal> refusals = {
        {"elevation,volume\n1,0\n2,1e999\n", "line 3: \"1e999\" is too large a number"},
        {"elevation,volume\nx,y\n1,2\n", "line 2: the first row must hold two numbers"},
        {"elevation,volume\n1,2\n3,x\n", "line 3: the last row must hold two numbers"},
        {"elevation,volume\n1,2\n\"a\nb\",3\n4,5\n",
         "line 3: \"a\\nb\" holds a line break, which a project file cannot keep"},
        {"elevation;volume\n0,5;1\n1.5;2\n2,5;3\n",
         "line 3: \"1.5\" uses another decimal sign than the rest of its column"},
    };
    const std::string kept = file("kept.acv", "kept,1,\r\n");
    for (const Refusal& refusal : refusals) {
        const CliRun run = runCli({"convert", file("in.csv", refusal.csv), kept});
        EXPECT_EQ(run.exitCode, 1) << refusal.csv;
        EXPECT_TRUE(holds(run.err, refusal.message)) << run.err;
        EXPECT_TRUE(holds(run.err, "nothing was written")) << run.err;
        EXPECT_EQ(fileText(kept), "kept,1,\r\n");
    }
}

// The same cells as CSV and as a project file read as the same numbers: each column decides its
// decimal sign by its own cells, with "," or ";" between the fields.
TEST_F(CliConvert, readsCsvCellsAsFileOpenReadsThem) {
    const std::vector<std::string> csvs = {
        "elevation,volume\n\"1,234\",0\n\"2,5\",1000\n",
        "elevation;volume\n1,234;0\n2,5;1000\n",
        "Elevation ; Volume\r\n1,234;0\r\n2,5;1000\r\n",
    };
    for (const std::string& csv : csvs) {
        const CliRun run = runCli({"convert", file("in.csv", csv), path("out.acv")});
        EXPECT_EQ(run.exitCode, 0) << csv << run.err;
        EXPECT_EQ(fileText(path("out.acv")), "1.234,0,\r\n2.5,1000,\r\n") << csv;
    }
    // Whatever the rule makes of cells that nothing decides, CSV and project file agree: both
    // refused, or both read as the same values.
    const std::vector<std::string> rows = {"\"1,000\",\"2,000\"", "1.000,2.000", "\"1,234.5\",7",
                                           "12,\"3,5\""};
    for (const std::string& row : rows) {
        const std::string acv = file("same.acv", "0,0,\r\n" + row + ",\r\n");
        const std::string csv = file("same.csv", "elevation,volume\n0,0\n" + row + "\n");
        std::filesystem::remove(path("via-acv.csv"));
        std::filesystem::remove(path("via-csv.acv"));
        const CliRun fromAcv = runCli({"convert", acv, path("via-acv.csv")});
        const CliRun fromCsv = runCli({"convert", csv, path("via-csv.acv")});
        EXPECT_EQ(fromAcv.exitCode == 0, fromCsv.exitCode == 0)
            << row << ": " << fromAcv.err << fromCsv.err;
        if (fromAcv.exitCode == 0 && fromCsv.exitCode == 0) {
            const CliRun back = runCli({"convert", path("via-csv.acv"), path("back.csv")});
            EXPECT_EQ(fileText(path("back.csv")), fileText(path("via-acv.csv"))) << back.err;
        }
    }
    const CliRun header = runCli({"convert", file("h.csv", "level;volume\n1;2\n"), path("h.acv")});
    EXPECT_EQ(header.exitCode, 2);
    EXPECT_TRUE(holds(header.err, "read with \";\" as the separator it holds 2 fields"))
        << header.err;
}

// A file whose cells decide the decimal sign only as they are written (grouped elevations beside
// volumes that could be read either way) loses its deciding cells once its numbers are written
// with ".": each conversion either refuses, writing nothing, or writes what reads back the same,
// so a file written by convert is never one that check (and File › Open) refuses.
TEST_F(CliConvert, everyConversionItWritesReadsBack) {
    const std::string acv = file("grouped.acv", "1.250.000,\"2,823\",\r\n1.250.001,\"3,512\",\r\n");
    const CliRun toCsv = runCli({"convert", acv, path("grouped.csv")});
    if (toCsv.exitCode != 0) {
        EXPECT_EQ(toCsv.exitCode, 1) << toCsv.err;
        EXPECT_TRUE(holds(toCsv.err, "nothing was written")) << toCsv.err;
        EXPECT_FALSE(std::filesystem::exists(path("grouped.csv")));
    }
    // The same cells as Open shows them, written by hand as CSV.
    const std::string csv = file("shown.csv", "elevation,volume\n1250000,2.823\n1250001,3.512\n");
    const CliRun toAcv = runCli({"convert", csv, path("shown.acv")});
    if (toAcv.exitCode != 0) {
        EXPECT_EQ(toAcv.exitCode, 1) << toAcv.err;
        EXPECT_FALSE(std::filesystem::exists(path("shown.acv")));
        return;
    }
    const CliRun check = runCli({"check", path("shown.acv")});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    const CliRun back = runCli({"convert", path("shown.acv"), path("back.csv")});
    EXPECT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(fileText(path("back.csv")), fileText(csv));
}

// Plain numbers and texts are written to the CSV as they stand, and the CSV converts back to the
// same project file; so do cells that are not plain (an exponent, a sign, a blank, a quote, a
// comma).
TEST_F(CliConvert, cellsConvertBothWaysAsTheyStand) {
    const struct {
        const char* acv;
        const char* csv;
    } cases[] = {
        {"0.00,0.0,\r\n100000.00>,.5,\r\n1.000,2.823,\r\n",
         "elevation,volume\n0.00,0.0\n100000.00>,.5\n1.000,2.823\n"},
        {"-1,3,\r\nn/a,x,\r\n x ,a b #,\r\n\t>,1.2.3#,\r\n007,-0,\r\n",
         "elevation,volume\n-1,3\nn/a,x\n x ,a b #\n\t>,1.2.3#\n007,-0\n"},
        {"-1,.5,\r\n-.25,x\"y,\r\n5,7,\r\n", "elevation,volume\n-1,.5\n-.25,\"x\"\"y\"\n5,7\n"},
        {"1e3,2,\r\n+3, 4,\r\n5,6,\r\n", "elevation,volume\n1e3,2\n+3, 4\n5,6\n"},
        {"1,2,\r\n\"a,b\",3,\r\n4,5,\r\n", "elevation,volume\n1,2\n\"a,b\",3\n4,5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.acv);
        const std::string acv = file("cells.acv", c.acv);
        const CliRun toCsv = runCli({"convert", acv, path("cells.csv")});
        ASSERT_EQ(toCsv.exitCode, 0) << toCsv.err;
        EXPECT_EQ(fileText(path("cells.csv")), c.csv);
        const CliRun toAcv = runCli({"convert", path("cells.csv"), path("back.acv")});
        ASSERT_EQ(toAcv.exitCode, 0) << toAcv.err;
        EXPECT_EQ(fileText(path("back.acv")), c.acv);
    }
}

TEST_F(CliConvert, refusesProjectFilesThatFileOpenRefuses) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"elevation,volume,\r\n", "line 1: the first row does not hold two numbers"},
        {"elevation,volume,\r\n1,2,\r\n", "line 1: the first row does not hold two numbers"},
    };
    for (const auto& [bytes, message] : files) {
        const CliRun run = runCli({"convert", file("in.acv", bytes), path("out.csv")});
        EXPECT_EQ(run.exitCode, 2) << bytes;
        EXPECT_TRUE(holds(run.err, message)) << run.err;
        EXPECT_FALSE(std::filesystem::exists(path("out.csv")));
    }
}

TEST_F(CliConvert, importRefusesReportsThatWouldNotReadBack) {
    const std::string kept = file("kept.acv", "kept,1,\r\n");
    struct Refusal {
        std::string report;
        std::string message;
    };
    const std::vector<Refusal> refusals = {
        {"0.00 > 0.25   10.00   0\n0,50 > 0.75   10.00   0\n1.00 > 1.25   10.00   0\n",
         "line 2: \"0,50\" uses another decimal sign than the rest of the report"},
        {"0.00 > 0.25   10.00   0\n1e999 > 0.75   10.00   0\n1.00 > 1.25   10.00   0\n",
         "line 2: \"1e999\" is too large a number"},
        {"0,00 > 0,25   10,00   0\nheading\n0,25>0,50,,,,,,,,10,00   0\n",
         "line 3: no blank within the first 14 characters parts the two depths"},
    };
    for (const Refusal& refusal : refusals) {
        const CliRun run = runCli(
            {"import", file("report.txt", refusal.report), "-o", kept, "--columns", "14,22"});
        EXPECT_EQ(run.exitCode, 1) << refusal.report;
        EXPECT_TRUE(holds(run.err, refusal.message)) << run.err;
        EXPECT_EQ(fileText(kept), "kept,1,\r\n");
    }
    // A report written with decimal commas imports, its numbers written with ".".
    const CliRun comma = runCli({"import",
                                 file("comma.txt",
                                      "0,00 > 0,25   10,50   0\n"
                                      "0,25 > 0,50   11,25   0\n"),
                                 "-o", path("comma.acv"), "--columns", "14,22"});
    EXPECT_EQ(comma.exitCode, 0) << comma.err;
    EXPECT_EQ(fileText(path("comma.acv")), "0.00,0.0,\r\n0.25,10.5,\r\n0.50,21.8,\r\n");
}

TEST_F(CliConvert, anOutputThatIsAnInputIsRefused) {
    const std::string report = file("report.txt", fileText(kExampleReport));
    const std::string csv = file("curve.csv", "elevation,volume\n1,2\n3,4\n");
    std::filesystem::create_directory(path("sub"));
    const std::vector<std::vector<std::string>> commands = {
        {"import", report, "-o", report, "--columns", "15,29"},
        {"import", report, "-o", path("sub/../report.txt"), "--columns", "15,29"},
        {"convert", csv, path("sub/../curve.csv"), "--to", "acv"},
    };
    for (const std::vector<std::string>& command : commands) {
        const CliRun run = runCli(command);
        EXPECT_EQ(run.exitCode, 2) << command[3];
        EXPECT_TRUE(holds(run.err, "give another file")) << run.err;
    }
    EXPECT_EQ(fileText(report), fileText(kExampleReport));
    EXPECT_EQ(fileText(csv), "elevation,volume\n1,2\n3,4\n");
}

TEST_F(CliConvert, aFailedWriteNamesItsReason) {
    const std::string curve = file("curve.acv", "1,2,\r\n3,4,\r\n");
    const std::string locked = file("locked.csv", "locked\n");
    ::chmod(locked.c_str(), 0444);
    const std::vector<std::pair<std::vector<std::string>, std::string>> failures = {
        {{"convert", curve, path("no-folder/out.csv")}, "(No such file or directory)"},
        {{"convert", curve, locked}, "(the file is write-protected)"},
        {{"import", kExampleReport, "-o", path("no-folder/out.acv"), "--columns", "15,29"},
         "(No such file or directory)"},
    };
    for (const auto& [arguments, reason] : failures) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(holds(run.err, "cannot be written " + reason + "; it is left as it was"))
            << run.err;
    }
    EXPECT_EQ(fileText(locked), "locked\n");
}

TEST_F(CliConvert, controlBytesAreShownEscapedInMessages) {
    const std::string curve = file("curve.acv", "1,2,\r\n3,4,\r\n");
    const CliRun run = runCli({"volume", curve}, std::string("a\rb\nx\0y\n\x1b[2J\n", 13));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(holds(run.err, "level \"a\\rb\"")) << run.err;
    EXPECT_TRUE(holds(run.err, "level \"x\\0y\"")) << run.err;
    EXPECT_TRUE(holds(run.err, "level \"\\x1b[2J\"")) << run.err;
    EXPECT_EQ(run.err.find('\r'), std::string::npos);
    EXPECT_EQ(run.err.find('\0'), std::string::npos);
}

}  // namespace
}  // namespace tavmeli::testing
