/*
 * Brings about real write failures through the operating system: a small mounted disk, file
 * permissions, a process limit or a deleted folder. Both constructors end in setUp(), which puts
 * the previous bytes in place before it imposes the failure. leftAsItWas() lifts the failure and
 * compares the folder with what was recorded; the destructor lifts it if that has not happened yet
 * and unmounts the disk. Create, check and destroy the object on one thread, since the permission
 * right is set aside per thread.
 */
#include "support/WriteFailure.h"

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <csignal>

namespace tavmeli::testing {
namespace {

constexpr const char* kFillerName = "filler";
// Small, so that filling it takes no time.
constexpr const char* kSmallDiskOptions = "size=256k,mode=0700";

// The super-user's rights to pass over file permissions, set aside or given back for the calling
// thread only (capabilities belong to a thread, so the raw call is used).
bool setPermissionOverride(bool on) {
    // Process id 0 means the calling thread. Version 3 spreads the capability bits over two 32-bit
    // structs, so the array needs both, though the three bits used here lie in the first.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    const unsigned mask =
        (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);
    // Only the effective set changes. The permitted set keeps the rights, which is what allows
    // them to be raised again later; a thread that never had them gains nothing.
    data[0].effective =
        on ? (data[0].effective | (data[0].permitted & mask)) : (data[0].effective & ~mask);
    return syscall(SYS_capset, &header, data) == 0;
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // The flush makes buffered bytes reach the system, so a failure there counts in the result.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Fills the disk that holds the folder to its last byte.
void fillDisk(const QString& folder) {
    // Unbuffered, so each write reports what the disk really took; a buffer would accept bytes
    // that no longer fit.
    QFile filler(QDir(folder).filePath(QString::fromLatin1(kFillerName)));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return;
    }
    const QByteArray block(64 * 1024, 'f');
    // Large blocks go first for speed, then single bytes close the gap. With 252 KiB free, three
    // blocks of 64 KiB fit, the fourth falls short, and the byte loop takes any space still left.
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
}

}  // namespace

const char* nameOf(WriteFailureKind kind) {
    switch (kind) {
        case WriteFailureKind::FullDisk:
            return "full disk";
        case WriteFailureKind::ReadOnlyFolder:
            return "read-only folder";
        case WriteFailureKind::ReadOnlyFile:
            return "read-only file";
        case WriteFailureKind::FileSizeLimit:
            return "file-size limit";
        case WriteFailureKind::VanishedFolder:
            return "vanished folder";
    }
    return "?";
}

WriteFailure::WriteFailure(WriteFailureKind kind, const QString& fileName,
                           const QByteArray& previousBytes)
    : m_kind(kind), m_fileName(fileName), m_previous(previousBytes) {
    // A subfolder of the temporary root, so it can be removed or mounted over while the root
    // stays.
    m_folder = QDir(m_root.path()).filePath(QStringLiteral("folder"));
    QDir().mkpath(m_folder);
    setUp();
}

WriteFailure::WriteFailure(WriteFailureKind kind, const QString& folder, const QString& fileName,
                           const QByteArray& previousBytes)
    : m_kind(kind), m_fileName(fileName), m_previous(previousBytes), m_folder(folder) {
    // Listed before setUp() adds anything. The two kinds left out need no list: a mounted disk
    // hides the folder's files, and a vanished folder has none. The file itself is taken out
    // because leftAsItWas() adds it back only when it had previous bytes.
    if (kind != WriteFailureKind::FullDisk && kind != WriteFailureKind::VanishedFolder) {
        m_othersBefore = QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot);
        m_othersBefore.removeAll(fileName);
    }
    setUp();
}

