/*
 * Keeps the keys of stored readings in a hash set, so that looking for a reading needs no query of
 * its own. timeStretches() cuts a list of times into ranges, load() adds one reservoir's readings
 * in a range to the set, and contains() answers from the set alone. A range that was not loaded
 * looks the same as an empty one, so load() has to come first.
 */
#include "platform/history/StoredReadingKeys.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <functional>

#include "platform/history/StoredNumber.h"

namespace tavmeli {

std::size_t StoredReadingKeys::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::int64_t>{}(key.takenAt);
    // Mixing in shifts of the running hash makes the order of the fields matter, so equal numbers
    // in two fields do not cancel out under XOR.
    hash ^=
        std::hash<qlonglong>{}(key.reservoir) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    hash ^= std::hash<double>{}(key.level) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash ^ (static_cast<std::size_t>(key.source) << 1);
}

bool StoredReadingKeys::load(QSqlDatabase& database, qlonglong reservoir, std::int64_t from,
                             std::int64_t to, QString& problem) {
    QSqlQuery stored(database);
    stored.setForwardOnly(true);
    if (!stored.prepare(QStringLiteral("SELECT taken_at, level, source FROM readings "
                                       "WHERE reservoir_id = ? AND taken_at BETWEEN ? AND ?"))) {
        problem = stored.lastError().text();
        return false;
    }
    stored.bindValue(0, reservoir);
    stored.bindValue(1, qlonglong{from});
    stored.bindValue(2, qlonglong{to});
    if (!stored.exec()) {
        problem = stored.lastError().text();
        return false;
    }
    while (stored.next()) {
        // A reading without a level gets no key, so contains() does not find it.
        if (const std::optional<double> level = numberFromStore(stored.value(1))) {
            m_keys.insert(
                {reservoir, stored.value(0).toLongLong(), *level, stored.value(2).toInt()});
        }
    }
    return true;
}

bool StoredReadingKeys::contains(qlonglong reservoir, std::int64_t takenAt, double level,
                                 int source) const {
    // The level has to be equal as a double, without tolerance.
    return m_keys.contains({reservoir, takenAt, level, source});
}

std::vector<std::pair<std::int64_t, std::int64_t>> timeStretches(std::vector<std::int64_t> times,
                                                                 std::int64_t gap) {
    std::sort(times.begin(), times.end());
    std::vector<std::pair<std::int64_t, std::int64_t>> stretches;
    for (const std::int64_t time : times) {
        // With a gap of 10, the times 10, 20 and 31 give the stretches 10 to 20 and 31 to 31: a
        // distance of exactly the gap still joins.
        if (stretches.empty() || time - stretches.back().second > gap) {
            stretches.emplace_back(time, time);
        } else {
            stretches.back().second = time;
        }
    }
    return stretches;
}

}  // namespace tavmeli
