/*
 * Turns answered queries and gauge levels into history readings, marks them with the open curve's
 * reservoir, name and identity hash, and passes them to the writer. With the hash known, record()
 * hands a reading straight on; otherwise it waits in m_waitingForHash until the background hash is
 * ready, the curve changes or finish() runs. m_curveGeneration ties a hash result to the curve it
 * was worked out for. A second background job reads the recent daily values back from the store,
 * one read at a time.
 */
#include "app/session/HistoryRecording.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>

#include "app/BackgroundJob.h"
#include "app/session/ProjectSession.h"
#include "gauge/GaugeLineDecoder.h"
#include "history/CivilCalendar.h"
#include "history/LocalDay.h"
#include "history/ReadingOnCurve.h"
#include "platform/LocaleInfo.h"
#include "platform/history/CurveIdentity.h"
#include "platform/history/HistoryStore.h"
#include "platform/history/HistoryWriter.h"
#include "platform/history/SystemTimeZone.h"
#include "session/NoCurveYet.h"
#include "ui/StorageCurveModel.h"

namespace tavmeli {
namespace {

// The daily values for the sheet are read again at most this often while readings come in.
constexpr int kRecentRefreshMs = 5000;
constexpr int kDefaultDailyMinute = 7 * 60;
constexpr int kMinutesPerDay = 24 * 60;
const QString kWindowSettingsFile = QStringLiteral("history-window.ini");
const QString kDailyHourKey = QStringLiteral("Daily/Hour");

UtcMilliseconds toUtcMilliseconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

HistoryRecording::HistoryRecording(ProjectSession& session, LocaleInfo& locale,
                                   LocationSource location, FolderSource settingsFolder)
    : m_session(session),
      m_locale(locale),
      m_locationSource(std::move(location)),
      m_settingsFolder(std::move(settingsFolder)),
      m_zone(std::make_unique<SystemTimeZone>()),
      m_recentJob(new BackgroundJob(this)),
      m_hashJob(new BackgroundJob(this)) {
    connect(&session, &ProjectSession::answerChanged, this, &HistoryRecording::recordAnswer);
    const StorageCurveModel* curve = &session.curveModel();
    const auto curveChanged = [this] { changeCurve(); };
    // A reset, an edited cell and added or removed rows each change what the identity hash covers,
    // so each drops the known hash. Only a reset also reads the daily values again.
    connect(curve, &QAbstractItemModel::modelReset, this, curveChanged);
    connect(curve, &QAbstractItemModel::dataChanged, this, curveChanged);
    connect(curve, &QAbstractItemModel::rowsInserted, this, curveChanged);
    connect(curve, &QAbstractItemModel::rowsRemoved, this, curveChanged);
    // Another curve is another reservoir.
    connect(curve, &QAbstractItemModel::modelReset, this,
            &HistoryRecording::refreshRecentDailyValues);
}

// finish() may have run before this; the waiting list is empty then, so no reading is passed on
// twice.
HistoryRecording::~HistoryRecording() {
    finish();
}

// The source is asked once and its result kept, a failure included: later calls get the same
// problem without asking again.
HistoryLocationReading HistoryRecording::location() {
    if (!m_location) {
        m_location = m_locationSource();
    }
    return *m_location;
}

std::string HistoryRecording::reservoir() const {
    const QString file = m_session.document().shownFileName();
    return file.isEmpty() ? std::string(kUnsavedCurveReservoir) : reservoirNameOfCurveFile(file);
}

// Makes the writer when the first reading is ready for it. Returns null when no store can be
// named; the reason is emitted the first time only, and the callers then let the reading go.
HistoryWriter* HistoryRecording::writer() {
    if (m_writer) {
        return m_writer.get();
    }
    const HistoryLocationReading where = location();
    if (!where.location) {
        if (!m_locationProblemShown) {
            m_locationProblemShown = true;
            emit storeFailed(where.problem);
        }
        return nullptr;
    }
    m_writer = std::make_unique<HistoryWriter>(*where.location);
    connect(m_writer.get(), &HistoryWriter::storeFailed, this, &HistoryRecording::storeFailed);
    connect(m_writer.get(), &HistoryWriter::storeBack, this, &HistoryRecording::storeBack);
    auto* refresh = new QTimer(this);
    refresh->setSingleShot(true);
    refresh->setInterval(kRecentRefreshMs);
    connect(refresh, &QTimer::timeout, this, &HistoryRecording::refreshRecentDailyValues);
    // With no days held yet, a write is followed by a read at once. After that a running timer is
    // left alone rather than restarted: writes at 0, 2 and 4 seconds give one read at 5 seconds,
    // so a steady stream of readings cannot keep putting it off.
    connect(m_writer.get(), &HistoryWriter::written, refresh, [this, refresh] {
        if (m_recentDays.empty()) {
            refreshRecentDailyValues();
        } else if (!refresh->isActive()) {
            refresh->start();
        }
    });
    return m_writer.get();
}

// The reservoir and curve name are set at once, so a reading that waits keeps those of the moment
// it was recorded. The hash may still be unset on return, so the caller has to check m_curveHash.
void HistoryRecording::fillCurve(HistoryReading& reading) {
    const QString file = m_session.document().shownFileName();
    reading.reservoir = reservoir();
    reading.curveName =
        file.isEmpty() ? std::string(kUnsavedCurveReservoir) : curveNameOfFile(file);
    if (m_curveHash) {
        reading.curveHash = *m_curveHash;
        return;
    }
    // The curve's identity hashes all its bytes, so it is worked out in the background the first
    // time a reading needs it after a change; the readings wait for it.
    if (!m_hashedCurve) {
        // The held snapshot also marks the hash as asked for, so further readings start no second
        // job, and it lets changeCurve() and finish() work out the same hash without waiting for
        // the job.
        m_hashedCurve = m_session.curveModel().snapshot();
        m_hashJob->start([curve = m_hashedCurve](JobControl&) { return curveIdentityHash(*curve); },
                         [this, generation = m_curveGeneration](std::string hash) {
                             // A result that arrives after changeCurve() or finish() has raised
                             // the counter is dropped; otherwise an earlier curve's hash could be
                             // put on readings of the present one.
                             if (generation == m_curveGeneration) {
                                 m_curveHash = std::move(hash);
                                 passOnWaitingReadings();
                             }
                         });
    }
}

void HistoryRecording::changeCurve() {
    // Readings taken on the curve before the change keep its identity, worked out here at once
    // in the rare case that its hash is still on its way.
    if (!m_waitingForHash.empty() && m_hashedCurve) {
        // The model already holds the changed curve when its signal arrives, so the hash is taken
        // from the snapshot. This has to come before the resets below, as passing the readings on
        // needs both the list and the hash.
        m_curveHash = curveIdentityHash(*m_hashedCurve);
        passOnWaitingReadings();
    }
    // From here a result of the old job no longer matches. With the hash and the snapshot both
    // empty, the next reading starts a new job.
    ++m_curveGeneration;
    m_hashJob->stop();
    m_curveHash.reset();
    m_hashedCurve.reset();
}

// Needs m_curveHash to be set. The list is emptied before the loop, so each reading is handed on
// once and a reading recorded by a slot during the loop does not disturb the vector being walked.
void HistoryRecording::passOnWaitingReadings() {
    std::vector<HistoryReading> waiting = std::exchange(m_waitingForHash, {});
    for (HistoryReading& reading : waiting) {
        reading.curveHash = *m_curveHash;
        if (HistoryWriter* to = writer()) {
            to->record(std::move(reading));
        }
    }
}

void HistoryRecording::recordAnswer() {
    const std::optional<VolumeAnswer>& answer = m_session.lastAnswer();
    // "Follow the gauge" passes on levels the gauge's own readings already keep.
    if (!answer || answer->source == AnswerSource::FollowedGauge) {
        return;
    }
    HistoryReading reading;
    reading.takenAt = toUtcMilliseconds(answer->askedAt);
    reading.arrivedAt = reading.takenAt;
    reading.level = answer->level;
    reading.volume = answer->volume;
    reading.percentFull = answer->percentFull;
    // Followed levels have returned above, so whatever was not typed counts as a gauge level here.
    reading.source =
        answer->source == AnswerSource::Typed ? ReadingSource::Typed : ReadingSource::Gauge;
    record(std::move(reading));
}

std::optional<UtcMilliseconds> HistoryRecording::gaugeTimeInUtc(const GaugeTime& time) const {
    const CivilTime local{time.year, time.month, time.day, time.hour, time.minute, time.second};
    // A date that does not exist, such as 30 February, ends here, before the time zone is asked.
    if (!isValidCivilTime(local)) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> seconds = utcSecondsOf(*m_zone, local);
    return seconds ? std::optional<UtcMilliseconds>(*seconds * 1000) : std::nullopt;
}

void HistoryRecording::recordGaugeLevel(double level, const std::optional<GaugeTime>& gaugeTime,
                                        UtcMilliseconds arrivedAt,
                                        const std::string& deviceStatus) {
    const StorageCurve& curve = m_session.curveModel().curve();
    if (isNoCurveYet(curve)) {
        return;
    }
    HistoryReading reading =
        historyReadingOnCurve(level, curve, m_locale.numberSeparators(), m_curveElevations);
    reading.arrivedAt = arrivedAt;
    const std::optional<UtcMilliseconds> taken =
        gaugeTime ? gaugeTimeInUtc(*gaugeTime) : std::nullopt;
    // Without a gauge time, or with one that has no UTC equivalent, the arrival time stands in, so
    // takenAt is set in either case.
    reading.takenAt = taken.value_or(arrivedAt);
    reading.source = ReadingSource::Gauge;
    reading.deviceStatus = deviceStatus;
    record(std::move(reading));
}

// Readings queue in the order they were recorded, and passOnWaitingReadings() keeps that order.
void HistoryRecording::record(HistoryReading reading) {
    fillCurve(reading);
    if (!m_curveHash) {
        m_waitingForHash.push_back(std::move(reading));
        return;
    }
    if (HistoryWriter* to = writer()) {
        to->record(std::move(reading));
    }
}

void HistoryRecording::finish() {
    // At the program's end the readings still waiting for the curve's hash are not left behind.
    if (!m_waitingForHash.empty() && m_hashedCurve) {
        // The counter is raised first so that a late result of the stopped job is ignored; the
        // hash is worked out here instead, on the calling thread.
        ++m_curveGeneration;
        m_hashJob->stop();
        m_curveHash = curveIdentityHash(*m_hashedCurve);
        passOnWaitingReadings();
    }
    // The writer is finished last, so that the readings passed on above reach it before it stops.
    if (m_writer) {
        m_writer->finish();
    }
}

// Counts both stages: two readings waiting for the hash and three in the writer give 5.
std::size_t HistoryRecording::waitingCount() const {
    return m_waitingForHash.size() + (m_writer ? m_writer->waitingCount() : 0);
}

void HistoryRecording::refreshRecentDailyValues() {
    if (isNoCurveYet(m_session.curveModel().curve())) {
        return;
    }
    const HistoryLocationReading named = location();
    if (!named.location) {
        return;
    }
    // An SQLite store is not made just to be read: without its file there is nothing to show.
    const HistoryLocation where = *named.location;
    if (!m_writer && where.kind == HistoryLocation::Kind::SQLite &&
        !QFileInfo::exists(where.sqlitePath)) {
        return;
    }
    if (m_recentJob->isRunning()) {
        // However many requests come during a read, they lead to one more read after it.
        m_refreshWanted = true;
        return;
    }
    const std::string reservoir = this->reservoir();
    const UtcMilliseconds now = toUtcMilliseconds(m_session.now());
    const int minute = dailyMinuteOfDay();
    // The job gets copies of all it needs and makes its own time zone, so its thread does not
    // touch this object's members.
    m_recentJob->start(
        [where, reservoir, now, minute](JobControl&) {
            const SystemTimeZone zone;
            const CivilDate today = localDateAt(zone, now / 1000);
            // Today counts as one of the 30 days: on 30 June the first is 1 June, and the day
            // before it 31 May.
            const CivilDate first = civilFromDays(daysFromCivil(today) - (kRecentDays - 1));
            // The day before the first too, for its change over 24 hours.
            const CivilDate dayBefore = civilFromDays(daysFromCivil(first) - 1);
            HistoryStoreOpening opened = openHistoryStore(where);
            if (!opened.store) {
                return std::vector<DailyValueRow>{};
            }
            HistoryQuery query;
            query.reservoir = reservoir;
            // The day's bounds are in seconds, while readings are kept in milliseconds.
            query.from = localDayBounds(zone, dayBefore).start * 1000;
            const std::vector<HistoryReading> readings = opened.store->readings(query);
            if (readings.empty()) {
                return std::vector<DailyValueRow>{};
            }
            DailyValuesOptions options;
            options.hour = minute / 60;
            options.minute = minute % 60;
            options.from = first;
            options.to = today;
            return dailyValues(readings, zone, options);
        },
        [this](std::vector<DailyValueRow> days) {
            m_recentDays = std::move(days);
            emit recentDailyValuesChanged();
            // The flag is cleared before the next read starts, and that read takes the reservoir,
            // the time and the daily minute afresh.
            if (std::exchange(m_refreshWanted, false)) {
                refreshRecentDailyValues();
            }
        });
}

QDate HistoryRecording::today() const {
    return QDateTime::fromMSecsSinceEpoch(toUtcMilliseconds(m_session.now())).date();
}

// The file is read on the first call only. "07:30" gives 450; a missing or unreadable entry gives
// the default, 420.
int HistoryRecording::dailyMinuteOfDay() {
    if (!m_dailyMinute) {
        const QSettings file(QDir(m_settingsFolder()).filePath(kWindowSettingsFile),
                             QSettings::IniFormat);
        const QTime time =
            QTime::fromString(file.value(kDailyHourKey).toString(), QStringLiteral("HH:mm"));
        m_dailyMinute = time.isValid() ? time.hour() * 60 + time.minute() : kDefaultDailyMinute;
    }
    return *m_dailyMinute;
}

void HistoryRecording::setDailyMinuteOfDay(int minuteOfDay) {
    // Keeps the value a real time of day: 1440 becomes 1439 (23:59) and -5 becomes 0.
    minuteOfDay = std::clamp(minuteOfDay, 0, kMinutesPerDay - 1);
    // Before the first read m_dailyMinute is empty and equals no number, so the value is then
    // written even if the file already holds it.
    if (m_dailyMinute == minuteOfDay) {
        return;
    }
    m_dailyMinute = minuteOfDay;
    QSettings file(QDir(m_settingsFolder()).filePath(kWindowSettingsFile), QSettings::IniFormat);
    file.setValue(kDailyHourKey,
                  QTime(minuteOfDay / 60, minuteOfDay % 60).toString(QStringLiteral("HH:mm")));
    // Writes the file now, before listeners hear of the change.
    file.sync();
    emit dailyMinuteOfDayChanged(minuteOfDay);
    refreshRecentDailyValues();
}

}  // namespace tavmeli
