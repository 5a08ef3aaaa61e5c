/*
 * Translates between the texts of the reservoirs, curves and device statuses tables and their ids,
 * through an in-memory copy of those tables. The lookups by text try the copy, then reload it, and
 * except for knownReservoirId insert a row when the text is still missing. The lookups by id
 * reload on a miss but insert nothing. Both directions of each table are filled and cleared
 * together, and texts pass through storable() before they are compared or inserted, so a cached
 * key equals what the database gives back.
 */
#include "platform/history/HistoryLookups.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace tavmeli {
namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A text as the databases can keep it and give back the same: UTF-8 without NUL characters
// (PostgreSQL refuses both, and a gauge's status field may hold any byte). Other texts lose
// only what cannot be kept, each such byte or character becoming U+FFFD.
std::string storable(const std::string& value) {
    // Plain ASCII without NUL survives the round trip through QString unchanged, so the conversion
    // is skipped for it.
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        return c != '\0' && static_cast<unsigned char>(c) < 0x80;
    });
    if (plain) {
        return value;
    }
    // fromStdString already turns bytes that are not valid UTF-8 into U+FFFD, but it keeps NUL
    // characters, which are replaced separately.
    return text(value).replace(QChar(0), QChar(QChar::ReplacementCharacter)).toStdString();
}

// The lookups by id return references, so their empty results need objects that outlive the call.
const std::string kNoName;
const std::pair<std::string, std::string> kNoCurve;

}  // namespace

// Starts from empty maps so that rows gone from the database, such as those of a rolled-back
// transaction, do not linger. References handed out earlier by the lookups by id become invalid
// here.
void HistoryLookups::reload() {
    forget();
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT id, name FROM reservoirs"))) {
        while (query.next()) {
            const qlonglong id = query.value(0).toLongLong();
            m_reservoirNames[id] = query.value(1).toString().toStdString();
            m_reservoirIds[m_reservoirNames[id]] = id;
        }
    }
    if (query.exec(QStringLiteral("SELECT id, name, hash FROM curves"))) {
        while (query.next()) {
            const qlonglong id = query.value(0).toLongLong();
            m_curves[id] = {query.value(1).toString().toStdString(),
                            query.value(2).toString().toStdString()};
            m_curveIds[m_curves[id]] = id;
        }
    }
    if (query.exec(QStringLiteral("SELECT id, status FROM device_statuses"))) {
        while (query.next()) {
            const qlonglong id = query.value(0).toLongLong();
            m_statuses[id] = query.value(1).toString().toStdString();
            m_statusIds[m_statuses[id]] = id;
        }
    }
    m_loaded = true;
}

void HistoryLookups::forget() {
    m_loaded = false;
    m_reservoirNames.clear();
    m_curves.clear();
    m_statuses.clear();
    m_reservoirIds.clear();
    m_curveIds.clear();
    m_statusIds.clear();
}

// Inserts one row and gets its new id from the same statement through RETURNING, which saves a
// second query. The values are bound in order to the question marks in `insert`. No transaction is
// begun or committed here.
std::optional<qlonglong> HistoryLookups::addRow(const QString& insert, const QVariantList& values,
                                                QString& problem) {
    QSqlQuery query(m_database);
    query.prepare(insert + QStringLiteral(" RETURNING id"));
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec() || !query.next()) {
        problem = query.lastError().text();
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

std::optional<qlonglong> HistoryLookups::knownReservoirId(const std::string& given) {
    const std::string name = storable(given);
    // The first pass trusts the copy in memory if there is one; the second reads the tables again,
    // since another process may have added the name meanwhile. Only after both miss is the name
    // reported as unknown.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!m_loaded || attempt == 1) {
            reload();
        }
        if (const auto found = m_reservoirIds.find(name); found != m_reservoirIds.end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

std::optional<qlonglong> HistoryLookups::reservoirId(const std::string& given, QString& problem) {
    const std::string name = storable(given);
    // The name goes through storable() a second time in there, which changes nothing: its output
    // is already valid UTF-8 without NUL.
    if (const std::optional<qlonglong> known = knownReservoirId(name)) {
        return known;
    }
    const std::optional<qlonglong> id =
        addRow(QStringLiteral("INSERT INTO reservoirs (name) VALUES (?)"), {text(name)}, problem);
    // The maps are updated only once the row exists, so a failed insert leaves no id in memory
    // that the database lacks.
    if (id) {
        m_reservoirIds[name] = *id;
        m_reservoirNames[*id] = name;
    }
    return id;
}

std::optional<qlonglong> HistoryLookups::curveId(const std::string& givenName,
                                                 const std::string& givenHash, QString& problem) {
    const std::string name = storable(givenName);
    const std::string hash = storable(givenHash);
    // Name and hash together form the key: a curve file whose content changed under the same name
    // gets a row and an id of its own, and earlier readings keep pointing to the old one.
    const std::pair<std::string, std::string> key{name, hash};
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!m_loaded || attempt == 1) {
            reload();
        }
        if (const auto found = m_curveIds.find(key); found != m_curveIds.end()) {
            return found->second;
        }
    }
    const std::optional<qlonglong> id =
        addRow(QStringLiteral("INSERT INTO curves (name, hash) VALUES (?, ?)"),
               {text(name), text(hash)}, problem);
    if (id) {
        m_curveIds[key] = *id;
        m_curves[*id] = key;
    }
    return id;
}

std::optional<qlonglong> HistoryLookups::statusId(const std::string& given, QString& problem) {
    const std::string status = storable(given);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!m_loaded || attempt == 1) {
            reload();
        }
        if (const auto found = m_statusIds.find(status); found != m_statusIds.end()) {
            return found->second;
        }
    }
    const std::optional<qlonglong> id = addRow(
        QStringLiteral("INSERT INTO device_statuses (status) VALUES (?)"), {text(status)}, problem);
    if (id) {
        m_statusIds[status] = *id;
        m_statuses[*id] = status;
    }
    return id;
}

const std::string& HistoryLookups::reservoirName(qlonglong id) {
    // While frozen, the reload is skipped even if nothing was loaded, so load the maps before
    // freezing or the result is the empty text. The returned reference lasts until the next
    // reload() or forget(); copy it to keep it longer.
    if (!m_frozen && (!m_loaded || !m_reservoirNames.contains(id))) {
        reload();
    }
    const auto found = m_reservoirNames.find(id);
    return found == m_reservoirNames.end() ? kNoName : found->second;
}

const std::pair<std::string, std::string>& HistoryLookups::curve(qlonglong id) {
    if (!m_frozen && (!m_loaded || !m_curves.contains(id))) {
        reload();
    }
    const auto found = m_curves.find(id);
    return found == m_curves.end() ? kNoCurve : found->second;
}

const std::string& HistoryLookups::status(qlonglong id) {
    if (!m_frozen && (!m_loaded || !m_statuses.contains(id))) {
        reload();
    }
    const auto found = m_statuses.find(id);
    return found == m_statuses.end() ? kNoName : found->second;
}

const std::map<qlonglong, std::string>& HistoryLookups::reservoirs() {
    // Reloads on every call, as a miss cannot reveal that the list has grown. The caller gets a
    // reference to the live map, not a snapshot.
    reload();
    return m_reservoirNames;
}

}  // namespace tavmeli
