#pragma once

#include <QString>
#include <string>

namespace tavmeli {

// Adds bytes at the end of a file, creating it when it is missing, for files that only grow (a
// log). A failed write takes back what it added, so the file keeps its previous bytes, and a file
// it created is removed again. Returns false on any failure.
bool appendFileContent(const QString& path, const std::string& bytes);

}  // namespace tavmeli
