// tavmeli-cli volume and level: rows, messages and exit codes.
#include <gtest/gtest.h>

#include <sstream>

#include "CliRun.h"

namespace tavmeli::testing {
namespace {

// Runs the built command-line program on a small curve and compares its rows, messages and exit
// codes with the expected text. The fixture writes this curve into a scratch folder before each of
// its tests, and runCli starts the program as a child process and hands back what it wrote. The
// curve climbs from 0 to 100, stays flat between 20 and 30 and then climbs twice as steeply to
// 300. Exit code 0 stands for no value left unanswered, 1 for at least one without an answer and 2
// for wrong usage.
const std::string kCurve = "10,0,\r\n20,100,\r\n30,100,\r\n40,300,\r\n";

class CliQuery : public ::testing::Test {
  protected:
    // The folder member is built with the fixture, before SetUp runs, so the path exists when the
    // curve is written.
    void SetUp() override { writeFile(curve(), kCurve); }
    std::string curve() const { return (m_scratch / "curve.acv").string(); }

  private:
    ScratchFolder m_scratch;
};

TEST_F(CliQuery, answersLevelsInsideAndOnTheCurve) {
    // Volumes between two rows are interpolated: 12.3456 lies 2.3456 above 10, where each unit
    // adds 10, which gives 23.456. The first column repeats the argument as typed, so " 35 " keeps
    // its spaces.
    const CliRun run = runCli({"volume", curve(), "25", "10", "20", "40", "12.3456", " 35 "});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "level,volume\n25,100.000\n10,0.000\n20,100.000\n40,300.000\n12.3456,23.456\n"
              " 35 ,200.000\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(CliQuery, givesAnEmptyVolumeAndAMessageForLevelsWithoutAnAnswer) {
    // A level without an answer keeps its row with an empty volume, and 15 is still answered
    // although the run exits with 1. 1e400 is beyond the range of a double, and 1,5 is quoted
    // because its comma would split the CSV row.
    const CliRun run = runCli(
        {"volume", curve(), "9.99", "15", "40.01", "abc", "nan", "inf", "1e400", "", "1,5", "-5"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        run.out,
        "level,volume\n9.99,\n15,50.000\n40.01,\nabc,\nnan,\ninf,\n1e400,\n,\n\"1,5\",\n-5,\n");
    EXPECT_EQ(run.err,
              "tavmeli-cli: level \"9.99\": Value is less then Minimum!\n"
              "tavmeli-cli: level \"40.01\": Value is more then Maximum!\n"
              "tavmeli-cli: level \"abc\": Enter the elevation as a number!\n"
              "tavmeli-cli: level \"nan\": Enter the elevation as a number!\n"
              "tavmeli-cli: level \"inf\": Enter the elevation as a number!\n"
              "tavmeli-cli: level \"1e400\": Enter the elevation as a number!\n"
              "tavmeli-cli: level \"\": Enter an elevation value!\n"
              "tavmeli-cli: level \"1,5\": Enter the elevation as a number!\n"
              "tavmeli-cli: level \"-5\": Value is less then Minimum!\n");
}

TEST_F(CliQuery, readsLevelsFromStandardInputLineByLine) {
    const std::string millionDigits(1'000'000, '7');
    // The second line is empty, line endings are mixed and 15 has no newline after it, yet each of
    // the five lines must give a row. German number formatting uses a decimal comma, but the
    // volumes must keep their point.
    const CliRun run =
        runCli({"volume", curve()}, "25\r\n\n" + millionDigits + "\n0x10\n15", "de_DE.UTF-8");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "level,volume\n25,100.000\n,\n" + millionDigits + ",\n0x10,\n15,50.000\n");
    std::istringstream messages(run.err);
    std::string line;
    std::getline(messages, line);
    EXPECT_EQ(line, "tavmeli-cli: line 2: level \"\": Enter an elevation value!");
    std::getline(messages, line);
    EXPECT_TRUE(line.starts_with("tavmeli-cli: line 3: level \"7777")) << line;
    // The row repeats the million digits in full, while the message has to cut them down.
    EXPECT_LT(line.size(), 200u);
    std::getline(messages, line);
    EXPECT_EQ(line, "tavmeli-cli: line 4: level \"0x10\": Enter the elevation as a number!");
}

TEST_F(CliQuery, answersNothingForNoInput) {
    const CliRun run = runCli({"volume", curve()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "level,volume\n");
}

TEST_F(CliQuery, theLevelForAVolumeGivesTheVolumeBack) {
    // Some of these need a level with more than three decimals: 0.001 belongs to 10.0001, and a
    // level printed as 10.000 would give back 0.000.
    const std::vector<std::string> volumes = {"0",        "50",    "100", "100.0004",
                                              "123.4567", "199.9", "300", "0.001"};
    std::vector<std::string> arguments = {"level", curve()};
    arguments.insert(arguments.end(), volumes.begin(), volumes.end());
    const CliRun levels = runCli(arguments);
    ASSERT_EQ(levels.exitCode, 0) << levels.err;
    std::istringstream rows(levels.out);
    std::string row;
    std::getline(rows, row);
    EXPECT_EQ(row, "volume,level");
    std::string levelLines;
    std::vector<std::string> printed;
    while (std::getline(rows, row)) {
        printed.push_back(row.substr(row.find(',') + 1));
        levelLines += printed.back() + "\n";
    }
    ASSERT_EQ(printed.size(), volumes.size());
    // The flat stretch from 20 to 30 answers with its lowest level.
    EXPECT_EQ(printed[2], "20.000");
    EXPECT_EQ(printed[1], "15.000");
    const CliRun back = runCli({"volume", curve()}, levelLines);
    ASSERT_EQ(back.exitCode, 0) << back.err;
    std::istringstream volumeRows(back.out);
    std::getline(volumeRows, row);
    for (const std::string& volume : volumes) {
        std::getline(volumeRows, row);
        std::ostringstream rounded;
        rounded.setf(std::ios::fixed);
        rounded.precision(3);
        // The volume query prints three decimals, so the original is rounded alike before
        // comparing: 123.4567 becomes 123.457.
        rounded << std::stod(volume);
        EXPECT_EQ(row.substr(row.find(',') + 1), rounded.str()) << "volume " << volume;
    }
}

TEST_F(CliQuery, theLevelOutsideTheVolumesIsEmpty) {
    const CliRun run = runCli({"level", curve(), "-1", "300.01", "x", "4,5", ""});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "volume,level\n-1,\n300.01,\nx,\n\"4,5\",\n,\n");
    EXPECT_NE(run.err.find("\"-1\": Value is less then Minimum!"), std::string::npos);
    EXPECT_NE(run.err.find("\"300.01\": Value is more then Maximum!"), std::string::npos);
    EXPECT_NE(run.err.find("\"x\": Enter the volume as a number!"), std::string::npos);
}

// One volume could lie at several levels of a curve whose elevations fall: no level, and the
// curve check's first such problem, while the volume query refuses the same curve too.
TEST_F(CliQuery, theLevelOfACurveOutOfOrderIsRefused) {
    // Replaces the curve from SetUp. The volumes still rise, so the falling elevations alone cause
    // the refusal.
    writeFile(curve(), "10,0,\r\n5,100,\r\n0,300,\r\n");
    const CliRun run = runCli({"level", curve(), "50", "300"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "volume,level\n50,\n300,\n");
    EXPECT_EQ(
        run.err,
        "tavmeli-cli: volume \"50\": The curve table is out of order: row 2: the elevation 5 "
        "does not rise above 10 in row 1\n"
        "tavmeli-cli: volume \"300\": The curve table is out of order: row 2: the elevation 5 "
        "does not rise above 10 in row 1\n");
    // 7.5 lies between the elevations 10 and 5, so the refusal does not come from the range.
    EXPECT_EQ(runCli({"volume", curve(), "7.5"}).exitCode, 1);
}

TEST(CliUsage, helpVersionAndUsageErrors) {
    const CliRun help = runCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* subcommand : {"volume", "level", "import", "check", "convert"}) {
        EXPECT_NE(help.out.find(subcommand), std::string::npos) << subcommand;
    }
    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.starts_with("tavmeli-cli 1.")) << version.out;
    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {}, {"volumes"}, {"volume"}, {"check"}, {"convert", "a.acv"}, {"import", "r.txt"}}) {
        const CliRun run = runCli(wrong);
        // The empty list, a run without arguments, has no front element to use as a label.
        EXPECT_EQ(run.exitCode, 2) << (wrong.empty() ? "" : wrong.front());
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
}

}  // namespace
}  // namespace tavmeli::testing
