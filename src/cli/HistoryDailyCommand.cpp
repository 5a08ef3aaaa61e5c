// tavmeli-cli history daily: one row per local day, the level and volume at the daily hour.
#include <charconv>

#include "cli/CliSupport.h"
#include "cli/HistoryCliSupport.h"
#include "cli/HistoryCommands.h"
#include "cli/OutputBuffer.h"
#include "history/DailyValues.h"
#include "history/HistoryCsv.h"
#include "history/LocalDay.h"

namespace tavmeli::cli {
namespace {

// "07:00": hours 0 to 23, minutes 0 to 59.
bool readDailyHour(std::string_view text, DailyValuesOptions& options) {
    // The length is fixed at five, so "7:00" is refused and each part below has exactly two
    // characters.
    if (text.size() != 5 || text[2] != ':') {
        return false;
    }
    const auto number = [](std::string_view digits, int& value) {
        const std::from_chars_result r =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars takes a leading minus, so in "-5:00" the hour would read as -5 and pass the
        // upper bound in the return below. The digit test refuses it, and the pointer test refuses
        // a part read only halfway, such as "1x".
        return r.ec == std::errc() && r.ptr == digits.data() + digits.size() &&
               digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // The fields are written before their range is tested: "24:00" is refused but leaves 24 in
    // options.hour. The caller must drop the options after a false, as dailyOptions does.
    return number(text.substr(0, 2), options.hour) && number(text.substr(3, 2), options.minute) &&
           options.hour <= 23 && options.minute <= 59;
}

// Whole minutes, 1 to a year's.
bool readGapMinutes(std::string_view text, DailyValuesOptions& options) {
    long minutes = 0;
    const std::from_chars_result r =
        std::from_chars(text.data(), text.data() + text.size(), minutes);
    // The pointer test refuses trailing text such as "90m". "90" passes and is stored as 5400
    // seconds.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || minutes < 1 ||
        minutes > 366L * 24 * 60) {
        return false;
    }
    options.gapLimitSeconds = minutes * 60;
    return true;
}

// Each refusal is told here, so the caller only turns an empty result into its exit status; the
// status usageError returns is not used. Options that are not given keep the defaults of
// DailyValuesOptions.
std::optional<DailyValuesOptions> dailyOptions(const CommandArguments& arguments,
                                               const HistoryCliContext& context) {
    DailyValuesOptions options;
    if (const std::string* at = arguments.value("--at"); at && !readDailyHour(*at, options)) {
        usageError("history daily: --at " + quotedForMessage(*at) + " is no time of day (HH:MM)");
        return std::nullopt;
    }
    if (const std::string* gap = arguments.value("--gap"); gap && !readGapMinutes(*gap, options)) {
        usageError("history daily: --gap " + quotedForMessage(*gap) +
                   " is no number of minutes (1 or more)");
        return std::nullopt;
    }
    // One flag serves both calls and is tested after the second, so a bad --from does not keep a
    // bad --to from being told in the same run.
    bool refused = false;
    const std::optional<HistoryTimeText> from = context.timeOption(arguments, "--from", refused);
    const std::optional<HistoryTimeText> to = context.timeOption(arguments, "--to", refused);
    if (refused) {
        return std::nullopt;
    }
    // A time stands for its local date.
    if (from) {
        options.from = from->localDate;
    }
    if (to) {
        options.to = to->localDate;
    }
    // Only dates are compared: 18:00 and 06:00 of the same date pass and ask for that one day.
    if (options.from && options.to && *options.to < *options.from) {
        usageError("history daily: --to lies before --from");
        return std::nullopt;
    }
    return options;
}

// The readings the days need: from the day before the first (for its change) to the last, and
// the gap limit around them.
HistoryQuery dailyQuery(std::string reservoir, const DailyValuesOptions& options,
                        const LocalTimeZone& zone) {
    HistoryQuery query;
    query.reservoir = std::move(reservoir);
    // In milliseconds, as the query's bounds are. With --gap 90 it is (5400 + 86400) * 1000 =
    // 91,800,000, a day and a half hour more than an hour.
    const std::int64_t margin = (options.gapLimitSeconds + kSecondsPerDay) * 1000;
    if (options.from) {
        // Stepping back by day number carries over month and year ends: the day before 1 March
        // comes out as 28 or 29 February.
        const CivilDate before = civilFromDays(daysFromCivil(*options.from) - 1);
        // The bounds come from the time zone, as a local day with a clock change is not 24 hours
        // long. They are in seconds, hence the factor 1000. Without --from or --to that side of
        // the query is left as constructed.
        query.from = localDayBounds(zone, before).start * 1000 - margin;
    }
    if (options.to) {
        query.to = localDayBounds(zone, *options.to).end * 1000 + margin;
    }
    return query;
}

}  // namespace

int runHistoryDaily(const CommandArguments& arguments) {
    if (arguments.operands.size() > 1) {
        return usageError("history daily: unexpected " + quotedForMessage(arguments.operands[1]));
    }
    HistoryCliContext context;
    // The options are checked before the store is opened, so a mistyped one ends the command
    // without touching it.
    const std::optional<DailyValuesOptions> options = dailyOptions(arguments, context);
    if (!options) {
        return kExitUsage;
    }
    const std::unique_ptr<HistoryStore> store = context.openNamed(arguments);
    if (!store) {
        return kExitUsage;
    }
    OutputBuffer out;
    out.append(kDailyCsvHeader);
    out.append('\n');
    // An empty store is no mistake of the user: the header goes out alone and the command counts
    // as answered. Without this branch chosenReservoir would have nothing to choose and the
    // command would end with the usage status.
    if (!arguments.value("--reservoir") && store->reservoirs().empty()) {
        return out.flush() ? kExitAnswered : kExitUnanswered;
    }
    const std::optional<std::string> reservoir =
        chosenReservoir(arguments, *store, "history daily");
    if (!reservoir) {
        return kExitUsage;
    }
    const std::vector<HistoryReading> readings =
        store->readings(dailyQuery(*reservoir, *options, context.zone()));
    std::string text;
    // The readings reach beyond the days asked for, so dailyValues gets the same options again,
    // with the days, the daily hour and the gap limit.
    for (const DailyValueRow& row : dailyValues(readings, context.zone(), *options)) {
        appendDailyCsvRow(text, row);
    }
    out.append(text);
    return out.flush() ? kExitAnswered : kExitUnanswered;
}

}  // namespace tavmeli::cli
