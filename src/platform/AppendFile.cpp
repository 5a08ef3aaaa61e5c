#include "platform/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "platform/NativeFileSupport.h"

namespace tavmeli {
namespace {

FileWrite failed(std::string reason) {
    return FileWrite{false, std::move(reason)};
}

// Opens the file to append to, making it when it is missing; `made` tells which.
int openForAppending(const std::string& path, bool& made) {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    for (;;) {
        const int fd = ::open(path.c_str(), kFlags);
        if (fd >= 0 || errno != ENOENT) {
            made = false;
            return fd;
        }
        const int created = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
        if (created >= 0 || errno != EEXIST) {
            made = true;
            return created;
        }
        // Made by another meanwhile: opened as it is now.
    }
}

}  // namespace

FileWrite appendFileContent(const QString& path, const std::string& bytes) {
    const std::string name = native::encodedName(path);
    struct stat status {};
    // A FIFO or a device is refused before it is opened; the look after the open is the one that
    // counts.
    if (::stat(name.c_str(), &status) == 0) {
        if (std::string kind = native::notRegularReason(status.st_mode); !kind.empty()) {
            return failed(std::move(kind));
        }
        if (native::isWriteProtected(status.st_mode)) {
            return failed(native::kWriteProtectedReason);
        }
    }
    bool made = false;
    const int fd = openForAppending(name, made);
    if (fd < 0) {
        return failed(native::reasonOf(errno));
    }
    const auto giveUp = [&](int error, off_t previousSize) {
        // Shrinking needs no space and stays under a file-size limit, so a partial line never
        // stays.
        [[maybe_unused]] const bool takenBack =
            previousSize < 0 || ::ftruncate(fd, previousSize) == 0;
        ::close(fd);
        if (made) {
            ::unlink(name.c_str());
        }
        return failed(native::reasonOf(error));
    };
    if (::fstat(fd, &status) != 0) {
        return giveUp(errno, -1);
    }
    if (std::string kind = native::notRegularReason(status.st_mode); !kind.empty()) {
        ::close(fd);
        return failed(std::move(kind));
    }
    // The super-user opens a read-only file for writing too: the file's own bits decide.
    if (!made && native::isWriteProtected(status.st_mode)) {
        ::close(fd);
        return failed(native::kWriteProtectedReason);
    }
    const off_t previousSize = status.st_size;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put =
            native::writeWithinFileSizeLimit(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return giveUp(errno, previousSize);
        }
        done += static_cast<std::size_t>(put);
    }
    if (::close(fd) != 0) {
        return failed(native::reasonOf(errno));
    }
    return FileWrite{true, {}};
}

}  // namespace tavmeli
