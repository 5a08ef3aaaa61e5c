/*
 * Turns the bytes of a gauge into history readings and rejected lines, and hands both to the
 * caller's sinks. Bytes go through the splitter, which keeps an unfinished line between calls, and
 * each line is then decoded, reduced to a level and looked up on the curve. At the end of the
 * input the caller uses finish to count an unfinished line, or cutOff to reject it.
 */
#include "cli/GaugeRecording.h"

#include "cli/CliSupport.h"
#include "gauge/GaugeLineDecoder.h"
#include "history/ReadingOnCurve.h"

namespace tavmeli::cli {
namespace {

// UnknownForm and None share the general words after the switch.
std::string_view rejectionWords(GaugeRejection rejection) {
    switch (rejection) {
        case GaugeRejection::TooLong:
            return "line over 1 KiB";
        case GaugeRejection::ControlCharacter:
            return "control character";
        case GaugeRejection::InvalidUtf8:
            return "invalid UTF-8";
        case GaugeRejection::ChecksumMissing:
            return "checksum missing";
        case GaugeRejection::ChecksumWrong:
            return "checksum wrong";
        case GaugeRejection::BadField:
            return "field not readable";
        case GaugeRejection::UnknownForm:
        case GaugeRejection::None:
            break;
    }
    return "not a gauge line";
}

}  // namespace

// The zone is kept by reference, so it must outlive this object; the setup and the sinks are
// owned.
GaugeRecording::GaugeRecording(Setup setup, const LocalTimeZone& zone, ReadingSink readings,
                               RejectionSink rejections)
    : m_setup(std::move(setup)),
      m_zone(zone),
      m_readings(std::move(readings)),
      m_rejections(std::move(rejections)) {}

// All lines completed by these bytes get the same arrival time, even when a line began in an
// earlier call.
void GaugeRecording::feed(std::string_view bytes, UtcMilliseconds arrivedAt) {
    m_splitter.feed(
        bytes, [&](std::string_view line, bool tooLong) { takeLine(line, tooLong, arrivedAt); });
}

void GaugeRecording::finish(UtcMilliseconds arrivedAt) {
    const std::string pending(m_splitter.pending());
    // The pending text is copied before the reset, so that takeLine does not depend on what the
    // splitter holds afterwards.
    m_splitter.reset();
    if (!pending.empty()) {
        takeLine(pending, false, arrivedAt);
    }
}

void GaugeRecording::cutOff() {
    const std::string pending(m_splitter.pending());
    m_splitter.reset();
    // A remainder of spaces and tabs, or none, is dropped without being counted.
    if (pending.find_first_not_of(" \t") != std::string::npos) {
        reject(pending, "cut off when the port went away");
    }
}

void GaugeRecording::reject(std::string_view text, std::string_view why) {
    // Counted before the sink runs, so a sink that asks for rejected() finds this line included.
    ++m_rejected;
    m_rejections(escapedForMessage(text), why);
}

void GaugeRecording::takeLine(std::string_view text, bool tooLong, UtcMilliseconds arrivedAt) {
    // A line that was too long is not decoded at all; it gets a ready-made rejection and takes the
    // same path as the others.
    const GaugeLine line = tooLong ? tooLongGaugeLine() : decodeGaugeLine(text);
    switch (line.kind) {
        case GaugeLineKind::Blank:
            return;
        case GaugeLineKind::Rejected:
            reject(text, rejectionWords(line.rejection));
            return;
        case GaugeLineKind::PassedOver:
            reject(text, "passed over: a sentence of the gauge's other sensors");
            return;
        case GaugeLineKind::PressureOnly:
            reject(text, "no depth (pressure only)");
            return;
        case GaugeLineKind::Depth:
            break;
    }
    // The arrival time stands in when the line carries no time of its own.
    UtcMilliseconds takenAt = arrivedAt;
    if (line.time) {
        const GaugeTime& t = *line.time;
        const std::optional<std::int64_t> utc =
            utcSecondsOf(m_zone, {t.year, t.month, t.day, t.hour, t.minute, t.second});
        // When clocks go from 02:00 to 03:00, a local 02:30 never happened and has no UTC time.
        // The line is rejected and not recorded under a guessed time.
        if (!utc) {
            reject(text, "the gauge's time falls in the hour the clocks skip");
            return;
        }
        // Seconds to milliseconds: 90 becomes 90000.
        takenAt = *utc * 1000;
    }
    const ReducedLevel level =
        reducedLevel(m_setup.installation, line.value, line.unit, m_setup.elevationUnit);
    // m_elevations is handed to every lookup and belongs to the one curve in the setup, so the two
    // must stay together.
    HistoryReading reading =
        historyReadingOnCurve(level.level, m_setup.curve, NumberSeparators::point(), m_elevations);
    reading.reservoir = m_setup.reservoir;
    reading.takenAt = takenAt;
    reading.arrivedAt = arrivedAt;
    reading.curveName = m_setup.curveName;
    reading.curveHash = m_setup.curveHash;
    reading.source = ReadingSource::Recorder;
    if (line.status) {
        reading.deviceStatus = *line.status == "0000" ? std::string("OK") : *line.status;
    }
    ++m_recorded;
    m_readings(std::move(reading));
}

}  // namespace tavmeli::cli
