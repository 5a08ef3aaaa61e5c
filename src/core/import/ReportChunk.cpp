#include "import/ReportChunk.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "numbers/NumberParsing.h"
#include "numbers/ShortNumber.h"

namespace tavmeli {
namespace {

// The first CR, LF or NUL at or after from, or end: the end of a line, or the byte that makes the
// report no text. Eight bytes at a time: the zero-byte test on the word, and on the word XOR CR
// and XOR LF, flags the first byte that is one of them exactly (a flag above it may be false, and
// only the lowest is taken).
const char* lineEndFrom(const char* from, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
        while (end - from >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, from, sizeof word);
            const std::uint64_t returns = word ^ (kOnes * '\r');
            const std::uint64_t feeds = word ^ (kOnes * '\n');
            const std::uint64_t found = (((returns - kOnes) & ~returns) |
                                         ((feeds - kOnes) & ~feeds) | ((word - kOnes) & ~word)) &
                                        kHighs;
            if (found != 0) {
                return from + std::countr_zero(found) / 8;
            }
            from += sizeof word;
        }
    }
    while (from < end && *from != '\r' && *from != '\n' && *from != '\0') {
        ++from;
    }
    return from;
}

// The first c in [first, last), or last: a plain loop, as the bytes looked through are few (the
// ">" and the space after a depth come early in a line), where a library call costs more.
const char* findByte(const char* first, const char* last, char c) {
    while (first < last && *first != c) {
        ++first;
    }
    return first;
}

// Calls kept(line, lineNumber) for each line ReportLineFilter keeps (it holds ">"), trimmed of
// spaces, with its 1-based number in the bytes; stops when kept returns false, or at a NUL byte
// (holdsNul is then set). Returns the line ends passed.
template <class KeptLine>
std::size_t forEachKeptLine(std::string_view bytes, bool& holdsNul, KeptLine&& kept) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    std::size_t lineEnds = 0;
    while (at < end) {
        const char* const lineEnd = lineEndFrom(at, end);
        if (lineEnd < end && *lineEnd == '\0') {
            holdsNul = true;
            return lineEnds;
        }
        const char* first = at;
        const char* last = lineEnd;
        while (first < last && *first == ' ') {
            ++first;
        }
        while (last > first && last[-1] == ' ') {
            --last;
        }
        if (findByte(first, last, '>') != last &&
            !kept(std::string_view(first, static_cast<std::size_t>(last - first)), lineEnds + 1)) {
            return lineEnds;
        }
        at = lineEnd;
        if (at < end) {
            ++lineEnds;
            at += (*at == '\r' && at + 1 < end && at[1] == '\n') ? 2 : 1;
        }
    }
    return lineEnds;
}

std::string_view trimmedSpaces(const char* first, const char* last) {
    while (first < last && *first == ' ') {
        ++first;
    }
    while (last > first && last[-1] == ' ') {
        --last;
    }
    return {first, static_cast<std::size_t>(last - first)};
}

// The cut of a kept line, on spans: cutReportLineView's rules, taking the fill volume only where
// the cut volume is empty and leaving out the trims a kept line (already trimmed, never empty)
// does not need. A second cut beside cutReportLineView because this is the import's inner loop;
// the tests compare the import with the step-by-step one that uses cutReportLineView.
struct LineCut {
    std::string_view initialDepth;
    std::string_view endDepth;
    std::string_view volume;
};

bool cutKeptLine(std::string_view line, std::size_t columnEnd1, std::size_t columnEnd2,
                 LineCut& cut) {
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    const char* const column1End = begin + std::min(columnEnd1, line.size());
    const std::string_view column1 = trimmedSpaces(begin, column1End);
    const char* const column1Last = column1.data() + column1.size();
    const char* const firstSpace = findByte(column1.data(), column1Last, ' ');
    if (firstSpace == column1Last) {
        return false;
    }
    cut.initialDepth = {begin, static_cast<std::size_t>(firstSpace - begin)};
    const char* lastSpace = column1.data() + column1.size();
    while (lastSpace[-1] != ' ') {
        --lastSpace;
    }
    cut.endDepth = {lastSpace,
                    static_cast<std::size_t>(column1.data() + column1.size() - lastSpace)};
    if (columnEnd2 > columnEnd1 && columnEnd1 < line.size()) {
        cut.volume = trimmedSpaces(column1End, begin + std::min(columnEnd2, line.size()));
    } else {
        cut.volume = {};
    }
    if (cut.volume.empty() && columnEnd2 < line.size()) {
        cut.volume = trimmedSpaces(begin + columnEnd2, end);
    }
    return true;
}

