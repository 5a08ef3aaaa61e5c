#pragma once

#include <QString>
#include <optional>
#include <string>

namespace tavmeli {

// Whole-file reading and writing of 8-bit text, bytes kept as they are.
std::optional<std::string> readWholeFile(const QString& path);

// Replaces the file's content through a temporary file beside it and an atomic rename, so a failed
// write (full disk, read-only folder or file, file-size limit, missing folder) leaves the previous
// file byte for byte and no temporary file behind. Returns false on any failure.
bool replaceFileContent(const QString& path, const std::string& bytes);

}  // namespace tavmeli
