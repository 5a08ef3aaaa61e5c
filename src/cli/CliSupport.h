#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli::cli {

// Exit codes: every answer given; some input without an answer; a usage error or a file that
// cannot be read at all.
inline constexpr int kExitAnswered = 0;
inline constexpr int kExitUnanswered = 1;
inline constexpr int kExitUsage = 2;

// The numbers of the command line, of CSV and of the curve as the subcommands read it: "." as
// the decimal sign.
NumberSeparators cliNumberFormat();

// "tavmeli-cli: " and the text, on stderr.
void printMessage(std::string_view text);
// The message and a hint at --help on stderr; returns kExitUsage.
int usageError(std::string_view text);
// A text quoted for a message, shortened when long.
std::string quotedForMessage(std::string_view text);
// A CSV field: as it is, or in double quotes (quotes doubled) when it holds a comma, a quote or a
// line break.
std::string csvField(std::string_view text);

// The whole file, or nothing with the reason told on stderr: it cannot be read, it is empty, or
// it holds a NUL byte and so is no text file.
std::optional<std::string> readTextFile(const std::string& path);

// A project file read as File › Open reads it, its decimal sign decided by its own cells and its
// number cells given with "."; nothing, with the file, the line and the reason told on stderr,
// for a file that Open refuses: unreadable, empty, a line without a field separator, a number
// with the other decimal sign than its column, one that reads as two numbers with nothing to
// decide, or one too large. For numbers, a first or last row that is not a number is refused too;
// as stored the rows are taken whatever they hold.
enum class CurveUse { AsStored, ForNumbers };
std::optional<StorageCurve> loadProjectCurve(const std::string& path, CurveUse use);

// The curve with "." as its decimal sign: each cell that is a number only with a decimal comma
// (as a spreadsheet under a decimal-comma setting writes it) is converted; any other cell, one
// that reads as two different numbers too, stays as it is.
StorageCurve withDecimalPoint(const StorageCurve& curve);

// The file name's ending, in lower case: ".acv", ".csv", or whatever it is.
std::string fileEnding(const std::string& path);

}  // namespace tavmeli::cli
