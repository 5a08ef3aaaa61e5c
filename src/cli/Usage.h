#pragma once

#include <string_view>

namespace tavmeli::cli {

// The text of "tavmeli-cli --help".
std::string_view programUsage();
// The text of "tavmeli-cli SUBCOMMAND --help"; empty for a name that is no subcommand.
std::string_view subcommandUsage(std::string_view subcommand);
// The text of "tavmeli-cli --version": the version, the copyright line and the licence.
std::string versionText();

}  // namespace tavmeli::cli
