#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tavmeli::cli {

class InputLines;
class OutputBuffer;

// One input's answer: the text after the input's CSV field and its comma (empty for none), and a
// message for stderr when there is no answer.
struct RowAnswer {
    std::string answer;
    std::string message;
    bool answered = false;
};

// Answers one input (its text, whether it was too long, its number); called from several threads
// at once, so it may only read shared state.
using AnswerFunction = std::function<RowAnswer(std::string_view, bool, std::size_t)>;

// Answers every input in input order, one CSV row each ("input,answer"), the messages on stderr.
// The inputs are taken in batches of what standard input has at hand, each batch answered on
// several threads and written before the next is read, so a pipe that delivers slowly gets its
// answers as it goes. True when every input had an answer and the output was written.
bool writeAnswerRows(InputLines& inputs, OutputBuffer& out, const AnswerFunction& answer);

}  // namespace tavmeli::cli
