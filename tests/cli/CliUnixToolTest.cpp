// tavmeli-cli as a Unix tool: "-" for the standard streams, options anywhere, help and version,
// streams that cannot be read or written, file-size limits and names that are not UTF-8.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "CliRun.h"

namespace tavmeli::testing {
namespace {

// Checks how the program behaves in pipelines and under failing streams, using the shipped report
// with its matching curve and a three-row curve written for each test. Most tests call runCli;
// those that close a stream, redirect it to a special file or limit file sizes fill a CliStreams
// and call runCliWith. Bad usage and unreadable input are expected to exit with 2 and failed
// writes with 1, except that check reports a failed write with 3. Where a command must fail, the
// tests also look at whether an output file was created or changed.
const std::string kExampleReport = TAVMELI_EXAMPLES "/reservoir_volume_report.txt";
const std::string kExampleCurve = TAVMELI_EXAMPLES "/reservoir_volume_report.acv";
const std::string kCurve = "10,0,\r\n20,100,\r\n30,300,\r\n";

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Takes both strings by value because it lowers them in place, so "Standard input" and "standard
// input" match alike.
bool holdsIgnoringCase(std::string text, std::string part) {
    const auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    lower(text);
    lower(part);
    return holds(text, part);
}

class CliUnixTool : public ::testing::Test {
  protected:
    void SetUp() override { writeFile(curve(), kCurve); }
    std::string path(const std::string& name) const { return (m_scratch / name).string(); }
    std::string curve() const { return path("curve.acv"); }

