#include "import/ReportImport.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "curve/ProjectFile.h"
#include "import/CumulativeCurveBuilder.h"
#include "import/OneDecimalVolumes.h"
#include "import/ReportChunk.h"
#include "import/RowsBlock.h"
#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kSmallestPiece = std::size_t{256} << 10;
constexpr std::size_t kLargestPiece = std::size_t{8} << 20;
constexpr std::size_t kPiecesPerThread = 8;

// Runs work(0) … work(count - 1), each once, on up to `threads` threads (this one among them).
template <class Work>
void shareWork(std::size_t count, unsigned threads, const Work& work) {
    std::atomic<std::size_t> next{0};
    const auto worker = [&next, count, &work] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    const std::size_t team = std::min<std::size_t>(std::max(threads, 1U), count);
    std::vector<std::jthread> helpers;
    helpers.reserve(team);
    for (std::size_t t = 1; t < team; ++t) {
        helpers.emplace_back(worker);
    }
    worker();
}

// Where each piece's lines and kept lines begin in the whole report, counted from 0.
struct PiecePlace {
    std::size_t lineBase = 0;
    std::size_t rowBase = 0;
};

// The running sum, row after row in report order: totals[k] is the sum written in row k (row 0
// holds zero), longFrom the first row whose text takes formatOneDecimal's long way. On the first
// volume the sum cannot use, the problem with its line and text.
ReportImportResult sumVolumes(const std::vector<ReportChunk>& chunks,
                              const std::vector<PiecePlace>& places, const ColumnEnds& columns,
                              const OneDecimalVolumes& volumes, std::vector<float>& totals,
                              std::size_t& longFrom) {
    bool shortForm = volumes.shortSeparator();
    std::optional<float> value = shortForm
                                     ? std::optional<float>(0.0f)
                                     : readWrittenVolume(volumes.zeroText(), volumes.format());
    longFrom = shortForm ? totals.size() : 1;
    std::size_t row = 1;
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        const ReportChunk& chunk = chunks[c];
        const auto outOfRange = [&](std::size_t index) -> ReportImportResult {
            const KeptLineVolume kept = keptLineVolume(chunk.bytes, index, columns);
            return {ReportImportProblem::SumOutOfRange, places[c].lineBase + kept.line,
                    std::string(kept.volume)};
        };
        for (std::size_t j = 0; j < chunk.kept.size(); ++j, ++row) {
            if (j == chunk.badVolume) {
                return {ReportImportProblem::VolumeNotANumber,
                        places[c].lineBase + chunk.badVolumeLine, std::string(chunk.badVolumeText)};
            }
            if (!value) {
                return outOfRange(j);
            }
            const float total = chunk.kept[j].volume + *value;
            if (!std::isfinite(total)) {
                return outOfRange(j);
            }
            totals[row] = total;
            if (shortForm && OneDecimalVolumes::shortSum(total)) {
                value = OneDecimalVolumes::shortValue(total);
            } else {
                if (shortForm) {
                    shortForm = false;
                    longFrom = row;
                }
                value = readWrittenVolume(
                    formatOneDecimal(static_cast<double>(total), volumes.format()),
                    volumes.format());
            }
        }
    }
    return {};
}

constexpr std::size_t kShortCopy = 16;
// The room of a usual row beside its depth: a short volume text and the three separators.
constexpr std::size_t kRowRoom = OneDecimalVolumes::kShortTextRoom + 4;

// What the rows are written from, once the sums are known.
struct RowSource {
    std::vector<ReportChunk>& chunks;
    const std::vector<PiecePlace>& places;
    const std::vector<float>& totals;
    std::size_t longFrom;
    const OneDecimalVolumes& volumes;

    std::string volumeText(std::size_t row) const {
        if (row == 0) {
            return std::string(volumes.zeroText());
        }
        if (row < longFrom) {
            return volumes.shortText(totals[row]);
        }
        return formatOneDecimal(static_cast<double>(totals[row]), volumes.format());
    }

