#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <QString>
#include <cstddef>
#include <string>

// Small pieces shared by the platform's file readers and writers, which work on the bytes of a
// name and the system's own calls so that names and errors reach the user unchanged.
namespace tavmeli::native {

// The bytes the system uses for a name given as text.
std::string encodedName(const QString& path);
// The system's words for an error number ("No space left on device").
std::string reasonOf(int error);
// What a file of this mode is when it is not a regular file ("is a directory", "is a FIFO, not a
// regular file"); empty for a regular file.
std::string notRegularReason(mode_t mode);
// A file with none of its write bits set is left as it is, also by the super-user, whose rights
// would pass over them.
inline constexpr const char* kWriteProtectedReason = "the file is write-protected";
inline bool isWriteProtected(mode_t mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}
// write(), with a write beyond the file-size limit (RLIMIT_FSIZE) failing with EFBIG instead of
// ending the program by SIGXFSZ, whatever the program does with that signal otherwise.
ssize_t writeWithinFileSizeLimit(int fd, const char* data, std::size_t size);
// "is larger than 2 GiB", "is larger than 1000 bytes".
std::string tooLargeReason(long long limit);

}  // namespace tavmeli::native