  private:
    ScratchFolder m_scratch;
};

TEST_F(CliUnixTool, aDashIsStandardInputOrOutput) {
    // -1 has to be read as a level and not as an option. It lies below the curve's lowest
    // elevation, 10, so its volume is empty and the exit code is 1.
    const CliRun volume = runCli({"volume", "-", "15", "-1"}, kCurve);
    EXPECT_EQ(volume.exitCode, 1) << volume.err;
    EXPECT_EQ(volume.out, "level,volume\n15,50.000\n-1,\n");

    EXPECT_EQ(runCli({"check", "-"}, kCurve).exitCode, 0);
    const CliRun toCsv = runCli({"convert", "-", "-", "--to", "csv"}, kCurve);
    EXPECT_EQ(toCsv.exitCode, 0) << toCsv.err;
    EXPECT_EQ(toCsv.out, "elevation,volume\n10,0\n20,100\n30,300\n");
    // Feeds the CSV just printed back in; the result must equal the original curve byte for byte,
    // line endings included.
    const CliRun toAcv = runCli({"convert", "--to=acv", "-", "-"}, toCsv.out);
    EXPECT_EQ(toAcv.out, kCurve) << toAcv.err;

    const CliRun import =
        runCli({"import", "-", "-o", "-", "--columns", "15,29"}, fileText(kExampleReport));
    EXPECT_EQ(import.exitCode, 0) << import.err;
    EXPECT_EQ(import.out, fileText(kExampleCurve));

    // Standard output has no ending to tell the format; the levels cannot share the curve's input.
    const CliRun noFormat = runCli({"convert", curve(), "-"});
    EXPECT_EQ(noFormat.exitCode, 2);
    EXPECT_TRUE(holds(noFormat.err, "--to")) << noFormat.err;
    EXPECT_EQ(runCli({"volume", "-"}, kCurve).exitCode, 2);
}

TEST_F(CliUnixTool, takesOptionsInEveryUsualForm) {
    const std::string expected = fileText(kExampleCurve);
    // The same import is written with separate, attached and "=" values, with options before and
    // after the report, and with "--" ahead of the file name.
    const std::vector<std::vector<std::string>> forms = {
        {"import", kExampleReport, "-o", path("a.acv"), "--columns", "15,29"},
        {"import", "--columns=15,29", "-o" + path("a.acv"), kExampleReport},
        {"import", "--output=" + path("a.acv"), "--columns", "15,29", "--", kExampleReport},
        {"import", "-o", path("a.acv"), kExampleReport, "--columns=15,29"},
    };
    for (const std::vector<std::string>& form : forms) {
        // Without the removal, a form that wrote nothing would pass on the file left by the form
        // before it.
        std::filesystem::remove(path("a.acv"));
        const CliRun run = runCli(form);
        EXPECT_EQ(run.exitCode, 0) << form[1] << ": " << run.err;
        EXPECT_EQ(fileText(path("a.acv")), expected) << form[1];
    }
    // Negative numbers are levels; after "--" anything is.
    const CliRun levels = runCli({"volume", curve(), "-1", "-.5", "--", "--x", "15"});
    EXPECT_EQ(levels.out, "level,volume\n-1,\n-.5,\n--x,\n15,50.000\n");

    struct Unknown {
        std::vector<std::string> arguments;
        std::string named;
    };
    // The message must name the culprit: an option nobody knows, a misspelt one, one that this
    // subcommand does not take, or a value that is absent or unsuitable. For --to=csv it names the
    // option without its value.
    const std::vector<Unknown> unknown = {
        {{"volume", curve(), "15", "--bogus"}, "\"--bogus\""},
        {{"check", "-x", curve()}, "\"-x\""},
        {{"level", curve(), "--to=csv"}, "\"--to\""},
        {{"import", kExampleReport, "-o", path("b.acv"), "--colums", "15,29"}, "\"--colums\""},
        {{"convert", curve(), path("b.csv"), "--to"}, "--to needs a value"},
        {{"convert", curve(), path("b.csv"), "--to", "xml"}, "--to takes csv or acv"},
        {{"--bogus"}, "\"--bogus\""},
    };
    for (const Unknown& u : unknown) {
        const CliRun run = runCli(u.arguments);
        EXPECT_EQ(run.exitCode, 2) << u.named;
        EXPECT_TRUE(holds(run.err, u.named)) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(path("b.acv")));
    EXPECT_FALSE(std::filesystem::exists(path("b.csv")));
}

TEST_F(CliUnixTool, eachSubcommandHasItsHelp) {
    for (const std::string name : {"volume", "level", "import", "check", "convert"}) {
        for (const std::string option : {"--help", "-h"}) {
            // One file is too few for convert, and import lacks its output, but a help option must
            // win over such usage errors.
            const CliRun run = runCli({name, curve(), option});
            EXPECT_EQ(run.exitCode, 0) << name;
            EXPECT_TRUE(run.out.starts_with("Usage: tavmeli-cli " + name)) << run.out;
        }
    }
    EXPECT_TRUE(holds(runCli({"import", "--help"}).out, "--columns END1,END2"));
    EXPECT_TRUE(holds(runCli({"convert", "--help"}).out, "--to csv|acv"));
}

// The licence text as words, whatever its line breaks.
std::string words(const std::string& text) {
    std::string joined;
    // A run of white space is only remembered here and becomes one space when the next word
    // starts, so "a\n  b " turns into "a b" with nothing at the end.
    bool blank = false;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            blank = true;
            continue;
        }
        if (blank && !joined.empty()) {
            joined += ' ';
        }
        blank = false;
        joined += c;
    }
    return joined;
}

TEST_F(CliUnixTool, versionTellsTheCopyrightAndTheLicence) {
    const CliRun run = runCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with("tavmeli-cli 1.")) << run.out;
    const std::string licence = fileText(TAVMELI_SOURCE "/LICENSE");
    // If the word were not in the licence, find would give npos and substr would throw, which
    // fails the test instead of comparing an empty text.
    const std::string copyright = licence.substr(licence.find("Copyright"));
    EXPECT_TRUE(holds(run.out, copyright.substr(0, copyright.find('\n')))) << run.out;
    EXPECT_TRUE(holds(run.out, "MIT License"));
    const std::string terms = licence.substr(licence.find("Permission is hereby granted"));
    EXPECT_TRUE(holds(words(run.out), words(terms))) << run.out;
}

