// tavmeli-cli history import FILE.csv: a gauge log or a history export read into the store.
#include "cli/CliSupport.h"
#include "cli/FileArguments.h"
#include "cli/HistoryCliSupport.h"
#include "cli/HistoryCommands.h"
#include "history/HistoryCsvReader.h"

namespace tavmeli::cli {

// The first operand is the action itself, so exactly two operands mean one file. Readings are
// stored only near the end, in a single appendNew call, after the file has been parsed and each
// reading has its reservoir.
int runHistoryImport(const CommandArguments& arguments) {
    const std::vector<std::string>& operands = arguments.operands;
    if (operands.size() != 2) {
        return usageError(operands.size() < 2 ? "history import: name the CSV file"
                                              : "history import: one file at a time");
    }
    const std::string& name = operands[1];
    HistoryCliContext context;
    const std::optional<HistoryLocation> location = context.location(arguments);
    if (!location) {
        return kExitUsage;
    }
    const std::optional<std::string> text = readInputText(name);
    if (!text) {
        return kExitUsage;
    }
    // Opened only after the file was read: a mistyped file name ends the command before the store
    // is opened.
    const std::unique_ptr<HistoryStore> store = context.open(*location);
    if (!store) {
        return kExitUsage;
    }
    HistoryCsvReading reading = readHistoryCsv(*text, context.zone(), {});
    const std::string shown = shownInputName(name);
    // A problem of the file as a whole ends the import with nothing stored. Problems of single
    // rows are told further down, and the remaining rows still go in.
    if (!reading.problem.empty()) {
        printMessage(shown + ": " + reading.problem);
        return kExitUsage;
    }
    // A gauge log names no reservoir; an export names its own in each row.
    if (reading.format == HistoryCsvFormat::GaugeLog) {
        // For a gauge log the reservoir comes from --reservoir or is the store's only one. For an
        // export this choice is skipped, so several reservoirs in the store are no obstacle.
        const std::optional<std::string> reservoir =
            chosenReservoir(arguments, *store, "history import");
        if (!reservoir) {
            return kExitUsage;
        }
        for (HistoryReading& r : reading.readings) {
            r.reservoir = *reservoir;
        }
    }
    for (const std::string& problem : reading.rowProblems) {
        printMessage(shown + ": " + escapedForMessage(problem) + "; the row is left out");
    }
    std::size_t added = 0;
    // `added` is set by the call and counts the new readings only. Of 100 readings with 40 added,
    // the summary tells 40 added and 60 already in the store.
    const HistoryStoreResult result = store->appendNew(reading.readings, added);
    if (!result.ok) {
        printMessage(shown + ": nothing was imported, the store could not be written (" +
                     escapedForMessage(result.problem.toStdString()) + ")");
        return kExitUnanswered;
    }
    std::string summary = shown + ": " + std::to_string(added) + " readings added, " +
                          std::to_string(reading.readings.size() - added) + " already in the store";
    // Rows without a level are counted for information and do not change the exit status, unlike
    // the rows left out.
    if (reading.format == HistoryCsvFormat::GaugeLog) {
        summary += ", " + std::to_string(reading.withoutLevel) + " rows without a level";
    }
    if (!reading.rowProblems.empty()) {
        summary += ", " + std::to_string(reading.rowProblems.size()) + " rows left out";
    }
    printMessage(summary);
    // A row left out gives the unanswered status even though the other readings are now stored, so
    // a script can notice an incomplete import.
    return reading.rowProblems.empty() ? kExitAnswered : kExitUnanswered;
}

}  // namespace tavmeli::cli
