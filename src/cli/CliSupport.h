#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli::cli {

// Exit codes: every answer given; some input without an answer (or a failed import, conversion
// or write); a usage error or a file that cannot be read at all; check's report not written.
inline constexpr int kExitAnswered = 0;
inline constexpr int kExitUnanswered = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitReportLost = 3;

// The numbers of the command line, of CSV and of the curve as the subcommands read it: "." as
// the decimal sign.
NumberSeparators cliNumberFormat();

// "tavmeli-cli: " and the text, on stderr.
void printMessage(std::string_view text);
// The message and a hint at --help on stderr; returns kExitUsage.
int usageError(std::string_view text);
// The text with its control bytes shown as escapes ("\r", "\0", "\x1b"), so that a message shows
// what the input held and never moves the terminal's cursor.
std::string escapedForMessage(std::string_view text);
// A text quoted and escaped for a message, shortened when long.
std::string quotedForMessage(std::string_view text);
// A CSV field: as it is, or in double quotes (quotes doubled) when it holds a comma, a quote or a
// line break.
std::string csvField(std::string_view text);

// The reason a read or a write of a standard stream failed, for errno: the system's words, and
// "it is closed" for a descriptor that is not open.
std::string streamErrorText(int error);

// Writes all of the text to standard output; false, with the reason told on stderr, when it
// could not, and always when standard output was closed at the start.
bool writeToStandardOutput(std::string_view text);

// Makes standard input, output and error that were closed when the program started fail every
// use, as closed descriptors do, so that no file the program opens takes their place.
void guardStandardStreams();
// Whether the standard stream (0, 1 or 2) was closed when the program started.
bool closedAtStart(int fd);

// The project file read as File › Open reads it, its decimal sign decided by its own cells and
// its number cells given with "."; nothing, with the file, the line and the reason told on
// stderr, for a file that Open refuses: unreadable, empty, a line without a field separator, a
// number with the other decimal sign than its column, one that reads as two numbers with nothing
// to decide, one too large, or a first or last row that is not a number.
std::optional<StorageCurve> loadProjectCurve(const std::string& name);

// The same for bytes already read; shown names the file in the messages.
std::optional<StorageCurve> readProjectCurve(std::string_view bytes, const std::string& shown);

// The file name's ending, in lower case: ".acv", ".csv", or whatever it is.
std::string fileEnding(const std::string& path);

}  // namespace tavmeli::cli
