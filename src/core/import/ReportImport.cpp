#include "import/ReportImport.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "curve/ProjectFile.h"
#include "import/OneDecimalVolumes.h"
#include "import/ReportChunk.h"
#include "import/RowsBlock.h"
#include "import/RunningVolumeSum.h"
#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kSmallestPiece = std::size_t{256} << 10;
constexpr std::size_t kLargestPiece = std::size_t{8} << 20;
constexpr std::size_t kPiecesPerThread = 8;
constexpr std::size_t kShortCopy = 16;
// The room of a usual row beside its depth: a short volume text and the three separators.
constexpr std::size_t kRowRoom = OneDecimalVolumes::kShortTextRoom + 4;

// Appends a row as appendProjectFileRow does; only the file's first row quotes a first cell that
// begins with a byte order mark, though a block starts empty.
void appendRow(std::string& out, std::string_view elevation, std::string_view volume,
               bool firstOfFile) {
    if (out.empty() && !firstOfFile && elevation.starts_with(kByteOrderMark)) {
        std::string row(1, ' ');
        appendProjectFileRow(row, elevation, volume);
        out.append(row, 1);
        return;
    }
    appendProjectFileRow(out, elevation, volume);
}

// The volume text of a curve row: zero in row 0, else the sum written there.
std::string volumeText(const OneDecimalVolumes& volumes, std::size_t row, float sum,
                       std::size_t longFrom) {
    if (row == 0) {
        return std::string(volumes.zeroText());
    }
    if (row < longFrom) {
        return volumes.shortText(sum);
    }
    return formatOneDecimal(static_cast<double>(sum), volumes.format());
}

// The rows of a piece's kept lines, once summed: each line's initial depth with the sum before it.
// The usual row (no cell that needs quotes, a short volume text) is written in place; any other
// goes through appendRow. Returns what scanPlainRows would tell of the rows: where the short
// volume texts are written with "." they are plain numbers by making, so only the depth is looked
// at; any other row is scanned.
PlainRows appendPieceRows(const ReportChunk& chunk, const PieceSums& sums,
                          const OneDecimalVolumes& volumes, RowsBlock& out) {
    std::size_t room = 0;
    for (const KeptLineCut& kept : chunk.kept) {
        room += kept.depthSize + kRowRoom;
    }
    out.room(room);
    const bool plainVolumes = volumes.plainShortTexts();
    const bool pointVolumes = plainVolumes && volumes.format().decimalSeparator == ".";
    PlainRows plain;
    const char* const pieceEnd = chunk.bytes.data() + chunk.bytes.size();
    std::string row;
    for (std::size_t j = 0; j < chunk.kept.size(); ++j) {
        const std::string_view depth = chunk.kept[j].depthText();
        const std::size_t index = sums.rowBase + j;
        if (plainVolumes && index != 0 && index < sums.longFrom && depth.front() != '"' &&
            depth.find(',') == std::string_view::npos) {
            char* at = out.room(std::max(depth.size(), kShortCopy) + kRowRoom);
            const char* const rowStart = at;
            // A short depth is copied as sixteen bytes where the piece has them; the bytes after
            // the depth are written over.
            if (depth.size() <= kShortCopy && depth.data() + kShortCopy <= pieceEnd) {
                std::memcpy(at, depth.data(), kShortCopy);
            } else {
                std::memcpy(at, depth.data(), depth.size());
            }
            at += depth.size();
            *at++ = ',';
            at = volumes.writeShortText(chunk.kept[j].number, at);
            *at++ = ',';
            *at++ = '\r';
            *at++ = '\n';
            out.grow(at);
            if (pointVolumes) {
                const PlainCell kind = plainCellOf(depth);
                plain.addRow(kind != PlainCell::Neither, kind == PlainCell::Number);
            } else {
                plain = plain.then(scanPlainRows(
                    std::string_view(rowStart, static_cast<std::size_t>(at - rowStart))));
            }
        } else {
            row.clear();
            appendRow(row, depth, volumeText(volumes, index, chunk.kept[j].number, sums.longFrom),
                      index == 0);
            out.append(row);
            plain = plain.then(scanPlainRows(row));
        }
    }
    return plain;
}

