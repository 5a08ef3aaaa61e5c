#include "platform/FileStore.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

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
    // A read-only file stays as it is, though the rename could replace it: the check is made with
    // the rights the program writes with (QSaveFile's own check uses those of the real user).
    const QByteArray nativePath = QFile::encodeName(path);
    if (QFile::exists(path) &&
        ::faccessat(AT_FDCWD, nativePath.constData(), W_OK, AT_EACCESS) != 0) {
        return false;
    }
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
