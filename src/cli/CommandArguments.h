#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavmeli::cli {

// An option a subcommand takes: its long name ("--output"), its one-letter name ('o', or 0 for
// none) and whether a value follows it.
struct OptionDefinition {
    std::string_view longName;
    char shortName = 0;
    bool takesValue = true;
};

// A subcommand's arguments, taken apart as the usual Unix tools do: options anywhere, as
// "--name VALUE", "--name=VALUE", "-n VALUE" or "-nVALUE"; "--" ends the options; "-" alone, and
// a word that begins with "-" and a digit or a "." (a negative number), is an operand.
struct CommandArguments {
    std::vector<std::string> operands;
    std::map<std::string, std::string, std::less<>> values;  // by long name, the last one given
    bool help = false;                                       // "--help" or "-h" was given

    const std::string* value(std::string_view longName) const;
};

// The arguments, or nothing after a usage error was told (an unknown option, with its dashes, or
// one whose value is missing).
std::optional<CommandArguments> parseCommandArguments(std::string_view subcommand,
                                                      const std::vector<std::string>& arguments,
                                                      std::span<const OptionDefinition> options);

}  // namespace tavmeli::cli
