/*
 * Turns one decoded gauge line into an answer, and the answer into the panel's texts or a row of
 * the log. The answer is filled in stages, level first, then volume, then percent, and the work
 * stops at the first stage that cannot be reached, leaving the later fields at their defaults. The
 * formatting functions therefore look at the reason for a missing level, the volume's outcome and
 * the optional percent before they use a number. Panel texts follow the separators the caller
 * passes; log rows use a fixed decimal point.
 */
#include "app/gauge/GaugeReadingAnswer.h"

#include "app/session/InstallationValuesStore.h"
#include "app/session/ProjectSession.h"
#include "numbers/NumberText.h"
#include "query/PercentFull.h"
#include "session/NoCurveYet.h"
#include "ui/StorageCurveModel.h"

namespace tavmeli {
namespace {

// "2026-12-22T07:30:00+01:00": local time with its offset.
std::string isoLocal(const QDateTime& time) {
    // Qt writes an offset in ISO format only for a time that carries one; a plain local time would
    // come out without it.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

// Built without a time zone, so the gauge's clock is taken as the computer's local time.
QDateTime gaugeDateTime(const GaugeTime& t) {
    return {QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second)};
}

// Status "0000" reads as "OK", another code such as "0012" stays as sent, and a line without a
// status gives an empty text.
std::string statusText(const GaugeLine& line) {
    if (!line.status) {
        return {};
    }
    return *line.status == "0000" ? std::string("OK") : *line.status;
}

}  // namespace

GaugeReadingAnswer answerGaugeReading(ProjectSession& session, const NumberSeparators& format,
                                      CurveElevationIndex& index, const GaugeLine& line,
                                      const QDateTime& received) {
    GaugeReadingAnswer answer;
    answer.line = line;
    answer.received = received;
    const std::optional<InstallationValues> installation = session.installationValues().values();
    // Tested before the installation values, so a reading without depth reports NoDepth even when
    // those values are missing too.
    if (line.kind != GaugeLineKind::Depth) {
        answer.noLevel = NoLevelReason::NoDepth;
        return answer;
    }
    if (!installation) {
        answer.noLevel = NoLevelReason::NoInstallationValues;
        return answer;
    }
    answer.level =
        reducedLevel(*installation, line.value, line.unit, elevationUnitKind(session.units()));
    const StorageCurve& curve = session.curveModel().curve();
    // The level already stands at this point: without a curve the answer has a level but no
    // volume, and the volume keeps its default outcome.
    if (isNoCurveYet(curve)) {
        return answer;
    }
    answer.volume = volumeAtLevel(answer.level.level, curve, format, index);
    if (answer.volume.outcome == LevelVolumeOutcome::Volume) {
        // The last row's volume counts as full. If it does not read as a number in the user's
        // format, only the percent stays empty; the volume found is still shown.
        if (const std::optional<double> full = toDoubleLocale(curve.back().volume, format)) {
            answer.percent = percentFull(answer.volume.volume, *full);
        }
    }
    return answer;
}

// Fills the texts from the top down. A return for a missing level leaves volume and percent empty,
// which also clears what their boxes showed for an earlier reading.
GaugeReadingTexts gaugeReadingTexts(const GaugeReadingAnswer& answer,
                                    const NumberSeparators& format) {
    GaugeReadingTexts texts;
    const GaugeLine& line = answer.line;
    // A value text of "9.87" gives "9.87 dBar (pressure only)"; without a value the text says that
    // there is no depth.
    if (line.kind == GaugeLineKind::PressureOnly) {
        texts.reading = line.valueText.empty() ? QStringLiteral("no depth (pressure only)")
                                               : QStringLiteral("%1 dBar (pressure only)")
                                                     .arg(QString::fromStdString(line.valueText));
    } else {
        texts.reading =
            QString::fromStdString(line.valueText) + QLatin1Char(' ') +
            QString::fromLatin1(line.unitText.data(), static_cast<qsizetype>(line.unitText.size()));
    }
    // The gauge's own time comes first; the time of arrival stands in for it and is marked, so
    // that the two cannot be confused.
    texts.time = line.time
                     ? gaugeDateTime(*line.time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                     : answer.received.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                           QStringLiteral(" (received)");
    texts.status =
        line.status ? QString::fromStdString(statusText(line)) : QStringLiteral("not sent");
    switch (answer.noLevel) {
        case NoLevelReason::NoDepth:
            texts.reducedLevel = QStringLiteral("no level: no depth in this reading");
            return texts;
        case NoLevelReason::NoInstallationValues:
            texts.reducedLevel = QStringLiteral("no level: enter the reduced depth properties");
            return texts;
        case NoLevelReason::None:
            break;
    }
    texts.reducedLevel = QString::fromStdString(formatFixed3(answer.level.level, format));
    if (answer.level.readingAsSent) {
        texts.reducedLevel += QStringLiteral(" (user-defined units: reading used as sent)");
    }
    // An outcome added to the enum needs a case here, or the volume's box stays empty without a
    // word.
    switch (answer.volume.outcome) {
        case LevelVolumeOutcome::Volume:
            texts.storedVolume = QString::fromStdString(formatFixed3(answer.volume.volume, format));
            break;
        case LevelVolumeOutcome::NoCurve:
            texts.storedVolume = QStringLiteral("no curve open");
            break;
        case LevelVolumeOutcome::BelowCurve:
            texts.storedVolume = QStringLiteral("below the curve");
            break;
        case LevelVolumeOutcome::AboveCurve:
            texts.storedVolume = QStringLiteral("above the curve");
            break;
        case LevelVolumeOutcome::CurveNotANumber:
            texts.storedVolume = QStringLiteral("the curve holds a value that is not a number");
            break;
    }
    if (answer.percent) {
        texts.percentFull = QString::fromStdString(formatPercent(*answer.percent, format));
    }
    return texts;
}

// Columns without a value stay empty: a reading without a level still gets its row, with the
// reading, unit, status and raw text. The decimal point is fixed, so the numbers do not change
// form with the user's settings.
GaugeLogRow gaugeLogRow(const GaugeReadingAnswer& answer, const QString& raw) {
    const NumberSeparators point = NumberSeparators::point();
    const GaugeLine& line = answer.line;
    GaugeLogRow row;
    row.received = isoLocal(answer.received);
    if (line.time) {
        row.gaugeTime = isoLocal(gaugeDateTime(*line.time));
    }
    row.reading = line.valueText;
    row.unit = line.unitText;
    if (answer.hasLevel()) {
        row.reducedLevel = formatFixed3(answer.level.level, point);
    }
    if (answer.hasVolume()) {
        row.storedVolume = formatFixed3(answer.volume.volume, point);
        if (answer.percent) {
            row.percentFull = formatPercent(*answer.percent);
            // Relies on formatPercent ending in exactly a space and a percent sign: "50 %" becomes
            // "50". With another ending this would cut off digits.
            row.percentFull.resize(row.percentFull.size() - 2);  // without " %"
        }
    }
    // A status that was not sent is an empty column here, where the panel writes "not sent".
    row.status = line.status ? statusText(line) : std::string();
    row.raw = raw.toStdString();
    return row;
}

// Reading, level and gauge time are left empty even if parts of the line could be read; the raw
// text keeps the evidence. A wrong checksum gives the status "rejected: checksum wrong". Any kind
// other than PassedOver is written as rejected, so accepted lines belong to the other overload.
GaugeLogRow gaugeLogRow(const GaugeLine& line, const QDateTime& received, const QString& raw) {
    GaugeLogRow row;
    row.received = isoLocal(received);
    row.status = line.kind == GaugeLineKind::PassedOver
                     ? std::string("passed over")
                     : "rejected: " + gaugeRejectionText(line.rejection).toStdString();
    row.raw = raw.toStdString();
    return row;
}

// The event becomes the status and must not be null, since a std::string is assigned from it.
GaugeLogRow gaugeLogEvent(const QDateTime& received, const char* event) {
    GaugeLogRow row;
    row.received = isoLocal(received);
    row.status = event;
    return row;
}

// These words appear in the log after "rejected: ". UnknownForm and None leave the switch and
// share the general text at the end.
QString gaugeRejectionText(GaugeRejection rejection) {
    switch (rejection) {
        case GaugeRejection::TooLong:
            return QStringLiteral("line over 1 KiB");
        case GaugeRejection::ControlCharacter:
            return QStringLiteral("control character");
        case GaugeRejection::InvalidUtf8:
            return QStringLiteral("invalid UTF-8");
        case GaugeRejection::ChecksumMissing:
            return QStringLiteral("checksum missing");
        case GaugeRejection::ChecksumWrong:
            return QStringLiteral("checksum wrong");
        case GaugeRejection::BadField:
            return QStringLiteral("field not readable");
        case GaugeRejection::UnknownForm:
        case GaugeRejection::None:
            break;
    }
    return QStringLiteral("not a gauge line");
}

}  // namespace tavmeli
