/*
 * Sorts a subcommand's words into operands and options in one pass from left to right, and looks
 * option values up again by long name. The caller passes the table of known options, and the
 * parser compares words with that table and with the help names alone. Whatever spelling the user
 * chose, a value is stored under the long name, so a subcommand asks for one name only. The first
 * word that cannot be placed ends the parse with a usage error and no partial result.
 */
#include "cli/CommandArguments.h"

#include <algorithm>
#include <cctype>

#include "cli/CliSupport.h"

namespace tavmeli::cli {
namespace {

// Looks at the second character only: "-5" and "-.5" are operands, "-o5" is an option. An option
// table therefore cannot use a digit as a short name, since such a word never reaches the lookup.
bool isNegativeNumber(std::string_view word) {
    return word.size() >= 2 && word[0] == '-' &&
           (std::isdigit(static_cast<unsigned char>(word[1])) != 0 || word[1] == '.');
}

// The option whose name matches, or nothing.
template <class Matches>
const OptionDefinition* findOption(std::span<const OptionDefinition> options, Matches matches) {
    const auto found = std::find_if(options.begin(), options.end(), matches);
    return found == options.end() ? nullptr : &*found;
}

}  // namespace

// Null means the option was not given; a flag that was given has an empty string. The pointer
// leads into the map, so it holds only as long as these arguments do.
const std::string* CommandArguments::value(std::string_view longName) const {
    const auto found = values.find(longName);
    return found == values.end() ? nullptr : &found->second;
}

std::optional<CommandArguments> parseCommandArguments(std::string_view subcommand,
                                                      const std::vector<std::string>& arguments,
                                                      std::span<const OptionDefinition> options) {
    const std::string prefix = std::string(subcommand) + ": ";
    CommandArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // "-" must be caught here, because the short-name branch below reads word[1]. An empty
        // word is an operand too.
        if (optionsEnded || word == "-" || !word.starts_with('-') || isNegativeNumber(word)) {
            parsed.operands.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (word == "--help" || word == "-h") {
            parsed.help = true;
            continue;
        }
        const OptionDefinition* option = nullptr;
        std::optional<std::string> attached;
        std::string shownName;
        if (word.starts_with("--")) {
            const std::size_t equals = word.find('=');
            // Without "=" the position is npos and substr takes the whole word; "--to=csv" gives
            // the name "--to" and the value "csv".
            shownName = word.substr(0, equals);
            option = findOption(options, [&shownName](const OptionDefinition& o) {
                return o.longName == shownName;
            });
            if (equals != std::string::npos) {
                attached = word.substr(equals + 1);
            }
        } else {
            option = findOption(
                options, [&word](const OptionDefinition& o) { return o.shortName == word[1]; });
            shownName = option == nullptr ? word : word.substr(0, 2);
            if (word.size() > 2) {
                attached = word.substr(2);
            }
        }
        // A flag takes no attached text, so short flags cannot be bundled: "-ab" is refused even
        // when both letters are flags.
        if (option == nullptr || (!option->takesValue && attached)) {
            usageError(prefix + "unknown option " +
                       quotedForMessage(option != nullptr ? word : shownName));
            return std::nullopt;
        }
        if (!option->takesValue) {
            parsed.values[std::string(option->longName)] = {};
            continue;
        }
        if (!attached) {
            if (i + 1 >= arguments.size()) {
                usageError(prefix + shownName + " needs a value");
                return std::nullopt;
            }
            // The next word is taken whatever it looks like, even "--" or "--help", and the
            // increment keeps the loop from reading it again.
            attached = arguments[++i];
        }
        parsed.values[std::string(option->longName)] = *attached;
    }
    return parsed;
}

}  // namespace tavmeli::cli
