#pragma once

#include <QString>
#include <optional>

namespace tavmeli {

class SettingsLocation;

// Where the history of readings is kept: an SQLite file (history.sqlite in the settings folder
// by default) or a PostgreSQL database shared between machines. The password of a server is never
// part of it: libpq takes it from ~/.pgpass or PGPASSWORD.
struct HistoryLocation {
    enum class Kind { SQLite, PostgreSQL };
    Kind kind = Kind::SQLite;
    QString sqlitePath;  // SQLite only
    QString host;        // PostgreSQL only, the rest too
    int port = 5432;
    QString user;
    QString database;

    // "postgresql://user@host:5432/dbname" or the SQLite file's path, for messages.
    QString displayName() const;
};

struct HistoryLocationReading {
    std::optional<HistoryLocation> location;
    QString problem;  // why the text names no store, when location is empty
};

// Reads a --history argument or a Database= value: a postgresql:// (or postgres://) URL, or the
// path of an SQLite file. A URL that carries a password is refused, so no password is ever kept
// in a file or a process list.
HistoryLocationReading historyLocationFromText(const QString& text);

// The store the program uses: --history when given, else [History] Database= of history.ini in
// the settings folder (a relative file path there is taken from that folder), else
// history.sqlite there.
HistoryLocationReading historyLocationFor(const SettingsLocation& settings,
                                          const QString& commandLineValue);

}  // namespace tavmeli
