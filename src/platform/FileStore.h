#pragma once

#include <QString>
#include <optional>
#include <string>

namespace tavmeli {

// Whole-file reading and writing of 8-bit text, bytes kept as they are.
std::optional<std::string> readWholeFile(const QString& path);

// Replaces the file's content through a temporary file and an atomic rename, so a failed write
// leaves the previous file as it was. Returns false on any failure.
bool replaceFileContent(const QString& path, const std::string& bytes);

}  // namespace tavmeli
