#pragma once

#include <string>
#include <string_view>

#include "query/LevelForVolume.h"
#include "query/VolumeQuery.h"

namespace tavmeli {

// The user's words for each outcome of the volume query and of the level query, for the windows
// and the command line alike (UTF-8). Nothing for an outcome that answers.

// The windows' words for a level that found no volume: the typed text and the decimal sign are
// named where the level is no number with the user's separators.
std::string volumeQueryWords(QueryOutcome outcome, std::string_view levelText,
                             std::string_view decimalSeparator);
// The command line's words: its numbers are always plain "." numbers, so every level that is no
// number gets one answer.
std::string commandLineVolumeQueryWords(QueryOutcome outcome);

// The words for a volume that has no level; the curve problem's description comes after the
// out-of-order words as the caller gives it (the command line escapes it).
std::string levelQueryWords(LevelOutcome outcome, std::string_view curveProblemText = {});

}  // namespace tavmeli
