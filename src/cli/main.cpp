// tavmeli-cli: the command-line companion of Tavmeli over the same rules, for scripts and
// machines without a display.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "program/ProgramVersion.h"

namespace {

// This text also states the exit codes and the import options that scripts rely on, so it has to
// change together with the dispatch in main and the argument parsing of the subcommands.
constexpr std::string_view kUsage =
    "Usage: tavmeli-cli SUBCOMMAND ARGUMENTS\n"
    "\n"
    "Subcommands:\n"
    "  volume CURVE.acv [LEVEL ...]    the stored volume at each level (levels from standard\n"
    "                                  input, one a line, when none are given); CSV level,volume\n"
    "  level CURVE.acv [VOLUME ...]    the level at which the curve holds each volume (volumes\n"
    "                                  from standard input when none are given); CSV volume,level\n"
    "  import REPORT.txt -o CURVE.acv --columns END1,END2\n"
    "                                  the curve of a volume report, cut at the two column ends\n"
    "  check CURVE.acv                 one line per problem of the curve: a cell that is not a\n"
    "                                  number, an elevation that does not rise, a volume that "
    "falls\n"
    "  convert IN OUT                  .acv to .csv or .csv to .acv, by the file endings\n"
    "\n"
    "Numbers are read and written with \".\" as the decimal sign, whatever the regional settings.\n"
    "Messages go to standard error.\n"
    "\n"
    "Exit codes: 0 every answer was given; 1 some input had no answer (its row is still written,\n"
    "with an empty answer) or the import, the check or a write failed; 2 a usage error or a file\n"
    "that cannot be read at all.\n"
    "\n"
    "  --help       this text\n"
    "  --version    the version\n";

// Written by length, since a string_view need not end in a NUL. This goes through stdio while
// OutputBuffer writes to the descriptor directly; the two do not mix, because main returns right
// after printing here.
void printToStdout(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tavmeli::cli;
    // The program's own name is skipped, so the first element is the subcommand.
    const std::vector<std::string> all(argv + 1, argv + argc);
    if (all.empty()) {
        return usageError("name a subcommand");
    }
    const std::string& name = all.front();
    // The subcommand's name is left out, so in volume and level the curve file is the first
    // argument.
    const std::vector<std::string> arguments(all.begin() + 1, all.end());
    if (name == "--help" || name == "-h" || name == "help") {
        printToStdout(kUsage);
        return kExitAnswered;
    }
    if (name == "--version") {
        printToStdout("tavmeli-cli " + tavmeli::ProgramVersion{}.shortText() + "\n");
        return kExitAnswered;
    }
    // Looked at before the name is matched, so help works for a subcommand without its other
    // arguments, and even an unknown name followed by --help prints the usage and exits with
    // kExitAnswered. Just the first position counts: in "volume CURVE.acv --help" the last word is
    // taken as a level.
    if (!arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h")) {
        printToStdout(kUsage);
        return kExitAnswered;
    }
    // The subcommand's return value becomes the exit status of the process unchanged.
    if (name == "volume") {
        return runVolume(arguments);
    }
    if (name == "level") {
        return runLevel(arguments);
    }
    if (name == "import") {
        return runImport(arguments);
    }
    if (name == "check") {
        return runCheck(arguments);
    }
    if (name == "convert") {
        return runConvert(arguments);
    }
    return usageError("unknown subcommand " + quotedForMessage(name));
}
