#pragma once

#include <QString>
#include <string>

#include "platform/FileStore.h"

namespace tavmeli {

// Adds bytes at the end of a file, creating it when it is missing, for files that only grow (a
// log). A failed write takes back what it added, so the file keeps its previous bytes, and a file
// it created is removed again. The outcome says why a write failed, in the words of
// replaceFileContent's; a file without write permission, or one that is not a regular file, is
// left as it is, also for the super-user.
FileWrite appendFileContent(const QString& path, const std::string& bytes);

}  // namespace tavmeli
