#pragma once

#include <string>
#include <vector>

namespace tavmeli::cli {

// The subcommands, each given the arguments after its name; each returns the exit code.
int runVolume(const std::vector<std::string>& arguments);
int runLevel(const std::vector<std::string>& arguments);
int runImport(const std::vector<std::string>& arguments);
int runCheck(const std::vector<std::string>& arguments);
int runConvert(const std::vector<std::string>& arguments);

}  // namespace tavmeli::cli