void WriteFailure::setUp() {
    const WriteFailureKind kind = m_kind;
    const QByteArray& previousBytes = m_previous;
    if (kind == WriteFailureKind::FullDisk) {
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0,
                            kSmallDiskOptions) == 0;
        // Must return here: without the small disk, fillDisk() would fill the real one that holds
        // the folder.
        if (!m_mounted) {
            m_available = false;
            m_whyUnavailable = QStringLiteral("no right to mount a small disk here");
            return;
        }
    }
    // Written after the mount, which would otherwise hide the file, and before the failure, which
    // would block it. Null bytes mean there was no file before; empty but non-null bytes mean an
    // empty file.
    if (kind != WriteFailureKind::VanishedFolder && !previousBytes.isNull()) {
        writeAll(filePath(), previousBytes);
    }
    switch (kind) {
        case WriteFailureKind::FullDisk:
            fillDisk(m_folder);
            break;
        case WriteFailureKind::ReadOnlyFolder:
            // Permissions change while the override right is still held, as it may be needed for a
            // folder owned by someone else.
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
            m_overrideDropped = setPermissionOverride(false);
            break;
        case WriteFailureKind::ReadOnlyFile:
            QFile::setPermissions(filePath(), QFile::ReadOwner);
            m_overrideDropped = setPermissionOverride(false);
            break;
        case WriteFailureKind::FileSizeLimit: {
            // A limit below any content a writer writes (one byte gets through), and a failed
            // write instead of the signal.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &m_fileSizeLimit);
            // Only the soft limit drops. Lowering the hard limit as well would keep an ordinary
            // user from raising it again in lift().
            const rlimit small{1, m_fileSizeLimit.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
            break;
        }
        case WriteFailureKind::VanishedFolder:
            // Deletes everything in the folder, also one passed in by the caller, and lift() does
            // not bring it back.
            QDir(m_folder).removeRecursively();
            break;
    }
    // The super-user writes read-only files unless that right could be set aside.
    const bool readOnly =
        kind == WriteFailureKind::ReadOnlyFolder || kind == WriteFailureKind::ReadOnlyFile;
    if (readOnly && ::geteuid() == 0 && !m_overrideDropped) {
        m_available = false;
        m_whyUnavailable = QStringLiteral("the super-user's right to write anything stays");
    }
}

// The disk is unmounted here, before the members go, so that the temporary root can be removed
// afterwards. Detaching works even while a file on the disk is still open.
WriteFailure::~WriteFailure() {
    lift();
    if (m_mounted) {
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
}

QString WriteFailure::filePath() const {
    return QDir(m_folder).filePath(m_fileName);
}

void WriteFailure::lift() {
    // Both leftAsItWas() and the destructor call this; only the first call acts.
    if (m_lifted) {
        return;
    }
    m_lifted = true;
    // The right comes back before the permissions are reset, the reverse of the order in setUp().
    if (m_overrideDropped) {
        setPermissionOverride(true);
    }
    switch (m_kind) {
        case WriteFailureKind::ReadOnlyFolder:
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            break;
        case WriteFailureKind::ReadOnlyFile:
            QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner);
            break;
        case WriteFailureKind::FileSizeLimit:
            setrlimit(RLIMIT_FSIZE, &m_fileSizeLimit);
            break;
        // A full disk stays full until the destructor unmounts it, and a vanished folder stays
        // missing.
        default:
            break;
    }
}

QString WriteFailure::leftAsItWas() {
    lift();
    if (m_kind == WriteFailureKind::VanishedFolder) {
        return QFileInfo::exists(m_folder) ? QStringLiteral("the missing folder was made")
                                           : QString();
    }
    QStringList expected = m_othersBefore;
    if (!m_previous.isNull()) {
        expected << m_fileName;
    }
    // The filler is still on the disk at this point and must not count as a leftover.
    if (m_kind == WriteFailureKind::FullDisk) {
        expected << QString::fromLatin1(kFillerName);
    }
    // Both lists are sorted by name because they are compared position by position. Hidden entries
    // are included, so a forgotten temporary file such as ".x.tmp" shows up as a difference.
    expected.sort();
    const QStringList found = QDir(m_folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (found != expected) {
        return QStringLiteral("the folder holds %1").arg(found.join(QStringLiteral(", ")));
    }
    if (m_previous.isNull()) {
        return {};
    }
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("the file cannot be read");
    }
    const QByteArray now = file.readAll();
    return now == m_previous
               ? QString()
               : QStringLiteral("the file holds %1 bytes that differ from the %2 before")
                     .arg(now.size())
                     .arg(m_previous.size());
}

}  // namespace tavmeli::testing
