#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tavmeli {

// The time, level and source of stored readings, read for the stretches of time a batch covers,
// so that an import checks a batch against the store with one query per stretch rather than one
// per reading.
class StoredReadingKeys {
  public:
    // Adds the keys of the readings of the reservoir taken from `from` to `to`, both included.
    bool load(QSqlDatabase& database, qlonglong reservoir, std::int64_t from, std::int64_t to,
              QString& problem);
    bool contains(qlonglong reservoir, std::int64_t takenAt, double level, int source) const;

  private:
    struct Key {
        qlonglong reservoir = 0;
        std::int64_t takenAt = 0;
        double level = 0.0;
        int source = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    std::unordered_set<Key, KeyHash> m_keys;
};

// The stretches of time the given times cover, each from its first time to its last, broken where
// two times lie more than `gap` apart, so that a few readings years apart fetch no years between.
std::vector<std::pair<std::int64_t, std::int64_t>> timeStretches(std::vector<std::int64_t> times,
                                                                 std::int64_t gap);

}  // namespace tavmeli