TEST_F(CliUnixTool, outputThatCannotBeWrittenFailsEveryCommand) {
    // The volume drops from 10 to 5, which gives check a problem to print and therefore something
    // to lose when the output fails.
    writeFile(path("falling.acv"), "1,0,\r\n2,10,\r\n3,5,\r\n");
    struct Command {
        std::vector<std::string> arguments;
        int exitCode;
    };
    // A check without problems writes nothing, which a full disk cannot lose; a closed output
    // loses even that.
    for (const bool closed : {false, true}) {
        CliStreams streams;
        // Opening /dev/full works, but writing to it fails with "No space left on device". When
        // closeOutput is set, runCliWith closes the stream and does not use this path.
        streams.outputPath = "/dev/full";
        streams.closeOutput = closed;
        EXPECT_EQ(runCliWith(streams, {"check", curve()}).exitCode, closed ? 3 : 0);
    }
    const std::vector<Command> commands = {
        {{"--help"}, 1},
        {{"--version"}, 1},
        {{"check", "--help"}, 1},
        {{"volume", curve(), "15"}, 1},
        {{"level", curve(), "50"}, 1},
        {{"check", path("falling.acv")}, 3},
        {{"convert", curve(), "-", "--to", "csv"}, 1},
        {{"import", kExampleReport, "-o", "-", "--columns", "15,29"}, 1},
    };
    for (const bool closed : {false, true}) {
        CliStreams streams;
        streams.outputPath = "/dev/full";
        streams.closeOutput = closed;
        for (const Command& command : commands) {
            const CliRun run = runCliWith(streams, command.arguments);
            EXPECT_EQ(run.exitCode, command.exitCode) << command.arguments[0] << " " << closed;
            // The two kinds of failure need different messages, so a closed stream cannot pass as
            // a full disk.
            EXPECT_TRUE(holds(run.err, closed ? "cannot write to standard output: it is closed"
                                              : "cannot write to standard output: No space left"))
                << run.err;
        }
    }
}

