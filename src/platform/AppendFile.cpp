#include "platform/AppendFile.h"

#include <QFile>

namespace tavmeli {

bool appendFileContent(const QString& path, const std::string& bytes) {
    QFile file(path);
    const bool existed = file.exists();
    // Unbuffered, so that a failing write is seen here and not lost in a flush at close.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return false;
    }
    const qint64 previousSize = file.size();
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) == size && file.error() == QFileDevice::NoError) {
        return true;
    }
    // Shrinking needs no space and stays under a file-size limit, so a partial line never stays.
    file.resize(previousSize);
    file.close();
    if (!existed) {
        file.remove();
    }
    return false;
}

}  // namespace tavmeli