// The import as a pipeline over the pieces: each is cut (any order, side by side), summed (in
// report order, by one thread at a time), turned into rows (side by side) and written (in order,
// by one thread at a time), so that the first rows reach the writer while later pieces are still
// cut. A thread takes the rows to make before a piece to cut, and whoever finishes the piece next
// in order sums or writes it and the ones after it that are ready.
class ImportPipeline {
  public:
    ImportPipeline(std::vector<std::string_view> pieces, const ColumnEnds& columns,
                   const NumberSeparators& format, const ProjectTextBlocks& writeBlock)
        : m_columns(columns),
          m_format(format),
          m_writeBlock(writeBlock),
          m_volumes(format),
          m_sum(m_volumes, columns),
          m_chunks(pieces.size()),
          m_sums(pieces.size()),
          m_blocks(pieces.size()),
          m_cut(pieces.size(), 0),
          m_made(pieces.size(), 0),
          m_plain(pieces.size(), PlainRows{false, false, false, false}) {
        for (std::size_t c = 0; c < pieces.size(); ++c) {
            m_chunks[c].bytes = pieces[c];
        }
    }

    ReportImportResult run(unsigned threads) {
        {
            std::vector<std::jthread> others;
            const std::size_t team = std::min<std::size_t>(std::max(threads, 1U), m_chunks.size());
            for (std::size_t t = 1; t < team; ++t) {
                others.emplace_back([this] { work(); });
            }
            work();
        }
        ReportImportResult result = outcome();
        if (result.ok() && m_writing) {
            std::string last;
            const std::size_t row = m_sum.rows();
            appendRow(last, m_lastEndDepth,
                      volumeText(m_volumes, row, m_sum.total(), m_sum.longFrom()), row == 0);
            m_writeBlock(last);
            // The rows were scanned as they were made, side by side; the last one here.
            PlainRows rows;
            for (const PlainRows& piece : m_plain) {
                rows = rows.then(piece);
            }
            result.opensAsWritten = rows.then(scanPlainRows(last)).opensAsWritten();
        }
        return result;
    }

  private:
    enum class Task { Cut, MakeRows, Wait, Done };

    // The problem in the order of the steps, once every piece is cut.
    ReportImportResult outcome() const {
        if (std::any_of(m_chunks.begin(), m_chunks.end(),
                        [](const ReportChunk& chunk) { return chunk.holdsNul; })) {
            return {ReportImportProblem::NotText, 0, {}};
        }
        if (m_uncutPiece != kNoPiece) {
            return {ReportImportProblem::LineNotCut,
                    m_sums[m_uncutPiece].lineBase + m_chunks[m_uncutPiece].uncutLine,
                    {}};
        }
        if (m_firstLine == 0) {
            return {ReportImportProblem::NoData, 0, {}};
        }
        if (!m_sum.problem().ok()) {
            return m_sum.problem();
        }
        if (!toDoubleLocale(m_firstDepth, m_format)) {
            return {ReportImportProblem::DepthNotANumber, m_firstLine, std::string(m_firstDepth)};
        }
        if (!toDoubleLocale(m_lastEndDepth, m_format)) {
            return {ReportImportProblem::EndDepthNotANumber, m_lastLine,
                    std::string(m_lastEndDepth)};
        }
        return {};
    }

    Task next(std::size_t& piece) {
        if (m_nextToMake < m_nextToSum) {
            piece = m_nextToMake++;
            return Task::MakeRows;
        }
        if (m_nextToCut < m_chunks.size()) {
            piece = m_nextToCut++;
            // The room of a piece whose rows are made, if there is one: touched memory again.
            if (!m_freeKept.empty()) {
                m_chunks[piece].kept = std::move(m_freeKept.back());
                m_freeKept.pop_back();
            }
            return Task::Cut;
        }
        return m_nextToMake == m_chunks.size() ? Task::Done : Task::Wait;
    }

    void work() {
        std::unique_lock lock(m_mutex);
        while (true) {
            std::size_t piece = 0;
            const Task task = next(piece);
            if (task == Task::Done) {
                return;
            }
            if (task == Task::Wait) {
                m_ready.wait(lock);
                continue;
            }
            lock.unlock();
            if (task == Task::Cut) {
                cutReportChunk(m_chunks[piece], m_columns, m_format);
            } else if (m_sums[piece].ready) {
                m_blocks[piece] = m_pool.take();
                // One write per piece: the pieces' scans lie side by side in memory.
                m_plain[piece] =
                    appendPieceRows(m_chunks[piece], m_sums[piece], m_volumes, m_blocks[piece]);
            }
            lock.lock();
            if (task == Task::Cut) {
                m_cut[piece] = 1;
                sumWhatIsCut(lock);
            } else {
                // The piece's cut is no longer needed; its room serves a piece still to cut.
                m_freeKept.push_back(std::move(m_chunks[piece].kept));
                m_made[piece] = 1;
                writeWhatIsMade(lock);
            }
            m_ready.notify_all();
        }
    }

