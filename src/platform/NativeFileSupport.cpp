#include "platform/NativeFileSupport.h"

#include <QFile>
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

std::string tooLargeReason(long long limit) {
    struct Unit {
        long long size;
        const char* name;
    };
    for (const Unit unit :
         {Unit{1LL << 30, "GiB"}, Unit{1LL << 20, "MiB"}, Unit{1LL << 10, "KiB"}}) {
        if (limit >= unit.size && limit % unit.size == 0) {
            return "is larger than " + std::to_string(limit / unit.size) + ' ' + unit.name;
        }
    }
    return "is larger than " + std::to_string(limit) + (limit == 1 ? " byte" : " bytes");
}

}  // namespace tavmeli::native
