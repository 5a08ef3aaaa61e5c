#pragma once

#include <QSqlDatabase>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace tavmeli {

// The small tables the readings point into (reservoirs, curves, device statuses), held in memory
// both ways. Ids are added inside the caller's transaction; forget() drops what that transaction
// may have added when it is rolled back.
class HistoryLookups {
  public:
    explicit HistoryLookups(QSqlDatabase& database) : m_database(database) {}

    // The id of the name (or curve), added when it is new; nothing with `problem` set on failure.
    // A text that is no UTF-8 or holds NUL characters is kept with U+FFFD in their place.
    std::optional<qlonglong> reservoirId(const std::string& name, QString& problem);
    std::optional<qlonglong> curveId(const std::string& name, const std::string& hash,
                                     QString& problem);
    std::optional<qlonglong> statusId(const std::string& status, QString& problem);
    // The id of a reservoir already stored, without adding it.
    std::optional<qlonglong> knownReservoirId(const std::string& name);

    // Names by id, read again from the database when an id is not known yet (another process
    // may have added it). Empty texts for an id the database does not hold.
    const std::string& reservoirName(qlonglong id);
    const std::pair<std::string, std::string>& curve(qlonglong id);
    const std::string& status(qlonglong id);

    // The reservoirs by id, as stored now.
    const std::map<qlonglong, std::string>& reservoirs();

    void forget();
    // While frozen, an unknown id is not looked up (it gives empty texts): a PostgreSQL result
    // read row by row would be lost to another query on the connection.
    void setFrozen(bool frozen) { m_frozen = frozen; }

  private:
    void reload();
    std::optional<qlonglong> addRow(const QString& insert, const QVariantList& values,
                                    QString& problem);

    QSqlDatabase& m_database;
    bool m_loaded = false;
    bool m_frozen = false;
    std::map<qlonglong, std::string> m_reservoirNames;
    std::unordered_map<qlonglong, std::pair<std::string, std::string>> m_curves;
    std::unordered_map<qlonglong, std::string> m_statuses;
    std::unordered_map<std::string, qlonglong> m_reservoirIds;
    std::map<std::pair<std::string, std::string>, qlonglong> m_curveIds;
    std::unordered_map<std::string, qlonglong> m_statusIds;
};

}  // namespace tavmeli
