#include "platform/FileStore.h"

#include <QFile>
#include <algorithm>

#include "platform/FileReplacement.h"

namespace tavmeli {

std::optional<std::string> readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Straight into the result, without a second copy of a large file.
    std::string bytes(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)), '\0');
    qint64 filled = 0;
    while (filled < static_cast<qint64>(bytes.size())) {
        const qint64 read =
            file.read(bytes.data() + filled, static_cast<qint64>(bytes.size()) - filled);
        if (read <= 0) {
            break;
        }
        filled += read;
    }
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(filled));
    // A file that grew while it was read, or one whose size is not known in advance.
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    bytes.append(rest.constData(), static_cast<std::size_t>(rest.size()));
    return bytes;
}

bool replaceFileContent(const QString& path, const std::string& bytes) {
    FileReplacement file(path);
    return file.write(bytes) && file.commit();
}

}  // namespace tavmeli
