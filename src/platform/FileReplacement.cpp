#include "platform/FileReplacement.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QSaveFile>

namespace tavmeli {
namespace {

// Written bytes are handed on to the disk in steps of this size, so that the final sync waits
// only for the last of them.
constexpr long long kHandOnStep = 1LL << 20;

}  // namespace

FileReplacement::FileReplacement(const QString& path) : m_file(std::make_unique<QSaveFile>(path)) {
    // A read-only file stays as it is, though the rename could replace it: the check is made with
    // the rights the program writes with (QSaveFile's own check uses those of the real user).
    const QByteArray nativePath = QFile::encodeName(path);
    if (QFile::exists(path) &&
        ::faccessat(AT_FDCWD, nativePath.constData(), W_OK, AT_EACCESS) != 0) {
        return;
    }
    // Unbuffered, so that a failing write is seen here: QSaveFile does not notice a write that
    // fails while its buffer is flushed on commit, and would put the partial file in place.
    m_ok = m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

FileReplacement::~FileReplacement() {
    if (m_file->isOpen()) {
        m_file->cancelWriting();
    }
}

bool FileReplacement::write(std::string_view block) {
    if (!m_ok || block.empty()) {
        return m_ok;
    }
    const auto size = static_cast<qint64>(block.size());
    if (m_file->write(block.data(), size) != size || m_file->error() != QFileDevice::NoError) {
        m_ok = false;
        return false;
    }
    m_written += size;
    if (m_written - m_handedOn >= kHandOnStep) {
        // Starts the writing to the disk now, while the rest is still being made; the sync on
        // commit is what makes it durable.
        ::sync_file_range(m_file->handle(), m_handedOn, m_written - m_handedOn,
                          SYNC_FILE_RANGE_WRITE);
        m_handedOn = m_written;
    }
    return true;
}

bool FileReplacement::commit() {
    if (!m_ok) {
        m_file->cancelWriting();
        return false;
    }
    m_ok = false;
    return m_file->commit();
}

}  // namespace tavmeli
