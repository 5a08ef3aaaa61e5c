#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavmeli::cli {

// The files named on the command line. A name is kept as the bytes the system uses (it may be no
// UTF-8 at all) from the arguments to the system calls; "-" is standard input for a file to read
// and standard output for one to write.
bool isStandardStream(const std::string& name);

// The name for messages: "standard input" or "standard output" for "-", else the name with its
// control bytes escaped.
std::string shownInputName(const std::string& name);
std::string shownOutputName(const std::string& name);
inline std::string shownName(const std::string& name) {
    return shownInputName(name);
}

// The whole input, or nothing with the reason told on stderr.
std::optional<std::string> readInput(const std::string& name);
// The same for a text: an empty input, or one holding a NUL byte, is refused too.
std::optional<std::string> readInputText(const std::string& name);

// Replaces the output with the bytes (a file through a temporary file and a rename, so a failed
// write leaves it as it was) or writes them to standard output; false with the reason told on
// stderr when it could not.
bool writeOutput(const std::string& name, std::string_view bytes);

// Whether both names are the same existing file, however spelt (its device and inode).
bool sameExistingFile(const std::string& first, const std::string& second);

}  // namespace tavmeli::cli
