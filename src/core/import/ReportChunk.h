#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "import/ColumnEnds.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// One kept line of a report as the import needs it after the cut: its initial depth, a span of
// the report, and a number: its volume read in single precision once cut, then, once summed, the
// curve's volume in the line's row (the sum of the lines before it), in the same place.
struct KeptLineCut {
    const char* depth = nullptr;
    std::uint32_t depthSize = 0;
    float number = 0.0f;

    std::string_view depthText() const { return {depth, depthSize}; }
};

// A piece of a report that ends after a line end (or at the report's end), cut on its own so that
// pieces can be cut side by side; line numbers are counted from the piece's first line (1-based).
struct ReportChunk {
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    std::string_view bytes;
    bool holdsNul = false;          // a NUL byte: the piece is cut up to it only
    std::size_t lineEnds = 0;       // the line ends in the piece: its lines, but an unended last
    std::vector<KeptLineCut> kept;  // the kept lines up to the first one that is not cut
    std::size_t firstKeptLine = 0;  // 0 when the piece keeps no line
    std::size_t lastKeptLine = 0;
    std::string_view lastEndDepth;   // the end depth of the last kept line
    std::size_t uncutLine = 0;       // the first kept line with no space in column 1, or 0
    std::size_t badVolume = kNone;   // the index in kept of the first volume that is no number
    std::size_t badVolumeLine = 0;   // and its line
    std::string_view badVolumeText;  // and its text
};

// The report's bytes in pieces of about pieceSize bytes: each piece but the last ends just after
// a line end, a CR LF kept whole, so that every piece begins a line.
std::vector<std::string_view> splitAtLineEnds(std::string_view bytes, std::size_t pieceSize);

// True when some line of the bytes is kept (holds ">").
bool holdsKeptLine(std::string_view bytes);

// Cuts every kept line of chunk.bytes at the column ends (as cutReportLineView does) and reads the
// volume the sum takes (the cut volume, or the fill volume when the cut is empty) in the format,
// until the first line that is not cut or a NUL byte (which sets holdsNul); after the first volume
// that is no number, the volumes are no longer read.
void cutReportChunk(ReportChunk& chunk, const ColumnEnds& columns, const NumberSeparators& format);

// The line (1-based within the bytes) of the kept line of the given index, and the text of the
// volume the sum takes from it.
struct KeptLineVolume {
    std::size_t line = 0;
    std::string_view volume;
};
KeptLineVolume keptLineVolume(std::string_view bytes, std::size_t index, const ColumnEnds& columns);

}  // namespace tavmeli
