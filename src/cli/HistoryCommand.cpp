// tavmeli-cli history export|daily|import: the history of readings as CSV, and files read into it.
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/HistoryCommands.h"

namespace tavmeli::cli {

int runHistory(const CommandArguments& arguments) {
    if (arguments.operands.empty()) {
        return usageError("history: name what to do: export, daily or import");
    }
    const std::string& action = arguments.operands.front();
    if (action == "export") {
        return runHistoryExport(arguments);
    }
    if (action == "daily") {
        return runHistoryDaily(arguments);
    }
    if (action == "import") {
        return runHistoryImport(arguments);
    }
    return usageError("history: " + quotedForMessage(action) + " is none of export, daily, import");
}

}  // namespace tavmeli::cli