    // Appends a row as appendProjectFileRow does; only the file's first row quotes a first cell
    // that begins with a byte order mark, though a block starts empty.
    static void appendRow(std::string& out, std::string_view elevation, std::string_view volume,
                          bool firstOfFile) {
        if (out.empty() && !firstOfFile && elevation.starts_with(kByteOrderMark)) {
            std::string row(1, ' ');
            appendProjectFileRow(row, elevation, volume);
            out.append(row, 1);
            return;
        }
        appendProjectFileRow(out, elevation, volume);
    }

    // The rows of the piece's kept lines: each line's initial depth with the sum before it. The
    // usual row (no cell that needs quotes, a short volume text) is copied in place; any other
    // goes through appendRow.
    void appendPieceRows(std::size_t c, RowsBlock& out) const {
        const ReportChunk& chunk = chunks[c];
        std::size_t room = 0;
        for (const KeptLineCut& kept : chunk.kept) {
            room += kept.depthSize + kRowRoom;
        }
        out.room(room);
        const bool plainVolumes = volumes.plainShortTexts();
        const char* const pieceEnd = chunk.bytes.data() + chunk.bytes.size();
        std::string row;
        std::size_t index = places[c].rowBase;
        for (const KeptLineCut& kept : chunk.kept) {
            const std::string_view depth = kept.depthText();
            if (plainVolumes && index != 0 && index < longFrom && depth.front() != '"' &&
                depth.find(',') == std::string_view::npos) {
                char* at = out.room(std::max(depth.size(), kShortCopy) + kRowRoom);
                // A short depth is copied as sixteen bytes where the piece has them; the bytes
                // after the depth are written over.
                if (depth.size() <= kShortCopy && depth.data() + kShortCopy <= pieceEnd) {
                    std::memcpy(at, depth.data(), kShortCopy);
                } else {
                    std::memcpy(at, depth.data(), depth.size());
                }
                at += depth.size();
                *at++ = ',';
                at = volumes.writeShortText(totals[index], at);
                *at++ = ',';
                *at++ = '\r';
                *at++ = '\n';
                out.grow(at);
            } else {
                row.clear();
                appendRow(row, depth, volumeText(index), index == 0);
                out.append(row);
            }
            ++index;
        }
    }
};

// Writes every piece's rows in order, formatted side by side when there are threads for it, then
// the last row: the last line's end depth with the whole sum.
// Writes every piece's rows in order, formatted side by side when there are threads for it, then
// the last row: the last line's end depth with the whole sum. No thread only waits: the one that
// finishes the piece next in order writes it, and the pieces after it that are done meanwhile.
void writeRows(const RowSource& source, std::string_view lastDepth, unsigned threads,
               const ProjectTextBlocks& writeBlock) {
    const std::size_t count = source.chunks.size();
    std::vector<RowsBlock> texts(count);
    RowsBlock::Pool pool;
    std::mutex order;
    std::vector<char> formatted(count, 0);
    std::size_t nextToWrite = 0;
    bool writerAtWork = false;
    std::atomic<bool> writing{true};
    shareWork(count, threads, [&](std::size_t c) {
        if (writing.load(std::memory_order_relaxed)) {
            texts[c] = pool.take();
            source.appendPieceRows(c, texts[c]);
            // The piece's cut is no longer needed: freed here, side by side, not all at the end.
            std::vector<KeptLineCut>().swap(source.chunks[c].kept);
        }
        std::unique_lock lock(order);
        formatted[c] = 1;
        if (writerAtWork) {
            return;
        }
        writerAtWork = true;
        while (nextToWrite < count && formatted[nextToWrite] != 0) {
            const std::size_t next = nextToWrite++;
            lock.unlock();
            if (writing.load(std::memory_order_relaxed) && !writeBlock(texts[next].bytes())) {
                writing = false;
            }
            pool.give(std::move(texts[next]));
            lock.lock();
        }
        writerAtWork = false;
    });
    std::string last;
    const std::size_t lastRow = source.totals.size() - 1;
    RowSource::appendRow(last, lastDepth, source.volumeText(lastRow), lastRow == 0);
    if (writing) {
        writeBlock(last);
    }
}

