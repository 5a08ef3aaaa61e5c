#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavmeli {

// No reader takes in more than this: a larger file is refused, and a read that reaches it stops.
inline constexpr long long kMaxFileReadBytes = 2LL << 30;

// A whole read: the bytes, or why there are none, in words for a message, taken from the system's
// error where there is one ("No such file or directory", "Permission denied", "is a directory",
// "is a character device, not a regular file", "is a FIFO, not a regular file",
// "is larger than 2 GiB", ...).
struct FileRead {
    std::optional<std::string> bytes;
    std::string problem;
};

// A regular file's bytes as they are. Anything else (a folder, a device, a FIFO, a socket) is
// refused by its kind without being read; a file larger than the limit is refused without
// reading further.
FileRead readRegularFile(const QString& path, long long limit = kMaxFileReadBytes);
// The same for a name given as the bytes the system uses (a command-line argument, possibly not
// UTF-8, which a QString would not keep).
FileRead readRegularFileNative(const std::string& nativePath, long long limit = kMaxFileReadBytes);
// A regular file read as readRegularFile reads it, its bytes handed on in pieces of at most
// pieceBytes as they come, so that a large file is never held whole; the problem, empty when the
// whole file was read.
std::string readRegularFileInPieces(const QString& path, std::size_t pieceBytes,
                                    const std::function<void(std::string_view)>& piece,
                                    long long limit = kMaxFileReadBytes);
// A descriptor (standard input: a file, a pipe, a terminal) read to its end. A directory, a closed
// or failing descriptor is a problem with its reason, never empty input; the read stops with a
// problem at the limit.
FileRead readDescriptor(int fd, long long limit = kMaxFileReadBytes);
// readRegularFile's bytes, for callers that do not tell why.
std::optional<std::string> readWholeFile(const QString& path);

// A whole-file replacement's outcome: written, or why not ("No space left on device",
// "Permission denied", "No such file or directory" for a missing folder, "the file is
// write-protected", "File too large", ...).
struct FileWrite {
    bool written = false;
    std::string problem;
    explicit operator bool() const { return written; }
};

// Replaces the file's content through a temporary file beside it and an atomic rename, so a failed
// write (full disk, read-only folder or file, file-size limit, missing folder) leaves the previous
// file byte for byte and no temporary file behind. The file keeps its permission bits; a file
// without write permission is left as it is, also for the super-user.
FileWrite replaceFileContent(const QString& path, std::string_view bytes);
// The same for a name given as the bytes the system uses.
FileWrite replaceFileContentNative(const std::string& nativePath, std::string_view bytes);

}  // namespace tavmeli
