// tavmeli-cli: the command-line companion of Tavmeli over the same rules, for scripts and
// machines without a display.
#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliSupport.h"
#include "cli/CommandArguments.h"
#include "cli/Commands.h"
#include "cli/Usage.h"

namespace {

using namespace tavmeli::cli;

struct Subcommand {
    std::string_view name;
    // The options this subcommand accepts, handed to parseCommandArguments so that each subcommand
    // has its own set.
    std::vector<OptionDefinition> options;
    int (*run)(const CommandArguments&);
};

// Built at the first call and kept for the whole run. The letter is the short form, with 0 for
// none, and the flag tells whether a value follows: --utc alone has false. Names must match those
// in Usage.cpp.
const std::vector<Subcommand>& subcommands() {
    static const std::vector<Subcommand> all = {
        {"volume", {}, runVolume},
        {"level", {}, runLevel},
        {"import", {{"--output", 'o', true}, {"--columns", 0, true}}, runImport},
        {"check", {}, runCheck},
        {"convert", {{"--to", 0, true}}, runConvert},
        {"terrain",
         {{"--output", 'o', true},
          {"--boundary", 0, true},
          {"--step", 0, true},
          {"--rows", 0, true},
          {"--top", 0, true},
          {"--vertical-unit", 0, true},
          {"--csv", 0, true}},
         runTerrain},
        {"history",
         {{"--history", 0, true},
          {"--reservoir", 0, true},
          {"--from", 0, true},
          {"--to", 0, true},
          {"--utc", 0, false},
          {"--at", 0, true},
          {"--gap", 0, true}},
         runHistory},
        {"record",
         {{"--curve", 0, true},
          {"--source", 0, true},
          {"--history", 0, true},
          {"--reservoir", 0, true},
          {"--line-settings", 0, true},
          {"--flow", 0, true},
          {"--units", 0, true}},
         runRecord},
    };
    return all;
}

// Turns a failed write of a help or version text into an exit code, so a script notices it.
int printed(std::string_view text) {
    return writeToStandardOutput(text) ? kExitAnswered : kExitUnanswered;
}

}  // namespace

int main(int argc, char** argv) {
    guardStandardStreams();
    // A write beyond the file-size limit fails with EFBIG and is told like any failed write,
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> all(argv + 1, argv + argc);
    if (all.empty()) {
        return usageError("name a subcommand");
    }
    const std::string& name = all.front();
    if (name == "--help" || name == "-h" || name == "help") {
        return printed(programUsage());
    }
    if (name == "--version") {
        return printed(versionText());
    }
    // The first matching name decides and the loop returns from there; the lines after it are
    // reached only by an unknown name.
    for (const Subcommand& subcommand : subcommands()) {
        if (subcommand.name != name) {
            continue;
        }
        // The subcommand's name is left out: "terrain a.tif -o b.acv" passes on the last three
        // words.
        const std::optional<CommandArguments> arguments = parseCommandArguments(
            subcommand.name, {all.begin() + 1, all.end()}, subcommand.options);
        if (!arguments) {
            return kExitUsage;
        }
        // Comes before the run, so --help works without the operands the subcommand would demand.
        if (arguments->help) {
            return printed(subcommandUsage(subcommand.name));
        }
        return subcommand.run(*arguments);
    }
    // Only the wording differs: "-x" is called an option and "volum" a subcommand, and both are
    // usage errors.
    if (name.starts_with('-')) {
        return usageError("unknown option " + quotedForMessage(name));
    }
    return usageError("unknown subcommand " + quotedForMessage(name));
}