// The volume as toSingleLocale reads it, false when it is no number; the short plain texts
// without leaving the loop (a short text is never beyond single precision).
bool readVolume(std::string_view text, const NumberSeparators& format, float& volume) {
    if (double value = 0.0; readShortNumber(text, format.decimalSeparator, value)) {
        volume = static_cast<float>(value);
        return true;
    }
    const std::optional<float> read = toSingleLocale(text, format);
    volume = read.value_or(0.0f);
    return read.has_value();
}

std::size_t columnEnd(int end) {
    return static_cast<std::size_t>(std::max(end, 0));
}

}  // namespace

std::vector<std::string_view> splitAtLineEnds(std::string_view bytes, std::size_t pieceSize) {
    std::vector<std::string_view> pieces;
    pieceSize = std::max<std::size_t>(pieceSize, 1);
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        const char* cutAt = end;
        if (static_cast<std::size_t>(end - at) > pieceSize) {
            // The first line end at or after the piece's size, a CR LF taken whole: when the
            // search lands on the LF of a CR LF, that LF ends the line.
            const char* search = at + pieceSize - 1;
            cutAt = lineEndFrom(search, end);
            if (cutAt < end) {
                cutAt += (*cutAt == '\r' && cutAt + 1 < end && cutAt[1] == '\n') ? 2 : 1;
            }
        }
        pieces.emplace_back(at, static_cast<std::size_t>(cutAt - at));
        at = cutAt;
    }
    return pieces;
}

bool holdsKeptLine(std::string_view bytes) {
    bool any = false;
    bool holdsNul = false;
    forEachKeptLine(bytes, holdsNul, [&any](std::string_view, std::size_t) {
        any = true;
        return false;
    });
    return any;
}

void cutReportChunk(ReportChunk& chunk, const ColumnEnds& columns, const NumberSeparators& format) {
    const std::size_t end1 = columnEnd(columns.columnEnd1);
    const std::size_t end2 = columnEnd(columns.columnEnd2);
    chunk.kept.clear();
    // About one kept line per 48 bytes, as a report's data lines go.
    chunk.kept.reserve(chunk.bytes.size() / 48 + 16);
    LineCut cut;
    chunk.holdsNul = false;
    chunk.lineEnds = forEachKeptLine(
        chunk.bytes, chunk.holdsNul, [&](std::string_view line, std::size_t lineNumber) {
            if (!cutKeptLine(line, end1, end2, cut)) {
                chunk.uncutLine = lineNumber;
                return false;
            }
            if (chunk.firstKeptLine == 0) {
                chunk.firstKeptLine = lineNumber;
            }
            chunk.lastKeptLine = lineNumber;
            chunk.lastEndDepth = cut.endDepth;
            KeptLineCut& kept = chunk.kept.emplace_back();
            kept.depth = cut.initialDepth.data();
            kept.depthSize = static_cast<std::uint32_t>(cut.initialDepth.size());
            if (chunk.badVolume == ReportChunk::kNone) {
                if (!readVolume(cut.volume, format, kept.number)) {
                    chunk.badVolume = chunk.kept.size() - 1;
                    chunk.badVolumeLine = lineNumber;
                    chunk.badVolumeText = cut.volume;
                }
            }
            return true;
        });
    if (chunk.uncutLine != 0) {
        // The scan stopped at the line; a NUL byte after it still makes the report no text.
        chunk.holdsNul = std::memchr(chunk.bytes.data(), '\0', chunk.bytes.size()) != nullptr;
    }
}

KeptLineVolume keptLineVolume(std::string_view bytes, std::size_t index,
                              const ColumnEnds& columns) {
    KeptLineVolume found;
    std::size_t seen = 0;
    LineCut cut;
    bool holdsNul = false;
    forEachKeptLine(bytes, holdsNul, [&](std::string_view line, std::size_t lineNumber) {
        if (seen++ < index) {
            return true;
        }
        found.line = lineNumber;
        if (cutKeptLine(line, columnEnd(columns.columnEnd1), columnEnd(columns.columnEnd2), cut)) {
            found.volume = cut.volume;
        }
        return false;
    });
    return found;
}

}  // namespace tavmeli
