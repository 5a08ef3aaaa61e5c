#include "import/SliceSignVote.h"

#include <string_view>

#include "import/SliceParts.h"
#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

// The hint of a text, taken over from the text before when it is the same (a slice's initial
// depth is mostly the end depth of the one before, the fill volume mostly the same each line).
class HintOfText {
  public:
    SignHint of(std::string_view text) {
        if (!m_known || text != m_text) {
            m_text = text;
            m_hint = decimalSignHint(text);
            m_known = true;
        }
        return m_hint;
    }

  private:
    std::string_view m_text;
    SignHint m_hint = SignHint::None;
    bool m_known = false;
};

// The vote and hints of the slices [begin, end).
DecimalSignVote voteOnPart(const DepthSliceList& slices, std::size_t begin, std::size_t end,
                           SliceHints* hints, const std::atomic<bool>* stop) {
    DecimalSignVote vote;
    HintOfText depths;
    HintOfText cuts;
    HintOfText fills;
    for (std::size_t k = begin; k < end; ++k) {
        if (stopAsked(stop, k)) {
            break;
        }
        const DepthSliceView slice = slices[k];
        const SignHint initial = depths.of(slice.initialDepth);
        const SignHint endDepth = depths.of(slice.endDepth);
        const SignHint cut = cuts.of(slice.cutVolume);
        const SignHint fill = fills.of(slice.fillVolume);
        for (const SignHint hint : {initial, endDepth, cut, fill}) {
            vote.add(hint);
        }
        if (hints) {
            hints->depth[k] = initial;
            hints->volume[k] = slice.cutVolume.empty() ? fill : cut;
        }
    }
    return vote;
}

}  // namespace

std::optional<DecimalSign> voteOnSlices(const DepthSliceList& slices, SliceHints* hints,
                                        const std::atomic<bool>* stop) {
    if (hints) {
        hints->depth.resize(slices.size());
        hints->volume.resize(slices.size());
    }
    const SliceParts parts(slices.size());
    std::vector<DecimalSignVote> votes(parts.count());
    parts.run([&](std::size_t part, std::size_t begin, std::size_t end) {
        votes[part] = voteOnPart(slices, begin, end, hints, stop);
    });
    DecimalSignVote vote;
    for (const DecimalSignVote& part : votes) {
        vote.add(part);
    }
    return vote.sign();
}

}  // namespace tavmeli
