#include "platform/FileStore.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

#include "platform/FileReplacement.h"
#include "platform/NativeFileSupport.h"

namespace tavmeli {
namespace {

// The first step of a read whose size is not known in advance (a pipe, a terminal).
constexpr std::size_t kFirstStep = std::size_t{64} << 10;

FileRead problem(std::string reason) {
    return FileRead{std::nullopt, std::move(reason)};
}

// Reads to the end of the descriptor into memory that grows as the bytes come, never beyond one
// byte over the limit, which is how a read that would pass the limit is told.
FileRead readToEnd(int fd, long long sizeHint, long long limit) {
    const auto most = static_cast<std::size_t>(std::max(limit, 0LL)) + 1;
    std::string bytes;
    bytes.resize(sizeHint > 0 ? std::min(static_cast<std::size_t>(sizeHint) + 1, most)
                              : std::min(kFirstStep, most));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled >= most) {
                return problem(native::tooLargeReason(limit));
            }
            bytes.resize(std::min(std::max(bytes.size() * 2, kFirstStep), most));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
            continue;
        }
        if (got == 0) {
            break;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A descriptor handed over in non-blocking mode: wait for its next bytes.
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, -1) < 0 && errno != EINTR) {
                return problem(native::reasonOf(errno));
            }
            continue;
        }
        return problem(native::reasonOf(errno));
    }
    if (filled >= most) {
        return problem(native::tooLargeReason(limit));
    }
    bytes.resize(filled);
    return FileRead{std::move(bytes), {}};
}

// Closes the descriptor whatever way the read ends.
class OpenDescriptor {
  public:
    explicit OpenDescriptor(int fd) : m_fd(fd) {}
    ~OpenDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    OpenDescriptor(const OpenDescriptor&) = delete;
    OpenDescriptor& operator=(const OpenDescriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

// A regular file opened for reading, within the limit, its size in `size`; else the problem.
// The kind is looked at before the file is opened, as opening some devices does something.
std::string openRegularFile(const std::string& nativePath, long long limit, int& fd,
                            long long& size) {
    fd = -1;
    struct stat status {};
    if (::stat(nativePath.c_str(), &status) != 0) {
        return native::reasonOf(errno);
    }
    if (std::string kind = native::notRegularReason(status.st_mode); !kind.empty()) {
        return kind;
    }
    // Not blocking, so that a FIFO put in the file's place meanwhile does not hold up the open;
    // the look after the open is the one that counts.
    const int opened = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (opened < 0) {
        return native::reasonOf(errno);
    }
    std::string problem;
    if (::fstat(opened, &status) != 0) {
        problem = native::reasonOf(errno);
    } else if (std::string kind = native::notRegularReason(status.st_mode); !kind.empty()) {
        problem = std::move(kind);
    } else if (status.st_size > limit) {
        problem = native::tooLargeReason(limit);
    }
    if (!problem.empty()) {
        ::close(opened);
        return problem;
    }
    const int flags = ::fcntl(opened, F_GETFL);
    if (flags >= 0) {
        ::fcntl(opened, F_SETFL, flags & ~O_NONBLOCK);
    }
    fd = opened;
    size = status.st_size;
    return {};
}

}  // namespace

FileRead readRegularFileNative(const std::string& nativePath, long long limit) {
    int fd = -1;
    long long size = 0;
    if (std::string failure = openRegularFile(nativePath, limit, fd, size); !failure.empty()) {
        return problem(std::move(failure));
    }
    const OpenDescriptor file(fd);
    return readToEnd(file.get(), size, limit);
}

std::string readRegularFileInPieces(const QString& path, std::size_t pieceBytes,
                                    const std::function<void(std::string_view)>& piece,
                                    long long limit) {
    int fd = -1;
    long long size = 0;
    if (std::string failure = openRegularFile(native::encodedName(path), limit, fd, size);
        !failure.empty()) {
        return failure;
    }
    const OpenDescriptor file(fd);
    std::string buffer(std::max<std::size_t>(pieceBytes, 1), '\0');
    long long total = 0;
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got == 0) {
            return {};
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return native::reasonOf(errno);
        }
        total += got;
        // A file that grows while it is read stops at the limit too.
        if (total > limit) {
            return native::tooLargeReason(limit);
        }
        piece(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
}

FileRead readRegularFile(const QString& path, long long limit) {
    return readRegularFileNative(native::encodedName(path), limit);
}

FileRead readDescriptor(int fd, long long limit) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return problem(native::reasonOf(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return problem(native::notRegularReason(status.st_mode));
    }
    long long sizeHint = 0;
    if (S_ISREG(status.st_mode)) {
        // Standard input redirected from a file may have been read in part already.
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        sizeHint = status.st_size - std::max<off_t>(at, 0);
        if (sizeHint > limit) {
            return problem(native::tooLargeReason(limit));
        }
    }
    return readToEnd(fd, sizeHint, limit);
}

std::optional<std::string> readWholeFile(const QString& path) {
    return readRegularFile(path).bytes;
}

FileWrite replaceFileContentNative(const std::string& nativePath, std::string_view bytes) {
    FileReplacement file(NativePath{nativePath});
    if (file.write(bytes) && file.commit()) {
        return FileWrite{true, {}};
    }
    return FileWrite{false, file.problem()};
}

FileWrite replaceFileContent(const QString& path, std::string_view bytes) {
    return replaceFileContentNative(native::encodedName(path), bytes);
}

}  // namespace tavmeli
