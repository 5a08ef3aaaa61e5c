#pragma once

#include <QCoreApplication>
#include <memory>
#include <optional>
#include <string>

#include "cli/CommandArguments.h"
#include "history/CivilCalendar.h"
#include "history/HistoryTimeText.h"
#include "platform/SettingsLocation.h"
#include "platform/history/HistoryLocation.h"
#include "platform/history/HistoryStore.h"
#include "platform/history/SystemTimeZone.h"

namespace tavmeli::cli {

// What the history's subcommands share: a Qt application (for the database drivers and the
// program's folder), the machine's time zone and the settings folder.
class HistoryCliContext {
  public:
    HistoryCliContext();
    ~HistoryCliContext();
    HistoryCliContext(const HistoryCliContext&) = delete;
    HistoryCliContext& operator=(const HistoryCliContext&) = delete;

    const SystemTimeZone& zone() const { return m_zone; }
    const SettingsLocation& settings() const { return *m_settings; }

    // The store --history names, else the one of history.ini, else history.sqlite in the
    // settings folder; nothing with the reason told on stderr.
    std::optional<HistoryLocation> location(const CommandArguments& arguments) const;
    // The store opened at the location; nothing with the reason told on stderr.
    std::unique_ptr<HistoryStore> open(const HistoryLocation& location) const;
    // The store the arguments name, opened; nothing with the reason told on stderr.
    std::unique_ptr<HistoryStore> openNamed(const CommandArguments& arguments) const;

    // The time of an option (--from, --to), or nothing: absent, or refused with a message (then
    // `refused` is set).
    std::optional<HistoryTimeText> timeOption(const CommandArguments& arguments,
                                              std::string_view name, bool& refused) const;

  private:
    int m_argc = 1;
    char m_name[12] = "tavmeli-cli";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
    SystemTimeZone m_zone;
    std::unique_ptr<SettingsLocation> m_settings;
};

// The reservoir a command is about: --reservoir, else the store's only one; nothing, with the
// reservoirs named on stderr, when it holds several, and with a message when it holds none and
// `noneIsAnError`.
std::optional<std::string> chosenReservoir(const CommandArguments& arguments, HistoryStore& store,
                                           std::string_view command);

}  // namespace tavmeli::cli
