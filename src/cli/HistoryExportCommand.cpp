// tavmeli-cli history export: the readings as CSV, oldest first.
#include "cli/CliSupport.h"
#include "cli/HistoryCliSupport.h"
#include "cli/HistoryCommands.h"
#include "cli/OutputBuffer.h"
#include "history/HistoryCsv.h"
#include "history/LocalDay.h"

namespace tavmeli::cli {
namespace {

// The end of a period given as --to: a date includes its whole day, a time is the first instant
// left out.
UtcMilliseconds periodEnd(const HistoryTimeText& to, const LocalTimeZone& zone) {
    // Day bounds are in seconds and need the factor 1000, while the instant is in milliseconds
    // already. For the date 10 May the result is the local midnight that ends that day.
    return to.dateOnly ? localDayBounds(zone, to.localDate).end * 1000 : to.instant;
}

}  // namespace

// Rows are written while the store is visited, so the readings are not gathered in a list here as
// history daily does. No reservoir has to be chosen either: without --reservoir the query's field
// stays as constructed.
int runHistoryExport(const CommandArguments& arguments) {
    if (arguments.operands.size() > 1) {
        return usageError("history export: unexpected " + quotedForMessage(arguments.operands[1]));
    }
    HistoryCliContext context;
    bool refused = false;
    const std::optional<HistoryTimeText> from = context.timeOption(arguments, "--from", refused);
    const std::optional<HistoryTimeText> to = context.timeOption(arguments, "--to", refused);
    if (refused) {
        return kExitUsage;
    }
    const std::unique_ptr<HistoryStore> store = context.openNamed(arguments);
    if (!store) {
        return kExitUsage;
    }
    HistoryQuery query;
    if (const std::string* reservoir = arguments.value("--reservoir")) {
        query.reservoir = *reservoir;
    }
    if (from) {
        query.from = from->instant;
    }
    if (to) {
        query.to = periodEnd(*to, context.zone());
    }
    const bool utc = arguments.value("--utc") != nullptr;
    OutputBuffer out;
    out.append(kHistoryCsvHeader);
    out.append('\n');
    // One cache serves all rows of the visit and must outlive it, as the rows are given a pointer
    // to it. With --utc they get a null pointer instead.
    ZoneOffsetCache offsets(context.zone());
    std::string row;
    const HistoryStoreResult result = store->visitReadings(query, [&](const HistoryReading& r) {
        row.clear();
        appendHistoryCsvRow(row, r, utc ? nullptr : &offsets);
        out.append(row);
        // Turns false once the output has failed, for example on a closed pipe, so that the visit
        // need not go on for rows nobody receives.
        return !out.failed();
    });
    // Flushed before the store's result is looked at, so rows read ahead of a store failure still
    // go out.
    const bool written = out.flush();
    if (!result.ok) {
        printMessage("history export: the store could not be read (" +
                     escapedForMessage(result.problem.toStdString()) + ")");
        return kExitUnanswered;
    }
    return written ? kExitAnswered : kExitUnanswered;
}

}  // namespace tavmeli::cli
