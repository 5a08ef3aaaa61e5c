#pragma once

#include "cli/CommandArguments.h"

namespace tavmeli::cli {

// The subcommands, each given its arguments taken apart; each returns the exit code.
int runVolume(const CommandArguments& arguments);
int runLevel(const CommandArguments& arguments);
int runImport(const CommandArguments& arguments);
int runCheck(const CommandArguments& arguments);
int runConvert(const CommandArguments& arguments);
int runTerrain(const CommandArguments& arguments);
int runHistory(const CommandArguments& arguments);
int runRecord(const CommandArguments& arguments);

}  // namespace tavmeli::cli
