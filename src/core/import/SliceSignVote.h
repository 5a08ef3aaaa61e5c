#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

#include "import/DepthSliceList.h"
#include "numbers/DecimalSign.h"

namespace tavmeli {

// How many slices a build run aside reads between two looks at its stop request.
inline constexpr std::size_t kSlicesBetweenStopChecks = std::size_t{1} << 16;

// Whether a build run aside is to stop before the slice (it looks only now and then).
inline bool stopAsked(const std::atomic<bool>* stop, std::size_t slice) {
    return stop != nullptr && slice % kSlicesBetweenStopChecks == 0 &&
           stop->load(std::memory_order_relaxed);
}

// The hints of the texts a curve build reads: each slice's initial depth, and the volume the sum
// takes from it (the cut volume, or the fill volume when the cut is empty).
struct SliceHints {
    std::vector<SignHint> depth;
    std::vector<SignHint> volume;
};

// The report's decimal sign by the vote of all the slices' texts (DecimalSignVote::sign: where no
// text decides, a lone "." or "," is the decimal sign), with the hints a build needs
// when asked for. A long report votes in parts side by side; each part writes its own slices'
// hints. A vote asked to stop ends early, its result then of no use.
std::optional<DecimalSign> voteOnSlices(const DepthSliceList& slices, SliceHints* hints,
                                        const std::atomic<bool>* stop = nullptr);

}  // namespace tavmeli
