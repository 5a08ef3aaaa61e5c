#pragma once

#include "cli/CommandArguments.h"

namespace tavmeli::cli {

// The actions of "history", each given the arguments with the action as the first operand.
int runHistoryExport(const CommandArguments& arguments);
int runHistoryDaily(const CommandArguments& arguments);
int runHistoryImport(const CommandArguments& arguments);

}  // namespace tavmeli::cli
