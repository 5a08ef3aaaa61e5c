/*
 * Decides where the history is kept and turns text into a checked HistoryLocation.
 * historyLocationFor picks the source in the order command line, history.ini, default file, and
 * hands a given text to historyLocationFromText, which sends server URLs to serverLocation and
 * takes other text without "://" as an SQLite path. A result holds either a location or a problem
 * text, so callers must test location before using it. No database is opened here; a location can
 * still prove unreachable later.
 */
#include "platform/history/HistoryLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include "platform/SettingsLocation.h"

namespace tavmeli {
namespace {

HistoryLocationReading problem(const QString& text) {
    return {std::nullopt, text};
}

bool isServerUrl(const QString& text) {
    return text.startsWith(QStringLiteral("postgresql://"), Qt::CaseInsensitive) ||
           text.startsWith(QStringLiteral("postgres://"), Qt::CaseInsensitive);
}

HistoryLocationReading serverLocation(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        return problem(
            QStringLiteral("\"%1\" is no valid database address: %2").arg(text, url.errorString()));
    }
    const QString authority =
        text.section(QStringLiteral("://"), 1).section(QLatin1Char('/'), 0, 0);
    const bool hasUserInfo = authority.contains(QLatin1Char('@'));
    if (!url.password().isEmpty() ||
        (hasUserInfo && authority.section(QLatin1Char('@'), 0, -2).contains(QLatin1Char(':')))) {
        return problem(
            QStringLiteral("The database address carries a password. Tavmeli keeps no "
                           "password: put it in ~/.pgpass or PGPASSWORD and give the "
                           "address without it."));
    }
    if (url.hasQuery() || url.hasFragment()) {
        return problem(
            QStringLiteral("The database address \"%1\" has options Tavmeli does not read.")
                .arg(text));
    }
    HistoryLocation location;
    location.kind = HistoryLocation::Kind::PostgreSQL;
    location.host = url.host(QUrl::FullyDecoded);
    if (location.host.isEmpty()) {
        location.host = QStringLiteral("localhost");
    }
    location.port = url.port(5432);
    location.user = url.userName(QUrl::FullyDecoded);
    QString database = url.path(QUrl::FullyDecoded);
    // The URL's path brings its leading slash along: "/water" becomes "water". A slash still left,
    // as in "/water/old", gets the address refused, as does an empty name.
    if (database.startsWith(QLatin1Char('/'))) {
        database.remove(0, 1);
    }
    if (database.isEmpty() || database.contains(QLatin1Char('/'))) {
        return problem(
            QStringLiteral("The database address \"%1\" names no database (…/dbname at the end).")
                .arg(text));
    }
    location.database = database;
    return {location, {}};
}

}  // namespace

QString HistoryLocation::displayName() const {
    if (kind == Kind::SQLite) {
        return sqlitePath;
    }
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath(QLatin1Char('/') + database);
    return url.toString(QUrl::FullyEncoded);
}

HistoryLocationReading historyLocationFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return problem(
            QStringLiteral("No history database is named: give the path of an SQLite "
                           "file or a postgresql://user@host:port/dbname address."));
    }
    if (isServerUrl(trimmed)) {
        return serverLocation(trimmed);
    }
    if (trimmed.contains(QStringLiteral("://"))) {
        return problem(
            QStringLiteral("\"%1\" is no database Tavmeli knows: give the path of an SQLite file "
                           "or a postgresql:// address.")
                .arg(trimmed));
    }
    QString path = trimmed;
    // mid(1) drops just the tilde, so "~/a.sqlite" becomes the home folder plus "/a.sqlite". A
    // form such as "~anna/a.sqlite" is not expanded.
    if (path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/"))) {
        path = QDir::homePath() + path.mid(1);
    }
    HistoryLocation location;
    // A relative path is resolved against the current directory here; historyLocationFor replaces
    // that result for values from history.ini. The kind stays at its default, SQLite.
    location.sqlitePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return {location, {}};
}

HistoryLocationReading historyLocationFor(const SettingsLocation& settings,
                                          const QString& commandLineValue) {
    // Null stands for no value given. An empty but non-null text goes on to
    // historyLocationFromText and is refused there, instead of silently falling back to the
    // settings.
    if (!commandLineValue.isNull()) {
        return historyLocationFromText(commandLineValue);
    }
    const QString iniPath = settings.filePath(QStringLiteral("history.ini"));
    if (QFileInfo::exists(iniPath)) {
        const QSettings ini(iniPath, QSettings::IniFormat);
        const QString value = ini.value(QStringLiteral("History/Database")).toString();
        if (!value.trimmed().isEmpty()) {
            HistoryLocationReading reading = historyLocationFromText(value);
            if (!reading.location) {
                reading.problem = QStringLiteral("%1: %2").arg(iniPath, reading.problem);
            } else if (reading.location->kind == HistoryLocation::Kind::SQLite &&
                       QDir::isRelativePath(value.trimmed()) &&
                       !value.trimmed().startsWith(QLatin1Char('~'))) {
                // A file named in a settings file lies beside it, wherever the program starts.
                reading.location->sqlitePath =
                    QDir::cleanPath(QDir(settings.folder()).absoluteFilePath(value.trimmed()));
            }
            return reading;
        }
    }
    HistoryLocation location;
    location.sqlitePath = settings.filePath(QStringLiteral("history.sqlite"));
    return {location, {}};
}

}  // namespace tavmeli
