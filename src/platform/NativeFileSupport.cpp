/*
 * Turns names, error numbers, file modes and size limits into the bytes and phrases that the file
 * readers and writers report, and writes to a descriptor without letting the file-size signal end
 * the program. The functions share no state and can be called in any order.
 */
#include "platform/NativeFileSupport.h"

#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <system_error>

namespace tavmeli::native {

std::string encodedName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string reasonOf(int error) {
    // The generic category's message is strerror's text, taken safely from any thread.
    return std::error_code(error, std::generic_category()).message();
}

std::string notRegularReason(mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return "is a directory";
    }
    const char* kind = "a special file";
    if (S_ISCHR(mode)) {
        kind = "a character device";
    } else if (S_ISBLK(mode)) {
        kind = "a block device";
    } else if (S_ISFIFO(mode)) {
        kind = "a FIFO";
    } else if (S_ISSOCK(mode)) {
        kind = "a socket";
    }
    return std::string("is ") + kind + ", not a regular file";
}

ssize_t writeWithinFileSizeLimit(int fd, const char* data, std::size_t size) {
    // The signal goes to the writing thread: held back while it writes, and taken away unseen
    // when the write raised it.
    sigset_t fileSize;
    sigemptyset(&fileSize);
    sigaddset(&fileSize, SIGXFSZ);
    sigset_t before;
    // The old mask is kept so that it can be put back exactly, including a block the caller had
    // already set.
    const bool held = ::pthread_sigmask(SIG_BLOCK, &fileSize, &before) == 0;
    const ssize_t written = ::write(fd, data, size);
    const int error = errno;
    if (held) {
        // Only a signal raised here is taken away: if the caller had SIGXFSZ blocked before, it
        // stays pending for the caller. The zero timeout makes sigtimedwait look without waiting.
        if (written < 0 && error == EFBIG && sigismember(&before, SIGXFSZ) == 0) {
            const timespec now{0, 0};
            static_cast<void>(::sigtimedwait(&fileSize, nullptr, &now));
        }
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    // The calls that tidy up the signal can change errno, so the write's own error is put back for
    // the caller.
    errno = error;
    return written;
}

std::string tooLargeReason(long long limit) {
    struct Unit {
        long long size;
        const char* name;
    };
    // Largest unit first, and only an exact multiple counts: 1572864 is no whole number of GiB or
    // MiB, so it gives "is larger than 1536 KiB", while 1000 falls through to bytes.
    for (const Unit unit :
         {Unit{1LL << 30, "GiB"}, Unit{1LL << 20, "MiB"}, Unit{1LL << 10, "KiB"}}) {
        if (limit >= unit.size && limit % unit.size == 0) {
            return "is larger than " + std::to_string(limit / unit.size) + ' ' + unit.name;
        }
    }
    return "is larger than " + std::to_string(limit) + (limit == 1 ? " byte" : " bytes");
}

}  // namespace tavmeli::native
