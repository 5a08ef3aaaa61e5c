#pragma once

#include <chrono>
#include <optional>

namespace tavmeli {

// Where the level of an answer came from: typed in the level box, or the tide gauge's reduced
// level ("Use this level" asks for it; "Follow the gauge" passes every reading on, and those
// answers are not kept in the history, which has the gauge's readings already).
enum class AnswerSource { Typed, Gauge, FollowedGauge };

// The last answer of the volume query: the level asked for, the stored volume there (rounded to
// three decimals, as it is shown), how full the reservoir is then (nothing when the curve's last
// volume is no positive number), when it was asked for and where the level came from.
struct VolumeAnswer {
    double level = 0.0;
    double volume = 0.0;
    std::optional<double> percentFull;
    std::chrono::system_clock::time_point askedAt;
    AnswerSource source = AnswerSource::Typed;
};

}  // namespace tavmeli