    // Sums the pieces cut in order, unless another thread is at it.
    void sumWhatIsCut(std::unique_lock<std::mutex>& lock) {
        if (m_summing) {
            return;
        }
        m_summing = true;
        while (m_nextToSum < m_chunks.size() && m_cut[m_nextToSum] != 0) {
            const std::size_t piece = m_nextToSum;
            lock.unlock();
            sum(piece);
            lock.lock();
            ++m_nextToSum;
            m_ready.notify_all();
        }
        m_summing = false;
    }

    // Places the piece and sums it. The first line not cut ends the placing (the problem names
    // it, whatever comes after); a NUL byte or a volume the sum cannot use ends the summing, but
    // the pieces after are still placed, for a line not cut among them.
    void sum(std::size_t piece) {
        ReportChunk& chunk = m_chunks[piece];
        PieceSums& sums = m_sums[piece];
        if (m_uncutPiece != kNoPiece) {
            return;
        }
        sums.lineBase = m_linesBefore;
        if (chunk.uncutLine != 0) {
            m_uncutPiece = piece;
            return;
        }
        m_stopped = m_stopped || chunk.holdsNul;
        if (!chunk.kept.empty()) {
            if (m_firstLine == 0) {
                m_firstDepth = chunk.kept.front().depthText();
                m_firstLine = m_linesBefore + chunk.firstKeptLine;
            }
            m_lastEndDepth = chunk.lastEndDepth;
            m_lastLine = m_linesBefore + chunk.lastKeptLine;
        }
        m_linesBefore += chunk.lineEnds;
        if (!m_stopped) {
            m_stopped = !m_sum.add(chunk, sums);
        }
    }

    // Writes the pieces made in order, unless another thread is at it.
    void writeWhatIsMade(std::unique_lock<std::mutex>& lock) {
        if (m_writerAtWork) {
            return;
        }
        m_writerAtWork = true;
        while (m_nextToWrite < m_chunks.size() && m_made[m_nextToWrite] != 0) {
            const std::size_t piece = m_nextToWrite++;
            lock.unlock();
            const std::string_view bytes = m_blocks[piece].bytes();
            if (m_writing && !bytes.empty()) {
                m_writing = m_writeBlock(bytes);
            }
            m_pool.give(std::move(m_blocks[piece]));
            lock.lock();
        }
        m_writerAtWork = false;
    }

    static constexpr std::size_t kNoPiece = std::numeric_limits<std::size_t>::max();

    const ColumnEnds m_columns;
    const NumberSeparators& m_format;
    const ProjectTextBlocks& m_writeBlock;
    const OneDecimalVolumes m_volumes;
    // Used by the summing thread only (one at a time, handed on under the mutex).
    RunningVolumeSum m_sum;
    std::size_t m_linesBefore = 0;
    bool m_stopped = false;
    std::size_t m_uncutPiece = kNoPiece;
    std::string_view m_firstDepth;
    std::size_t m_firstLine = 0;
    std::string_view m_lastEndDepth;
    std::size_t m_lastLine = 0;
    // Used by the writing thread only.
    bool m_writing = true;

    std::vector<ReportChunk> m_chunks;
    std::vector<PieceSums> m_sums;
    std::vector<RowsBlock> m_blocks;
    RowsBlock::Pool m_pool;
    // Under the mutex.
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<char> m_cut;
    std::vector<char> m_made;
    std::vector<PlainRows> m_plain;  // each piece's rows, scanned by the thread that made them
    std::vector<std::vector<KeptLineCut>> m_freeKept;
    std::size_t m_nextToCut = 0;
    std::size_t m_nextToSum = 0;
    std::size_t m_nextToMake = 0;
    std::size_t m_nextToWrite = 0;
    bool m_summing = false;
    bool m_writerAtWork = false;
};

std::size_t pieceSizeFor(std::size_t bytes, const ReportImportSharing& sharing) {
    if (sharing.pieceSize != 0) {
        return sharing.pieceSize;
    }
    const std::size_t pieces = std::max(sharing.threads, 1U) * kPiecesPerThread;
    return std::clamp(bytes / pieces, kSmallestPiece, kLargestPiece);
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
    if (report.empty()) {
        return {ReportImportProblem::NoData, 0, {}};
    }
    ImportPipeline pipeline(splitAtLineEnds(report, pieceSizeFor(report.size(), sharing)), columns,
                            format, writeBlock);
    return pipeline.run(sharing.threads);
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
