#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "history/HistoryReading.h"
#include "platform/history/HistoryStore.h"

namespace tavmeli::testing {

// The history store at the path, opened on the test's thread.
inline std::unique_ptr<HistoryStore> openSqliteHistory(const QString& path) {
    HistoryLocation location;
    location.sqlitePath = path;
    HistoryStoreOpening opened = openHistoryStore(location);
    if (!opened.store) {
        qFatal("the history store %s does not open: %s", qPrintable(path),
               qPrintable(opened.problem));
    }
    return std::move(opened.store);
}

inline UtcMilliseconds localMs(int month, int day, int hour, int minute) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

// A reading of the reservoir at a local time in 2026, its volume a hundred times its level.
inline HistoryReading readingAt(const char* reservoir, UtcMilliseconds at, double level) {
    HistoryReading reading;
    reading.reservoir = reservoir;
    reading.takenAt = at;
    reading.arrivedAt = at;
    reading.level = level;
    reading.volume = level * 100.0;
    reading.curveName = "lake.acv";
    reading.curveHash = "0123";
    reading.source = ReadingSource::Recorder;
    reading.deviceStatus = "0000";
    return reading;
}

}  // namespace tavmeli::testing
