/*
 * Answers inputs in batches and writes a CSV row for each, in the order of the input.
 * writeAnswerRows() gathers a batch, answerBatch() splits it among threads, and answerChunk()
 * fills a separate result for each part. After the threads are joined, the results go out in
 * order, rows to the buffer and messages to stderr. The answer function may be called from several
 * threads at once and must allow that.
 */
#include "cli/RowAnswers.h"

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include "cli/CliSupport.h"
#include "cli/InputLines.h"
#include "cli/OutputBuffer.h"

namespace tavmeli::cli {
namespace {

constexpr std::size_t kBatchSize = 1 << 16;
constexpr std::size_t kInputsPerThread = 1 << 12;
constexpr unsigned kMaximumThreads = 8;

struct Input {
    std::string text;
    bool tooLong = false;
    std::size_t number = 0;
};

struct ChunkResult {
    std::string rows;
    std::string messages;
    bool allAnswered = true;
};

void answerChunk(const std::vector<Input>& batch, std::size_t begin, std::size_t end,
                 const AnswerFunction& answer, ChunkResult& result) {
    for (std::size_t i = begin; i < end; ++i) {
        const Input& input = batch[i];
        RowAnswer row = answer(input.text, input.tooLong, input.number);
        // The input goes through csvField(), but the answer is added as it stands, so a comma in
        // it would start a further field.
        result.rows += csvField(input.text);
        result.rows += ',';
        result.rows += row.answer;
        result.rows += '\n';
        if (!row.answered) {
            result.allAnswered = false;
            result.messages += "tavmeli-cli: ";
            result.messages += row.message;
            result.messages += '\n';
        }
    }
}

bool answerBatch(const std::vector<Input>& batch, OutputBuffer& out, const AnswerFunction& answer) {
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    // With 8 cores, 10000 inputs give 10000 / 4096 = 2 threads with 5000 inputs each; a full batch
    // of 65536 gives 16, cut to 8.
    const std::size_t threads = std::clamp<std::size_t>(batch.size() / kInputsPerThread, 1,
                                                        std::min(cores, kMaximumThreads));
    // Sized once, before the threads start, since each thread holds a reference to its element.
    std::vector<ChunkResult> results(threads);
    std::vector<std::thread> workers;
    const std::size_t per = (batch.size() + threads - 1) / threads;
    for (std::size_t t = 1; t < threads; ++t) {
        workers.emplace_back(answerChunk, std::cref(batch), std::min(t * per, batch.size()),
                             std::min((t + 1) * per, batch.size()), std::cref(answer),
                             std::ref(results[t]));
    }
    answerChunk(batch, 0, std::min(per, batch.size()), answer, results[0]);
    for (std::thread& worker : workers) {
        worker.join();
    }
    bool allAnswered = true;
    for (const ChunkResult& result : results) {
        out.append(result.rows);
        std::fwrite(result.messages.data(), 1, result.messages.size(), stderr);
        allAnswered = allAnswered && result.allAnswered;
    }
    return allAnswered;
}

}  // namespace

bool writeAnswerRows(InputLines& inputs, OutputBuffer& out, const AnswerFunction& answer) {
    bool allAnswered = true;
    std::vector<Input> batch;
    batch.reserve(kBatchSize);
    std::string text;
    bool more = true;
    while (more) {
        batch.clear();
        // The size is tested first, so that a full batch does not take a line it has no room for.
        while (batch.size() < kBatchSize && (more = inputs.next(text))) {
            batch.push_back({std::move(text), inputs.tooLong(), inputs.number()});
            // With nothing more buffered the batch is answered now, so a slow source need not
            // deliver 65536 lines before the first answer.
            if (!inputs.hasBufferedInput()) {
                break;
            }
        }
        if (batch.empty()) {
            break;
        }
        // answerBatch() stands first, or one unanswered row would keep later batches from being
        // answered at all.
        allAnswered = answerBatch(batch, out, answer) && allAnswered;
        if (!out.flush()) {
            return false;
        }
    }
    return allAnswered;
}

}  // namespace tavmeli::cli
