#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <QDir>

namespace tavmeli {
namespace {

// Puts a program path in front, because the cases list only what follows the program name.
CommandLineRequest read(QStringList arguments) {
    arguments.prepend(QStringLiteral("/opt/tavmeli/bin/tavmeli"));
    return readCommandLine(arguments);
}

TEST(CommandLine, versionAndHelpPrintToStandardOutputAndEnd) {
    for (const char* option : {"--version", "-v"}) {
        SCOPED_TRACE(option);
        const CommandLineRequest request = read({QString::fromLatin1(option)});
        EXPECT_FALSE(request.startWindows);
        EXPECT_EQ(request.exitCode, 0);
        // Compared in full, line end included, so a new version number has to be entered here too.
        EXPECT_EQ(request.standardOutput.toStdString(), "tavmeli 1.1.10\n");
        EXPECT_TRUE(request.standardError.isEmpty());
    }
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        // Help wins over everything else on the line.
        const CommandLineRequest request =
            read({QString::fromLatin1(option), "--version", "a.acv"});
        EXPECT_FALSE(request.startWindows);
        EXPECT_EQ(request.exitCode, 0);
        const std::string text = request.standardOutput.toStdString();
        EXPECT_TRUE(text.starts_with("Usage: tavmeli [options] [FILE.acv]\n")) << text;
        // Of the rest of the help text only these three entries are fixed; the wording around them
        // may change.
        for (const char* line : {"-h, --help", "-v, --version", "FILE.acv"}) {
            EXPECT_NE(text.find(line), std::string::npos) << line;
        }
        EXPECT_TRUE(request.standardError.isEmpty());
    }
}

TEST(CommandLine, aWrongLineIsAUsageErrorOnStandardError) {
    // The message is the first line of the error only; the hint that closes each error is added in
    // the comparison. An unknown option is named without its dashes, so "--bogus" gives 'bogus'.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "tavmeli: Unknown option 'bogus'.\n"},
        {{"-x", "lake.acv"}, "tavmeli: Unknown option 'x'.\n"},
        {{"--version=2"}, "tavmeli: Unexpected value after '--version'.\n"},
        {{"lake.acv", "river.acv"}, "tavmeli: only one project file can be opened.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLineRequest request = read(c.arguments);
        EXPECT_FALSE(request.startWindows);
        EXPECT_EQ(request.exitCode, 2);
        EXPECT_TRUE(request.standardOutput.isEmpty());
        EXPECT_EQ(request.standardError.toStdString(),
                  std::string(c.message) + "Try 'tavmeli --help' for more information.\n");
    }
}

TEST(CommandLine, aProjectFileIsHandedOnAsAnAbsolutePath) {
    const QString here = QDir::currentPath();
    // A relative name is resolved against the current folder and its dots are removed: from /a/b,
    // "../data/lake.acv" becomes /a/data/lake.acv. An empty line starts the windows with no file
    // to open.
    const struct {
        QStringList arguments;
        QString fileToOpen;
    } cases[] = {
        {{}, {}},
        {{"lake.acv"}, here + "/lake.acv"},
        {{"../data/lake.acv"}, QDir::cleanPath(here + "/../data/lake.acv")},
        {{"/srv/curves/lake dam.acv"}, "/srv/curves/lake dam.acv"},
        // After "--" a name that starts with a dash is a file, not an option.
        {{"--", "-lake.acv"}, here + "/-lake.acv"},
        {{"Ölsee.acv"}, here + "/Ölsee.acv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLineRequest request = read(c.arguments);
        EXPECT_TRUE(request.startWindows);
        EXPECT_EQ(request.exitCode, 0);
        EXPECT_TRUE(request.standardOutput.isEmpty());
        EXPECT_TRUE(request.standardError.isEmpty());
        EXPECT_EQ(request.fileToOpen, c.fileToOpen);
    }
}

// --history names the store the windows keep their readings in; a URL with a password is
// refused, so no password ends up in a process list.
TEST(CommandLine, historyNamesTheStore) {
    const struct {
        QStringList arguments;
        QString history;
        bool refused;
    } cases[] = {
        {{"--history", "/srv/lake/history.sqlite"}, "/srv/lake/history.sqlite", false},
        {{"--history", "postgresql://tavmeli@db.example:5433/lake", "lake.acv"},
         "postgresql://tavmeli@db.example:5433/lake",
         false},
        {{"--history", "postgresql://tavmeli:secret@db.example/lake"}, {}, true},
        {{"lake.acv"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLineRequest request = read(c.arguments);
        EXPECT_EQ(request.startWindows, !c.refused);
        EXPECT_EQ(request.exitCode, c.refused ? 2 : 0);
        EXPECT_EQ(request.historyLocation, c.history);
        EXPECT_EQ(request.standardError.startsWith(QStringLiteral("tavmeli: --history: ")),
                  c.refused);
    }
}

}  // namespace
}  // namespace tavmeli
