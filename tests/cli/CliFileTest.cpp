// tavmeli-cli import, check and convert, and files that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "CliRun.h"
#include "CliScratchTest.h"

namespace tavmeli::testing {
namespace {

// TAVMELI_EXAMPLES must be a string literal, because the path is joined to it at compile time. The
// .acv file is the expected result of importing the report with the column ends 15 and 29, so the
// two example files can only change together.
const std::string kExampleReport = TAVMELI_EXAMPLES "/reservoir_volume_report.txt";
const std::string kExampleCurve = TAVMELI_EXAMPLES "/reservoir_volume_report.acv";

class CliFiles : public CliScratchTest {};

TEST_F(CliFiles, importsTheExampleReportByteForByte) {
    // German writes decimals with a comma. The same bytes under both locales show that the
    // regional setting changes neither how the report is read nor how the curve is written.
    for (const char* locale : {"C.UTF-8", "de_DE.UTF-8"}) {
        const CliRun run = runCli(
            {"import", kExampleReport, "-o", path("curve.acv"), "--columns", "15,29"}, {}, locale);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(fileText(path("curve.acv")), fileText(kExampleCurve)) << locale;
    }
    // The same import with "=" joining option and value, the long name of -o, and the report after
    // the options instead of before them.
    const CliRun equals =
        runCli({"import", "--columns=15,29", "--output=" + path("b.acv"), kExampleReport});
    EXPECT_EQ(equals.exitCode, 0) << equals.err;
    EXPECT_EQ(fileText(path("b.acv")), fileText(kExampleCurve));
}

TEST_F(CliFiles, aFailedImportNamesTheLineAndWritesNothing) {
    const std::string report = file("report.txt",
                                    "header\r\n"
                                    "  0.00  > 0.50          8653.12          0.00\r\n"
                                    "\r\n"
                                    "  0.50  > 1.00         11O15.62          0.00\r\n");
    // An output file from before: a refused import must leave its bytes alone, neither emptying
    // nor removing it.
    const std::string kept = file("curve.acv", "kept,1,\r\n");
    struct Failure {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Failure> failures = {
        {{"--columns", "15,29"}, "line 4: the volume \"11O15.62\" is not a number"},
        {{"--columns", "3,29"}, "line 2: no blank within the first 3 characters"},
        {{"--columns", "29,15"}, "column 1 must end before column 2"},
        {{"--columns", "15,99"}, "two whole numbers from 0 to 80"},
        {{"--columns", "15;29"}, "two whole numbers"},
    };
    for (const Failure& failure : failures) {
        std::vector<std::string> arguments = {"import", report, "-o", kept};
        arguments.insert(arguments.end(), failure.arguments.begin(), failure.arguments.end());
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 1) << failure.message;
        EXPECT_NE(run.err.find(failure.message), std::string::npos) << run.err;
        EXPECT_EQ(fileText(kept), "kept,1,\r\n");
    }
    // A readable report without a single data line is a failure as well, not an empty curve.
    const CliRun noData = runCli(
        {"import", file("empty-report.txt", "no data\r\n"), "-o", kept, "--columns", "15,29"});
    EXPECT_EQ(noData.exitCode, 1);
    EXPECT_NE(noData.err.find("no data"), std::string::npos);
    EXPECT_EQ(fileText(kept), "kept,1,\r\n");
}

// A report large enough to be cut in several pieces side by side: the curve is the same as the
// one-piece import's (cut from the same lines), and a problem far into the report names its line.
TEST_F(CliFiles, aLargeReportImportsWholeAndNamesLateLines) {
    constexpr int kLines = 40'000;
    std::string report = "\xEF\xBB\xBFVolume report\r\n";
    char line[96];
    for (int i = 0; i < kLines; ++i) {
        std::snprintf(line, sizeof line, "  %-9.2f> %-9.2f%14.2f%14.2f%s", i * 0.5, i * 0.5 + 0.5,
                      2.0 + i % 7, 0.0, i % 2 == 0 ? "\r\n" : "\n");
        report += line;
    }
    const std::string good = file("large.txt", report);
    const CliRun run = runCli({"import", good, "-o", path("large.acv"), "--columns", "20,34"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string curve = fileText(path("large.acv"));
    EXPECT_TRUE(curve.starts_with("0.00,0.0,\r\n0.50,2.0,\r\n1.00,5.0,\r\n"))
        << curve.substr(0, 40);
    EXPECT_TRUE(curve.ends_with("19999.50,199992.0,\r\n20000.00,199995.0,\r\n"))
        << curve.substr(curve.size() - 60);
    EXPECT_EQ(std::count(curve.begin(), curve.end(), '\n'), kLines + 1);

    const std::string kept = file("kept.acv", "kept,1,\r\n");
    struct LateProblem {
        std::string replaced;  // the text put in place of line 39,002's cut volume
        std::string message;
        int exitCode;
    };
    const std::vector<LateProblem> problems = {
        {"        12x.00", "line 39002: the volume \"12x.00\" is not a number", 1},
        {std::string(13, ' ') + '\0', "not a text file (it holds a NUL byte)", 2},
    };
    const std::size_t lineStart = report.find("  19500.00 ");
    ASSERT_NE(lineStart, std::string::npos);
    for (const LateProblem& problem : problems) {
        std::string bad = report;
        bad.replace(lineStart + 22, 14, problem.replaced);  // the cut volume, after the blanks
        const CliRun refused =
            runCli({"import", file("bad.txt", bad), "-o", kept, "--columns", "20,34"});
        EXPECT_EQ(refused.exitCode, problem.exitCode) << refused.err;
        EXPECT_NE(refused.err.find(problem.message), std::string::npos) << refused.err;
        EXPECT_EQ(fileText(kept), "kept,1,\r\n");
    }
    std::string uncut = report;
    uncut.replace(report.find("  19999.50 "), 22, "19999.50>20000.00xxxxx");
    const CliRun notCut =
        runCli({"import", file("uncut.txt", uncut), "-o", kept, "--columns", "20,34"});
    EXPECT_NE(notCut.err.find("line 40001: no blank within the first 20 characters"),
              std::string::npos)
        << notCut.err;
    EXPECT_EQ(fileText(kept), "kept,1,\r\n");

    const CliRun unwritable =
        runCli({"import", good, "-o", path("no-folder/large.acv"), "--columns", "20,34"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(
        unwritable.err.find("cannot be written (No such file or directory); it is left as it was"),
        std::string::npos)
        << unwritable.err;
}

TEST_F(CliFiles, checksACurve) {
    const CliRun sound = runCli({"check", kExampleCurve});
    EXPECT_EQ(sound.exitCode, 0) << sound.err;
    EXPECT_EQ(sound.out, "");

    const CliRun falling = runCli(
        {"check", file("falling.acv", "1,0,\r\n2,10,\r\nx,20,\r\n4,15,\r\n3,30,\r\n5,40,\r\n")});
    EXPECT_EQ(falling.exitCode, 1);
    EXPECT_EQ(falling.out,
              "row 3: the elevation \"x\" is not a number\n"
              "row 4: the volume 15 falls below 20 in row 3\n"
              "row 5: the elevation 3 does not rise above 4 in row 4\n");
    EXPECT_EQ(falling.out.find("falling.acv"), std::string::npos);

    // A file that File › Open refuses: its last row is no number.
    const CliRun refused = runCli({"check", file("text-end.acv", "1,0,\r\n2,x,\r\n")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("line 2: the last row does not hold two numbers"), std::string::npos)
        << refused.err;
    const CliRun noComma = runCli({"check", file("no-comma.acv", "1,0,\r\n2\r\n")});
    EXPECT_EQ(noComma.exitCode, 2);
    EXPECT_NE(noComma.err.find("line 2"), std::string::npos) << noComma.err;
}

TEST_F(CliFiles, convertsBothWays) {
    ASSERT_EQ(runCli({"convert", kExampleCurve, path("curve.csv")}).exitCode, 0);
    const std::string csv = fileText(path("curve.csv"));
    EXPECT_TRUE(csv.starts_with("elevation,volume\n0.00,0.0\n0.50,8653.1\n")) << csv;
    ASSERT_EQ(runCli({"convert", path("curve.csv"), path("back.ACV")}).exitCode, 0);
    EXPECT_EQ(fileText(path("back.ACV")), fileText(kExampleCurve));

    // A file written with a decimal comma gives "." in the CSV and in the project file after it.
    const std::string comma = file("comma.acv", "\"0,5\",\"1.000,25\",\r\n\"1,5\",2000,\r\n");
    ASSERT_EQ(runCli({"convert", comma, path("comma.csv")}).exitCode, 0);
    EXPECT_EQ(fileText(path("comma.csv")), "elevation,volume\n0.5,1000.25\n1.5,2000\n");
    const std::string spreadsheet =
        file("sheet.csv", "Elevation,Volume\r\n\"0,5\",1\r\n\"a, b\",2\r\n\"1,5\",3\r\n");
    ASSERT_EQ(runCli({"convert", spreadsheet, path("sheet.acv")}).exitCode, 0);
    EXPECT_EQ(fileText(path("sheet.acv")), "0.5,1,\r\n\"a, b\",2,\r\n1.5,3,\r\n");

    const CliRun badCsv =
        runCli({"convert", file("bad.csv", "elevation,volume\n1,2\n3\n"), path("bad.acv")});
    EXPECT_EQ(badCsv.exitCode, 2);
    EXPECT_NE(badCsv.err.find("line 3"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path("bad.acv")));
    EXPECT_EQ(runCli({"convert", kExampleCurve, path("x.txt")}).exitCode, 2);
}

TEST_F(CliFiles, takesTheDecimalSignDecisionsOfFileOpen) {
    // The column's "2,5" decides ",": "1,234" is 1.234, as File › Open reads it, not 1234.
    const std::string decided = file("decided.acv", "\"1,234\",0,\r\n\"2,5\",1000,\r\n");
    ASSERT_EQ(runCli({"convert", decided, path("decided.csv")}).exitCode, 0);
    EXPECT_EQ(fileText(path("decided.csv")), "elevation,volume\n1.234,0\n2.5,1000\n");

    struct Refusal {
        const char* name;
        std::string bytes;
        std::string message;
    };
    const std::vector<Refusal> refusals = {
        {"ambiguous.acv", "\"1,234\",2.500,\r\n\"3,456\",4.000,\r\n",
         "line 1: \"1,234\" could be read as two different numbers"},
        {"other-sign.acv", "\"0,5\",0,\r\n\"0,75\",1,\r\n1.5,2,\r\n",
         "line 3: \"1.5\" uses another decimal sign than the rest of its column"},
        {"too-large.acv", "1,0,\r\n2,1e999,\r\n", "line 2: \"1e999\" is too large a number"},
    };
    for (const Refusal& refusal : refusals) {
        const std::string input = file(refusal.name, refusal.bytes);
        for (const std::vector<std::string>& command :
             std::vector<std::vector<std::string>>{{"volume", input, "1"},
                                                   {"level", input, "1"},
                                                   {"check", input},
                                                   {"convert", input, path("out.csv")}}) {
            const CliRun run = runCli(command);
            EXPECT_EQ(run.exitCode, 2) << command.front() << " " << refusal.name;
            EXPECT_NE(run.err.find(input + ": " + refusal.message), std::string::npos)
                << command.front() << ": " << run.err;
            EXPECT_EQ(run.out, "") << command.front();
        }
        EXPECT_FALSE(std::filesystem::exists(path("out.csv")));
    }
}

TEST_F(CliFiles, refusesBinaryEmptyAndMissingFiles) {
    std::string binary =
        "\x7f"
        "ELF\x02\x01\x01";
    binary += std::string(1, '\0') + "1,2,\r\n" + std::string(64, '\0');
    const std::string files[] = {file("binary.acv", binary), file("empty.acv", ""),
                                 path("missing.acv")};
    const std::string reasons[] = {"not a text file", "the file is empty",
                                   "No such file or directory"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& input = files[i];
        const std::string csv = path("out.csv");
        std::string report = input;
        report.replace(report.size() - 4, 4, ".txt");
        if (std::filesystem::exists(input)) {
            std::filesystem::copy_file(input, report,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        const std::vector<std::vector<std::string>> commands = {
            {"volume", input, "1"},
            {"level", input, "1"},
            {"check", input},
            {"convert", input, csv},
            {"import", report, "-o", path("out.acv"), "--columns", "15,29"}};
        for (const std::vector<std::string>& command : commands) {
            const CliRun run = runCli(command);
            EXPECT_EQ(run.exitCode, 2) << command.front() << " " << reasons[i];
            EXPECT_NE(run.err.find(reasons[i]), std::string::npos) << run.err;
            EXPECT_EQ(run.out.find("1,"), std::string::npos);
        }
        EXPECT_FALSE(std::filesystem::exists(csv));
        EXPECT_FALSE(std::filesystem::exists(path("out.acv")));
    }
}

}  // namespace
}  // namespace tavmeli::testing
