/*
 * Cuts report text into depth slices. Both list builders clear their output, refuse columns out of
 * order, reserve room and pass callbacks to one shared loop, which cuts each line into spans and
 * hands these on for storing. The loop carries the last end depth along to form the closing slice.
 * On any result but Built the builders empty the list again, since the loop may already have added
 * slices.
 */
#include "import/DepthSlicer.h"

#include <algorithm>

#include "import/ReportParser.h"

namespace tavmeli {
namespace {

std::string_view charactersFrom(std::string_view line, std::size_t start, std::size_t count) {
    // A line may be shorter than the column ends, and substr throws when its start lies beyond the
    // end.
    if (start >= line.size()) {
        return {};
    }
    return line.substr(start, count);
}

}  // namespace

std::optional<DepthSliceView> cutReportLineView(std::string_view line, int columnEnd1,
                                                int columnEnd2) {
    // Negative ends become 0 before the cast, which would otherwise turn them into huge positions.
    const auto c1 = static_cast<std::size_t>(std::max(columnEnd1, 0));
    const auto c2 = static_cast<std::size_t>(std::max(columnEnd2, 0));
    const std::string_view column1 = trimSpaces(line.substr(0, std::min(c1, line.size())));
    // Column 1 is already trimmed, so a space found here has text on both sides. A lone depth or a
    // blank column has none and fails the cut.
    const std::size_t firstSpace = column1.find(' ');
    if (firstSpace == std::string_view::npos) {
        return std::nullopt;
    }
    DepthSliceView slice;
    slice.initialDepth = column1.substr(0, firstSpace);
    // The last space exists because the first was found. With "1.0 - 1.5" the depths are "1.0" and
    // "1.5", and the middle token is dropped.
    slice.endDepth = column1.substr(column1.rfind(' ') + 1);
    // The difference is unsigned and would wrap if c2 were below c1; the cut volume then stays
    // empty.
    if (c2 > c1) {
        slice.cutVolume = trimSpaces(charactersFrom(line, c1, c2 - c1));
    }
    slice.fillVolume = trimSpaces(charactersFrom(line, c2, std::string_view::npos));
    return slice;
}

std::optional<DepthSlice> cutReportLine(std::string_view line, int columnEnd1, int columnEnd2) {
    const std::optional<DepthSliceView> view = cutReportLineView(line, columnEnd1, columnEnd2);
    if (!view) {
        return std::nullopt;
    }
    return DepthSlice{std::string(view->initialDepth), std::string(view->endDepth),
                      std::string(view->fillVolume), std::string(view->cutVolume)};
}

namespace {

std::size_t countLines(std::string_view text) {
    std::size_t lines = 0;
    // The search resumes two characters on, past the CR LF just counted.
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", at + 2)) {
        ++lines;
    }
    return lines;
}

// How many lines are cut between two looks at the stop request.
constexpr std::size_t kLinesBetweenStopChecks = 1 << 16;

// Cuts every line into `add`, then adds the closing slice; Stopped soon after `stop` turns true.
template <class AddSlice, class AddClosing>
SliceBuild cutLines(std::string_view text, const ColumnEnds& columns, AddSlice add,
                    AddClosing addClosing, const std::atomic<bool>* stop = nullptr) {
    // Every piece before a CR LF is a line; the rest after the last CR LF is not parsed.
    std::size_t start = 0;
    // A span of the text itself, so it stays valid after the line's slice is gone.
    std::string_view lastEndDepth;
    bool anyLine = false;
    std::size_t untilStopCheck = kLinesBetweenStopChecks;
    for (std::size_t end = text.find("\r\n"); end != std::string_view::npos;
         end = text.find("\r\n", start)) {
        if (stop != nullptr && --untilStopCheck == 0) {
            if (stop->load(std::memory_order_relaxed)) {
                return SliceBuild::Stopped;
            }
            untilStopCheck = kLinesBetweenStopChecks;
        }
        const std::optional<DepthSliceView> slice = cutReportLineView(
            text.substr(start, end - start), columns.columnEnd1, columns.columnEnd2);
        // One line that cannot be cut ends the whole build, and an empty line between two CR LFs
        // is such a line.
        if (!slice) {
            return SliceBuild::LineNotCut;
        }
        add(*slice);
        lastEndDepth = slice->endDepth;
        anyLine = true;
        start = end + 2;
    }
    addClosing(anyLine ? lastEndDepth : std::string_view());
    return SliceBuild::Built;
}

}  // namespace

SliceBuild buildDepthSlices(std::string_view text, const ColumnEnds& columns,
                            std::vector<DepthSlice>& slices) {
    slices.clear();
    // Equal ends are refused too, as they would leave no characters for the cut volume.
    if (columns.columnEnd1 >= columns.columnEnd2) {
        return SliceBuild::ColumnsOutOfOrder;
    }
    // One more than the lines, for the closing slice.
    slices.reserve(countLines(text) + 1);
    const auto owned = [](std::string_view t) { return std::string(t); };
    const SliceBuild cut = cutLines(
        text, columns,
        [&](const DepthSliceView& s) {
            slices.push_back({owned(s.initialDepth), owned(s.endDepth), owned(s.fillVolume),
                              owned(s.cutVolume)});
        },
        [&](std::string_view closingDepth) {
            slices.push_back({owned(closingDepth), {}, {}, {}});
        });
    if (cut != SliceBuild::Built) {
        slices.clear();
    }
    return cut;
}

SliceBuild buildDepthSlices(std::string_view text, const ColumnEnds& columns,
                            DepthSliceList& slices, const std::atomic<bool>* stop) {
    slices.clear();
    if (columns.columnEnd1 >= columns.columnEnd2) {
        return SliceBuild::ColumnsOutOfOrder;
    }
    // The slices' texts are parts of the lines, the closing depth a copy of one of them.
    slices.reserve(countLines(text) + 1, text.size());
    const SliceBuild cut = cutLines(
        text, columns, [&](const DepthSliceView& s) { slices.append(s); },
        [&](std::string_view closingDepth) {
            slices.append({closingDepth, {}, {}, {}});
        },
        stop);
    if (cut != SliceBuild::Built) {
        slices.clear();
    }
    return cut;
}

}  // namespace tavmeli
