#include "platform/FileAccess.h"

#include <QFile>
#include <QSaveFile>

namespace tavmeli {

std::optional<std::string> readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

bool replaceFileContent(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a failing write is seen here: QSaveFile does not notice a write that
    // fails while its buffer is flushed on commit, and would put the partial file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace tavmeli
