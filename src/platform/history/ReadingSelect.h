#pragma once

#include <QString>
#include <QVariantList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "history/HistoryReading.h"
#include "platform/history/HistoryLookups.h"
#include "platform/history/HistoryStore.h"
#include "platform/history/SqlDialect.h"

namespace tavmeli {

// The SELECT of the readings a question asks for (and, when polling, only those numbered after
// `after`), by time taken and then number; `nothing` when no stored reading can answer it.
struct ReadingSelect {
    QString sql;
    QString countSql;   // how many rows sql gives, with the same values
    QString seriesSql;  // the times, levels, volumes and quality marks alone
    QVariantList values;
    bool nothing = false;
};
ReadingSelect readingSelect(const HistoryQuery& query, std::optional<std::int64_t> after,
                            HistoryLookups& lookups, SqlDialect dialect);

// Hands the rows of a readingSelect to `visit` as readings until it returns false. One reading
// is filled again row after row: its texts keep their storage, and the names are set only when
// their ids change.
template <typename Rows>
void visitReadingRows(Rows& rows, HistoryLookups& lookups,
                      const std::function<bool(const HistoryReading&)>& visit) {
    HistoryReading reading;
    qlonglong reservoirId = -1;
    qlonglong curveId = -1;
    qlonglong statusId = -1;
    while (rows.next()) {
        if (const qlonglong id = rows.integer(1); id != reservoirId) {
            reading.reservoir = lookups.reservoirName(id);
            reservoirId = id;
        }
        reading.takenAt = rows.integer(2);
        reading.arrivedAt = reading.takenAt + rows.integer(3);
        reading.level = rows.number(4).value_or(0.0);
        reading.volume = rows.number(5);
        reading.percentFull = rows.number(6);
        if (const qlonglong id = rows.integer(7); id != curveId) {
            const auto& curve = lookups.curve(id);
            reading.curveName = curve.first;
            reading.curveHash = curve.second;
            curveId = id;
        }
        reading.source = static_cast<ReadingSource>(
            std::clamp<qlonglong>(rows.integer(8), 0, static_cast<int>(ReadingSource::Recorder)));
        if (const qlonglong id = rows.integer(9); id != statusId) {
            reading.deviceStatus = lookups.status(id);
            statusId = id;
        }
        reading.quality = static_cast<ReadingQuality>(
            std::clamp<qlonglong>(rows.integer(10), 0, static_cast<int>(ReadingQuality::Missing)));
        if (!visit(reading)) {
            break;
        }
    }
}

}  // namespace tavmeli
