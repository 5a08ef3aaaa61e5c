#pragma once

#include <sys/stat.h>
#include <QString>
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
// "is larger than 2 GiB", "is larger than 1000 bytes".
std::string tooLargeReason(long long limit);

}  // namespace tavmeli::native
