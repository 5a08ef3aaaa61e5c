#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "curve/StorageCurve.h"
#include "gauge/GaugeLineSplitter.h"
#include "gauge/InstallationValues.h"
#include "gauge/ReducedLevel.h"
#include "history/HistoryReading.h"
#include "history/LocalTimeZone.h"
#include "query/CurveElevationIndex.h"

namespace tavmeli::cli {

// What the recorder makes of the gauge's lines, as the capture window makes them: a depth gives
// the reduced level by the installation values and the volume by the curve; every other line
// (rejected, pressure only, another sensor's sentence) is a rejected line, told with its reason.
class GaugeRecording {
  public:
    struct Setup {
        StorageCurve curve;
        std::string curveName;
        std::string curveHash;
        std::string reservoir;
        InstallationValues installation;
        ElevationUnitKind elevationUnit = ElevationUnitKind::Metres;
    };
    using ReadingSink = std::function<void(HistoryReading)>;
    // The line as received (escaped for a message) and why it is no reading.
    using RejectionSink = std::function<void(std::string_view line, std::string_view why)>;

    GaugeRecording(Setup setup, const LocalTimeZone& zone, ReadingSink readings,
                   RejectionSink rejections);

    // Bytes as they arrive, any piece of a line.
    void feed(std::string_view bytes, UtcMilliseconds arrivedAt);
    // The end of the input: a last line without its line end counts.
    void finish(UtcMilliseconds arrivedAt);
    // The input went away in the middle of a line: what was started is a rejected line.
    void cutOff();

    std::size_t recorded() const { return m_recorded; }
    std::size_t rejected() const { return m_rejected; }

  private:
    void takeLine(std::string_view text, bool tooLong, UtcMilliseconds arrivedAt);
    void reject(std::string_view text, std::string_view why);

    Setup m_setup;
    const LocalTimeZone& m_zone;
    ReadingSink m_readings;
    RejectionSink m_rejections;
    GaugeLineSplitter m_splitter;
    CurveElevationIndex m_elevations;
    std::size_t m_recorded = 0;
    std::size_t m_rejected = 0;
};

}  // namespace tavmeli::cli
