#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "gauge/GaugeLineDecoder.h"
#include "gauge/GaugeLogRow.h"
#include "gauge/InstallationValues.h"
#include "gauge/ReducedLevel.h"
#include "numbers/NumberSeparators.h"
#include "query/CurveElevationIndex.h"
#include "query/VolumeAtLevel.h"

namespace tavmeli {

class ProjectSession;

// Why a reading has no reduced level.
enum class NoLevelReason { None, NoDepth, NoInstallationValues };

// One accepted reading of the gauge and what it comes to on the open curve: the reduced level of
// the installation's values and the stored volume and percent full there.
struct GaugeReadingAnswer {
    GaugeLine line;
    QDateTime received;
    NoLevelReason noLevel = NoLevelReason::None;
    ReducedLevel level;
    LevelVolume volume;  // NoCurve also when no curve is open
    std::optional<double> percent;

    bool hasLevel() const { return noLevel == NoLevelReason::None; }
    bool hasVolume() const { return hasLevel() && volume.outcome == LevelVolumeOutcome::Volume; }
};

// Works the reading out with the session's installation values, elevation unit and curve of the
// moment, numbers read in the user's decimal sign.
GaugeReadingAnswer answerGaugeReading(ProjectSession& session, const NumberSeparators& format,
                                      CurveElevationIndex& index, const GaugeLine& line,
                                      const QDateTime& received);

// The panel's texts, each beginning with its number where there is one; numbers in the user's
// decimal sign, without grouping.
struct GaugeReadingTexts {
    QString reading;
    QString time;
    QString reducedLevel;
    QString storedVolume;
    QString percentFull;
    QString status;
};
GaugeReadingTexts gaugeReadingTexts(const GaugeReadingAnswer& answer,
                                    const NumberSeparators& format);

// The log's line for an accepted reading, for a line refused or passed over, and for an event of
// the port ("port lost", "port regained").
GaugeLogRow gaugeLogRow(const GaugeReadingAnswer& answer, const QString& raw);
GaugeLogRow gaugeLogRow(const GaugeLine& refusedOrPassedOver, const QDateTime& received,
                        const QString& raw);
GaugeLogRow gaugeLogEvent(const QDateTime& received, const char* event);

// The words for why a line was refused.
QString gaugeRejectionText(GaugeRejection rejection);

}  // namespace tavmeli