std::size_t pieceSizeFor(std::size_t bytes, const ReportImportSharing& sharing) {
    if (sharing.pieceSize != 0) {
        return sharing.pieceSize;
    }
    const std::size_t pieces = std::max(sharing.threads, 1U) * kPiecesPerThread;
    return std::clamp(bytes / pieces, kSmallestPiece, kLargestPiece);
}

ReportImportResult checkedDepths(std::string_view firstDepth, std::size_t firstLine,
                                 std::string_view endDepth, std::size_t lastLine,
                                 const NumberSeparators& format) {
    if (!toDoubleLocale(firstDepth, format)) {
        return {ReportImportProblem::DepthNotANumber, firstLine, std::string(firstDepth)};
    }
    if (!toDoubleLocale(endDepth, format)) {
        return {ReportImportProblem::EndDepthNotANumber, lastLine, std::string(endDepth)};
    }
    return {};
}

}  // namespace

ReportImportResult importReportInBlocks(std::string_view report, const ColumnEnds& columns,
                                        const NumberSeparators& format,
                                        const ReportImportSharing& sharing,
                                        const ProjectTextBlocks& writeBlock) {
    if (report.starts_with(kByteOrderMark)) {
        report.remove_prefix(kByteOrderMark.size());
    }
    if (columns.columnEnd1 >= columns.columnEnd2) {
        if (report.find('\0') != std::string_view::npos) {
            return {ReportImportProblem::NotText, 0, {}};
        }
        return {holdsKeptLine(report) ? ReportImportProblem::ColumnsOutOfOrder
                                      : ReportImportProblem::NoData,
                0,
                {}};
    }
    // The pieces are cut side by side; everything after depends on the order of the lines.
    const std::vector<std::string_view> pieces =
        splitAtLineEnds(report, pieceSizeFor(report.size(), sharing));
    std::vector<ReportChunk> chunks(pieces.size());
    shareWork(chunks.size(), sharing.threads, [&](std::size_t c) {
        chunks[c].bytes = pieces[c];
        cutReportChunk(chunks[c], columns, format);
    });
    std::vector<PiecePlace> places(chunks.size());
    std::size_t lines = 0;
    std::size_t rows = 0;
    const ReportChunk* first = nullptr;
    const ReportChunk* last = nullptr;
    std::size_t firstBase = 0;
    std::size_t lastBase = 0;
    if (std::any_of(chunks.begin(), chunks.end(),
                    [](const ReportChunk& chunk) { return chunk.holdsNul; })) {
        return {ReportImportProblem::NotText, 0, {}};
    }
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        places[c] = {lines, rows};
        if (chunks[c].uncutLine != 0) {
            return {ReportImportProblem::LineNotCut, lines + chunks[c].uncutLine, {}};
        }
        if (!chunks[c].kept.empty()) {
            if (first == nullptr) {
                first = &chunks[c];
                firstBase = lines;
            }
            last = &chunks[c];
            lastBase = lines;
        }
        lines += chunks[c].lineEnds;
        rows += chunks[c].kept.size();
    }
    if (first == nullptr) {
        return {ReportImportProblem::NoData, 0, {}};
    }
    const OneDecimalVolumes volumes(format);
    std::vector<float> totals(rows + 1, 0.0f);
    std::size_t longFrom = 0;
    if (ReportImportResult problem = sumVolumes(chunks, places, columns, volumes, totals, longFrom);
        !problem.ok()) {
        return problem;
    }
    if (ReportImportResult problem =
            checkedDepths(first->kept.front().depthText(), firstBase + first->firstKeptLine,
                          last->lastEndDepth, lastBase + last->lastKeptLine, format);
        !problem.ok()) {
        return problem;
    }
    writeRows({chunks, places, totals, longFrom, volumes}, last->lastEndDepth, sharing.threads,
              writeBlock);
    return {};
}

ReportImportResult importReportAsProjectFile(std::string_view report, const ColumnEnds& columns,
                                             const NumberSeparators& format,
                                             std::string& projectText,
                                             const ReportImportSharing& sharing) {
    projectText.clear();
    projectText.reserve(report.size() / 2 + 64);
    return importReportInBlocks(report, columns, format, sharing,
                                [&projectText](std::string_view block) {
                                    projectText.append(block);
                                    return true;
                                });
}

}  // namespace tavmeli
