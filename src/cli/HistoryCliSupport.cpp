/*
 * Gives the history subcommands what they share: a Qt application object, the settings, the choice
 * and opening of the store, and the reading of time and reservoir options. The usual path runs
 * from the arguments to a location and from there to an open store. Each step that fails tells its
 * reason on stderr and returns nothing, so the caller adds no message of its own.
 */
#include "cli/HistoryCliSupport.h"

#include "cli/CliSupport.h"
#include "platform/ProgramInfo.h"

namespace tavmeli::cli {

// Qt allows one application object in a process, so an existing one is used and not owned.
// QCoreApplication keeps references to argc and argv, which is why members are passed: they must
// live as long as it does.
HistoryCliContext::HistoryCliContext()
    : m_app(QCoreApplication::instance()
                ? nullptr
                : std::make_unique<QCoreApplication>(m_argc, static_cast<char**>(m_argv))),
      m_settings(std::make_unique<SettingsLocation>(
          SettingsLocation::ofProgram(ProgramInfo::ofRunningProgram().folder))) {}

HistoryCliContext::~HistoryCliContext() = default;

std::optional<HistoryLocation> HistoryCliContext::location(
    const CommandArguments& arguments) const {
    // An empty --history (as a service's unset setting gives it) is the default store.
    const std::string* given = arguments.value("--history");
    const HistoryLocationReading reading = historyLocationFor(
        *m_settings, given && !given->empty() ? QString::fromStdString(*given) : QString());
    // Only the problem is told here; an empty location is returned as it is.
    if (!reading.location) {
        printMessage("the history store: " + escapedForMessage(reading.problem.toStdString()));
    }
    return reading.location;
}

std::unique_ptr<HistoryStore> HistoryCliContext::open(const HistoryLocation& location) const {
    HistoryStoreOpening opening = openHistoryStore(location);
    if (!opening.store) {
        printMessage(escapedForMessage(location.displayName().toStdString()) +
                     ": the history store cannot be opened (" +
                     escapedForMessage(opening.problem.toStdString()) + ")");
    }
    // Null when the opening failed, so the caller tests the pointer before use.
    return std::move(opening.store);
}

std::unique_ptr<HistoryStore> HistoryCliContext::openNamed(
    const CommandArguments& arguments) const {
    const std::optional<HistoryLocation> named = location(arguments);
    // Null covers both a location that was refused and a store that did not open; either has been
    // told already.
    return named ? open(*named) : nullptr;
}

// An empty result has two meanings, which refused tells apart: left alone when the option was not
// given, set to true when its text could not be read. It is never set to false, so the caller
// starts it at false and can pass the same flag for several options.
std::optional<HistoryTimeText> HistoryCliContext::timeOption(const CommandArguments& arguments,
                                                             std::string_view name,
                                                             bool& refused) const {
    const std::string* text = arguments.value(name);
    if (!text) {
        return std::nullopt;
    }
    HistoryTimeParse parse = parseHistoryTime(*text, m_zone);
    if (!parse.time) {
        refused = true;
        printMessage(std::string(name) + ": " + escapedForMessage(parse.problem));
    }
    return parse.time;
}

std::optional<std::string> chosenReservoir(const CommandArguments& arguments, HistoryStore& store,
                                           std::string_view command) {
    // A name given by the user is returned without a look at the store, so it may be one that has
    // no readings yet.
    if (const std::string* given = arguments.value("--reservoir")) {
        return *given;
    }
    const std::vector<std::string> names = store.reservoirs();
    // Without the option, only a store with exactly one reservoir leaves no doubt.
    if (names.size() == 1) {
        return names.front();
    }
    if (names.empty()) {
        printMessage(std::string(command) + ": the store holds no readings; name the reservoir " +
                     "with --reservoir");
        return std::nullopt;
    }
    std::string list;
    for (const std::string& name : names) {
        // The separator goes before every name but the first, so two names are joined by one
        // comma.
        list += (list.empty() ? "" : ", ") + quotedForMessage(name);
    }
    printMessage(std::string(command) +
                 ": the store holds several reservoirs; choose one with --reservoir: " + list);
    return std::nullopt;
}

}  // namespace tavmeli::cli
