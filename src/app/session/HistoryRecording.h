#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/DailyValues.h"
#include "history/HistoryReading.h"
#include "platform/history/HistoryLocation.h"
#include "query/CurveElevationIndex.h"

namespace tavmeli {

class BackgroundJob;
class HistoryWriter;
class LocaleInfo;
class LocalTimeZone;
class ProjectSession;
class StorageCurve;
struct GaugeTime;

// Keeps the readings of the level in the history store: every answered Get Volume (typed or by
// "Use this level", not each level "Follow the gauge" passes on) and every accepted gauge reading
// with a level while a curve is open. Readings go to a HistoryWriter, which writes them off the
// event loop and keeps them in memory while the store cannot be written. The store is chosen on
// first use, so the command line can name it first. It also holds the open reservoir's daily
// values of the last days, for the daily sheet.
class HistoryRecording final : public QObject {
    Q_OBJECT
  public:
    // The location is asked for on first use: --history, history.ini or history.sqlite.
    using LocationSource = std::function<HistoryLocationReading()>;
    // The settings folder, where the daily hour is kept (history-window.ini).
    using FolderSource = std::function<QString()>;

    HistoryRecording(ProjectSession& session, LocaleInfo& locale, LocationSource location,
                     FolderSource settingsFolder);
    // Writes every reading recorded, as finish() does.
    ~HistoryRecording() override;
    HistoryRecording(const HistoryRecording&) = delete;
    HistoryRecording& operator=(const HistoryRecording&) = delete;

    // The reservoir of a curve in no file (the import's or a restored curve).
    static constexpr const char* kUnsavedCurveReservoir = "Unsaved curve";
    static constexpr int kRecentDays = 30;

    // The store the readings go to; empty (with the reason) when none can be named.
    HistoryLocationReading location();
    // The reservoir the open curve stands for: its file's name without the ending.
    std::string reservoir() const;
    const LocalTimeZone& zone() const { return *m_zone; }

    // An accepted gauge reading's reduced level, with the gauge's own time where it sent one
    // (local time) and its status field; kept while a curve is open.
    void recordGaugeLevel(double level, const std::optional<GaugeTime>& gaugeTime,
                          UtcMilliseconds arrivedAt, const std::string& deviceStatus);
    // The gauge's own time as UTC: nothing for a time the clocks skip (or no real date); the
    // first of two in the repeated hour.
    std::optional<UtcMilliseconds> gaugeTimeInUtc(const GaugeTime& time) const;

    // Writes everything recorded and stops the writer (at the program's end).
    void finish();
    // Readings recorded and not yet written.
    std::size_t waitingCount() const;

    // The open reservoir's daily values of the last kRecentDays days, oldest first, as last read
    // from the store (in the background, after readings were written and when the curve
    // changes); empty while the store has none of them.
    const std::vector<DailyValueRow>& recentDailyValues() const { return m_recentDays; }
    // The local date of the session's clock, the last of those days.
    QDate today() const;
    // Reads them again now.
    void refreshRecentDailyValues();

    // The local time of day the daily values are taken at, 07:00 unless set; kept in the
    // settings folder.
    int dailyMinuteOfDay();
    void setDailyMinuteOfDay(int minuteOfDay);

  Q_SIGNALS:
    // The store could not be opened or written: once per outage, with the reason.
    void storeFailed(const QString& problem);
    void storeBack();
    void recentDailyValuesChanged();
    void dailyMinuteOfDayChanged(int minuteOfDay);

  private:
    void recordAnswer();
    void record(HistoryReading reading);
    HistoryWriter* writer();
    // The curve's name and identity; the identity is worked out again after a change of the
    // curve, in the background, and readings recorded meanwhile wait for it.
    void fillCurve(HistoryReading& reading);
    void changeCurve();
    void passOnWaitingReadings();

    ProjectSession& m_session;
    LocaleInfo& m_locale;
    LocationSource m_locationSource;
    std::optional<HistoryLocationReading> m_location;
    FolderSource m_settingsFolder;
    std::optional<int> m_dailyMinute;
    std::unique_ptr<LocalTimeZone> m_zone;
    std::unique_ptr<HistoryWriter> m_writer;
    bool m_locationProblemShown = false;
    CurveElevationIndex m_curveElevations;
    // The open curve's identity; nothing until it is worked out after a change of the curve.
    std::optional<std::string> m_curveHash;
    std::shared_ptr<const StorageCurve> m_hashedCurve;
    std::vector<HistoryReading> m_waitingForHash;
    // Counts the changes of the curve, so that a hash on its way for an earlier curve is dropped.
    std::uint64_t m_curveGeneration = 0;
    std::vector<DailyValueRow> m_recentDays;
    BackgroundJob* m_recentJob = nullptr;
    BackgroundJob* m_hashJob = nullptr;
    bool m_refreshWanted = false;
};

}  // namespace tavmeli