TEST_F(CliUnixTool, standardInputThatCannotBeReadIsAnError) {
    // volume and level get no values here, which makes them read from standard input; the other
    // three name it with a dash.
    const std::vector<std::vector<std::string>> commands = {
        {"volume", curve()},
        {"level", curve()},
        {"check", "-"},
        {"convert", "-", path("out.acv"), "--to", "acv"},
        {"import", "-", "-o", path("out.acv"), "--columns", "15,29"},
    };
    for (const bool closed : {false, true}) {
        CliStreams streams;
        // A folder can be opened for reading, and the error appears when the program tries to read
        // from it. With closeInput set, the stream is closed instead and the path is not used.
        streams.inputPath = path("");  // the scratch folder itself
        streams.closeInput = closed;
        for (const std::vector<std::string>& command : commands) {
            const CliRun run = runCliWith(streams, command);
            EXPECT_EQ(run.exitCode, 2) << command[0] << " " << closed;
            EXPECT_TRUE(holdsIgnoringCase(run.err, closed ? "standard input: it is closed"
                                                          : "standard input: is a directory"))
                << run.err;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(path("out.acv")));
}

TEST_F(CliUnixTool, aFileSizeLimitIsAFailedWriteNotASignal) {
    std::string rows;
    // The rows from 100 to 199 alone take 900 bytes as CSV, such as "100,1000" with its newline at
    // 9 bytes each, so the result cannot fit into the 512 bytes allowed below.
    for (int i = 0; i < 200; ++i) {
        rows += std::to_string(i) + "," + std::to_string(i * 10) + ",\r\n";
    }
    writeFile(path("long.acv"), rows);
    std::string report;
    for (int i = 0; i < 100; ++i) {
        report += std::to_string(i) + ".00 > " + std::to_string(i) + ".50   10.00   0\n";
    }
    writeFile(path("long.txt"), report);
    writeFile(path("kept.csv"), "kept\n");
    writeFile(path("kept.acv"), "kept,1,\r\n");
    CliStreams streams;
    // The system answers a write past this limit with SIGXFSZ, which ends a process by default,
    // and runCliWith would then report 128 plus the signal number. The expected exit code 1 and
    // "File too large" show that the program got a write error instead. The limit also covers the
    // file that collects the messages.
    streams.fileSizeBlocks = 1;
    const std::vector<std::pair<std::vector<std::string>, std::string>> commands = {
        {{"convert", path("long.acv"), path("kept.csv")}, path("kept.csv")},
        {{"import", path("long.txt"), "-o", path("kept.acv"), "--columns", "14,22"},
         path("kept.acv")},
    };
    for (const auto& [arguments, output] : commands) {
        const std::string before = fileText(output);
        const CliRun run = runCliWith(streams, arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments[0] << ": " << run.err;
        EXPECT_TRUE(holds(run.err, "File too large")) << run.err;
        // The earlier content must survive, so a result cut off at the limit may not replace it.
        EXPECT_EQ(fileText(output), before);
    }
}

TEST_F(CliUnixTool, namesThatAreNotUtf8WorkForEveryCommand) {
    // These bytes cannot occur in UTF-8, and a lone \xe9 as in the names below is incomplete
    // there. The file system must accept names as plain bytes for this test to create them.
    const std::string curveName = path("\xff\xfe.acv");
    writeFile(curveName, kCurve);
    EXPECT_EQ(runCli({"volume", curveName, "15"}).out, "level,volume\n15,50.000\n");
    EXPECT_EQ(runCli({"level", curveName, "50"}).exitCode, 0);
    EXPECT_EQ(runCli({"check", curveName}).exitCode, 0);
    const std::string csv = path("caf\xe9.csv");
    ASSERT_EQ(runCli({"convert", curveName, csv}).exitCode, 0);
    EXPECT_EQ(fileText(csv), "elevation,volume\n10,0\n20,100\n30,300\n");
    const std::string back = path("\xe9t\xe9.acv");
    // Going from CSV back to the curve format covers such names as both input and output, and the
    // bytes must match the starting curve.
    ASSERT_EQ(runCli({"convert", csv, back}).exitCode, 0);
    EXPECT_EQ(fileText(back), kCurve);
    const std::string report = path("r\xe9port.txt");
    writeFile(report, fileText(kExampleReport));
    ASSERT_EQ(runCli({"import", report, "-o", path("\xfe.acv"), "--columns", "15,29"}).exitCode, 0);
    EXPECT_EQ(fileText(path("\xfe.acv")), fileText(kExampleCurve));
}

TEST_F(CliUnixTool, refusesWhatIsNotARegularFile) {
    // Nothing writes to this FIFO, so a program that simply opened it for reading would block, and
    // runCli waits for its child without a time limit. /dev/zero below is the opposite case, an
    // input that never ends.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    struct Input {
        std::string name;
        std::string kind;
    };
    const std::vector<Input> inputs = {{"/dev/zero", "is a character device, not a regular file"},
                                       {path("fifo"), "is a FIFO, not a regular file"},
                                       {path(""), "is a directory"}};
    for (const Input& input : inputs) {
        // Each subcommand that takes an input file is tried with each kind, since all of them must
        // refuse it with exit code 2.
        for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
                 {"check", input.name},
                 {"volume", input.name, "1"},
                 {"level", input.name, "1"},
                 {"convert", input.name, path("out.csv"), "--to", "csv"},
                 {"import", input.name, "-o", path("out.acv"), "--columns", "15,29"}}) {
            const CliRun run = runCli(command);
            EXPECT_EQ(run.exitCode, 2) << command[0] << " " << input.name;
            EXPECT_TRUE(holds(run.err, input.kind)) << run.err;
        }
    }
    // Checked after the loops, so one look covers convert and import for all three inputs.
    EXPECT_FALSE(std::filesystem::exists(path("out.csv")));
    EXPECT_FALSE(std::filesystem::exists(path("out.acv")));
}

}  // namespace
}  // namespace tavmeli::testing
