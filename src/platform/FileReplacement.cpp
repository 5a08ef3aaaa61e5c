#include "platform/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <random>

#include "platform/NativeFileSupport.h"

namespace tavmeli {
namespace {

// Written bytes are handed on to the disk in steps of this size, so that the final sync waits
// only for the last of them.
constexpr long long kHandOnStep = 1LL << 20;
// Symbolic links followed at most, as the system does.
constexpr int kMostLinks = 40;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The file a name stands for, through symbolic links, so that the link stays a link and its
// target gets the new content. A link to a file not yet made stands for that file.
std::string followLinks(const std::string& path) {
    std::string current = path;
    for (int step = 0; step < kMostLinks; ++step) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return current;
        }
        std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 256) + 1,
                           '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
            return current;
        }
        target.resize(static_cast<std::size_t>(length));
        if (target.front() == '/') {
            current = std::move(target);
        } else {
            std::string joined = folderOf(current);
            joined += '/';
            joined += target;
            current = std::move(joined);
        }
    }
    return current;
}

std::string temporaryName(const std::string& target) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = target + '.';
    for (int letter = 0; letter < 8; ++letter) {
        name += kLetters[pick(source)];
    }
    return name;
}

}  // namespace

FileReplacement::FileReplacement(const QString& path) {
    open(native::encodedName(path));
}

FileReplacement::FileReplacement(const NativePath& path) {
    open(path.bytes);
}

FileReplacement::~FileReplacement() {
    discard();
}

bool FileReplacement::prepareTarget(const std::string& path) {
    if (path.empty()) {
        fail(native::reasonOf(ENOENT));
        return false;
    }
    m_target = followLinks(path);
    struct stat status {};
    if (::stat(m_target.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return true;
        }
        fail(native::reasonOf(errno));
        return false;
    }
    if (std::string kind = native::notRegularReason(status.st_mode); !kind.empty()) {
        fail(std::move(kind));
        return false;
    }
    // The rename would replace a read-only file wherever the folder may be written, and the
    // super-user passes every access check: the file's own bits decide.
    if (native::isWriteProtected(status.st_mode)) {
        fail(native::kWriteProtectedReason);
        return false;
    }
    if (::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0) {
        fail(native::reasonOf(errno));
        return false;
    }
    m_exists = true;
    m_mode = status.st_mode & 07777;
    m_owner = status.st_uid;
    m_group = status.st_gid;
    return true;
}

void FileReplacement::open(const std::string& path) {
    if (!prepareTarget(path)) {
        return;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryName(m_target);
        // A new file gets the usual rights (those the umask leaves); a replaced one gets its own.
        m_fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (m_fd >= 0) {
            m_temporary = std::move(name);
            break;
        }
        if (errno != EEXIST) {
            fail(native::reasonOf(errno));
            return;
        }
    }
    if (m_fd < 0) {
        fail(native::reasonOf(EEXIST));
        return;
    }
    m_ok = !m_exists || keepPermissions();
}

bool FileReplacement::keepPermissions() {
    // The owner can be given back only by the super-user, the group by an owner in it; what cannot
    // be given back stays the writer's, as in any file it makes.
    [[maybe_unused]] const bool ownerKept = ::fchown(m_fd, m_owner, m_group) == 0 ||
                                            ::fchown(m_fd, static_cast<uid_t>(-1), m_group) == 0;
    if (::fchmod(m_fd, m_mode) != 0) {
        fail(native::reasonOf(errno));
        return false;
    }
    return true;
}

void FileReplacement::fail(std::string reason) {
    if (m_problem.empty()) {
        m_problem = std::move(reason);
    }
    m_ok = false;
    discard();
}

void FileReplacement::discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool FileReplacement::write(std::string_view block) {
    if (!m_ok) {
        return false;
    }
    while (!block.empty()) {
        const ssize_t put = native::writeWithinFileSizeLimit(m_fd, block.data(), block.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(native::reasonOf(errno));
            return false;
        }
        block.remove_prefix(static_cast<std::size_t>(put));
        m_written += put;
    }
    if (m_written - m_handedOn >= kHandOnStep) {
        // Starts the writing to the disk now, while the rest is still being made; the sync on
        // commit is what makes it durable.
        ::sync_file_range(m_fd, m_handedOn, m_written - m_handedOn, SYNC_FILE_RANGE_WRITE);
        m_handedOn = m_written;
    }
    return true;
}

bool FileReplacement::commit() {
    if (!m_ok) {
        if (m_problem.empty()) {
            m_problem = "the replacement has ended already";
        }
        discard();
        return false;
    }
    // A full disk may show itself only when the data is synced, or when the file is closed.
    if (::fsync(m_fd) != 0) {
        fail(native::reasonOf(errno));
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        fail(native::reasonOf(errno));
        return false;
    }
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        fail(native::reasonOf(errno));
        return false;
    }
    m_temporary.clear();
    m_ok = false;
    // The rename itself made durable; a folder that cannot be synced does not undo it.
    const int folder = ::open(folderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace tavmeli
