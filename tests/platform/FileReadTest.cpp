/*
 * Checks how files and open descriptors are read: what is refused, with which words, and that
 * accepted input arrives whole. The FileRead tests go through a path, where only regular files are
 * accepted. The DescriptorRead tests hand over a descriptor that is already open, where pipes and
 * devices are read as well. A result holds either bytes or a problem text, and empty input counts
 * as bytes, not as a problem. The small classes close their descriptors when a test ends, also
 * when an assertion returns early.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <thread>

#include "platform/FileStore.h"

namespace tavmeli {
namespace {

// The folder is encoded as Qt does for file names, but the name is added byte for byte, so a test
// can pass one that is not valid UTF-8.
std::string nativeName(const QTemporaryDir& folder, const std::string& name) {
    return QFile::encodeName(folder.path()).toStdString() + '/' + name;
}

// A short write counts as failure. The close stands first in the last line so that it also runs
// when the write failed.
bool writeNative(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && written;
}

// A listening socket bound at the path, closed with the object.
class BoundSocket {
  public:
    explicit BoundSocket(const std::string& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        // copy() adds no terminating zero. The zeroed address and the one byte held back supply
        // it, whatever the length of the path; a path too long for the array would be cut.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        // The descriptor is tested first, so bind is not tried when no socket could be made, and
        // bound() then stays false.
        m_bound = m_fd >= 0 &&
                  ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~BoundSocket() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    bool bound() const { return m_bound; }

  private:
    int m_fd;
    bool m_bound = false;
};

TEST(FileRead, whatIsNotARegularFileIsRefusedByItsKindWithoutWaiting) {
    QTemporaryDir folder;
    const std::string fifo = nativeName(folder, "pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string socketPath = nativeName(folder, "socket");
    const BoundSocket socket(socketPath);
    ASSERT_TRUE(socket.bound());
    const struct {
        std::string path;
        const char* problem;
    } cases[] = {
        {QFile::encodeName(folder.path()).toStdString(), "is a directory"},
        {"/dev/zero", "is a character device, not a regular file"},
        {"/dev/null", "is a character device, not a regular file"},
        // Nothing writes to it: an open that waited for a writer would never end.
        {fifo, "is a FIFO, not a regular file"},
        {socketPath, "is a socket, not a regular file"},
        {nativeName(folder, "missing.acv"), "No such file or directory"},
        {nativeName(folder, "missing/inner.acv"), "No such file or directory"},
        {"", "No such file or directory"},
    };
    for (const auto& each : cases) {
        const FileRead read = readRegularFileNative(each.path);
        // bytes must be missing, not just empty, so that a refused file cannot pass for an empty
        // one.
        EXPECT_FALSE(read.bytes) << each.path;
        EXPECT_EQ(read.problem, each.problem) << each.path;
    }
    EXPECT_EQ(readRegularFile(folder.path()).problem, "is a directory");
}

TEST(FileRead, aFileLargerThanTheLimitIsRefusedAndOneWithinItReadWhole) {
    QTemporaryDir folder;
    const std::string path = nativeName(folder, "curve.acv");
    const std::string content(2048, '7');
    ASSERT_TRUE(writeNative(path, content));
    // The limit itself is still allowed: 2048 bytes pass a limit of 2048 and fail one of 2047. The
    // message gives 1024 as 1 KiB but 2047 in bytes, as it is not a whole number of KiB.
    const struct {
        long long limit;
        const char* problem;
    } cases[] = {
        {1024, "is larger than 1 KiB"},
        {2047, "is larger than 2047 bytes"},
        {2048, ""},
        {1LL << 20, ""},
    };
    for (const auto& each : cases) {
        const FileRead read = readRegularFileNative(path, each.limit);
        EXPECT_EQ(read.problem, each.problem) << each.limit;
        // The first character is the terminating zero only for an empty problem, so bytes are
        // expected exactly in the rows without one.
        EXPECT_EQ(read.bytes.has_value(), *each.problem == '\0') << each.limit;
        if (read.bytes) {
            EXPECT_EQ(*read.bytes, content);
        }
    }
    EXPECT_EQ(readRegularFileNative(path).bytes, content);
    EXPECT_EQ(readWholeFile(QFile::decodeName(QByteArray::fromStdString(path))), content);
}

TEST(FileRead, aFileWhoseSizeIsNotToldInAdvanceIsReadWhole) {
    // The system's own files show a size of 0 and hold more.
    const FileRead read = readRegularFileNative("/proc/self/status");
    // Must end the test on failure, because the next line dereferences bytes.
    ASSERT_TRUE(read.bytes) << read.problem;
    EXPECT_NE(read.bytes->find("Pid:"), std::string::npos);
    EXPECT_EQ(readRegularFileNative("/proc/self/status", 16).problem, "is larger than 16 bytes");
}

// The pieces go to a callback and only the problem text is returned, empty on success. With pieces
// of at most 1024 bytes, the 2500 bytes need at least three calls.
TEST(FileRead, aFileReadInPiecesGivesItsBytesOrTheSameProblems) {
    QTemporaryDir folder;
    const std::string path = nativeName(folder, "curve.acv");
    const std::string content(2500, '7');
    ASSERT_TRUE(writeNative(path, content));
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    const std::string fifo = nativeName(folder, "pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const struct {
        QString path;
        long long limit;
        const char* problem;
    } cases[] = {
        {name, kMaxFileReadBytes, ""},
        {name, 2048, "is larger than 2 KiB"},
        {folder.path(), kMaxFileReadBytes, "is a directory"},
        {QFile::decodeName(QByteArray::fromStdString(fifo)), kMaxFileReadBytes,
         "is a FIFO, not a regular file"},
        // Its size is told as 0, so only the reading itself finds the limit.
        {QStringLiteral("/proc/self/status"), 16, "is larger than 16 bytes"},
    };
    for (const auto& each : cases) {
        std::string joined;
        std::size_t largest = 0;
        const std::string problem = readRegularFileInPieces(
            each.path, 1024,
            [&](std::string_view piece) {
                joined += piece;
                largest = std::max(largest, piece.size());
            },
            each.limit);
        EXPECT_EQ(problem, each.problem) << each.path.toStdString();
        EXPECT_LE(largest, 1024U);
        // The string_view makes this a comparison of text, not of pointers. For a failed read
        // nothing is said about joined, since pieces may have been passed on before the limit was
        // met.
        if (each.problem == std::string_view() && each.path == name) {
            EXPECT_EQ(joined, content);
        }
    }
}

TEST(FileRead, aNameThatIsNotUtf8IsReadByItsBytes) {
    QTemporaryDir folder;
    const std::string path = nativeName(folder, "\xff\xfe.acv");
    // The length of 8 is needed because of the zero byte: without it the string would end after
    // "\r\n", at 6 bytes.
    ASSERT_TRUE(writeNative(path, std::string("1,2,\r\n\0\xff", 8)));
    const FileRead read = readRegularFileNative(path);
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.bytes, std::string("1,2,\r\n\0\xff", 8));
}

// Opens a path for the read's descriptor, closed with the object.
class Descriptor {
  public:
    Descriptor(const char* path, int flags) : m_fd(::open(path, flags)) {}
    // Takes over a descriptor opened elsewhere, so the caller must not close it as well.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        // A failed open leaves -1 here, which there is nothing to close for.
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

// The path tests refuse /dev/zero by its kind, but a descriptor to it is read. It never ends, so
// the limit is the only thing that stops the reading.
TEST(DescriptorRead, anEndlessSourceStopsAtTheLimit) {
    const Descriptor zero("/dev/zero", O_RDONLY);
    ASSERT_GE(zero.get(), 0);
    const FileRead read = readDescriptor(zero.get(), 1LL << 20);
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.problem, "is larger than 1 MiB");
}

TEST(DescriptorRead, aFolderAClosedOrAWriteOnlyDescriptorIsAProblemNotEmptyInput) {
    QTemporaryDir folder;
    const Descriptor directory(QFile::encodeName(folder.path()).constData(), O_RDONLY);
    const Descriptor writeOnly("/dev/null", O_WRONLY);
    // Yields a number that is no longer open. It comes after the other two opens, because an open
    // takes the lowest free number and could otherwise make this one valid again.
    int closed = ::dup(0);
    ::close(closed);
    const struct {
        int fd;
        const char* problem;
    } cases[] = {
        {directory.get(), "is a directory"},
        {closed, "Bad file descriptor"},
        {writeOnly.get(), "Bad file descriptor"},
        {-1, "Bad file descriptor"},
    };
    for (const auto& each : cases) {
        const FileRead read = readDescriptor(each.fd);
        EXPECT_FALSE(read.bytes) << each.problem;
        EXPECT_EQ(read.problem, each.problem);
    }
}

TEST(DescriptorRead, aPipeIsReadToItsEndAlsoWhenItDoesNotBlock) {
    int ends[2];
    // Both ends start as non-blocking. The read end stays so, and finding the pipe empty for a
    // moment must then not be taken for its end.
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK), 0);
    const Descriptor readEnd(ends[0]);
    // More than a pipe holds, so the reader waits for the writer in between.
    std::string content;
    // Comes to 468890 bytes, while a Linux pipe holds 65536 by default.
    for (int line = 0; line < 40000; ++line) {
        content += std::to_string(line) + ",1.5,\r\n";
    }
    // Writing needs its own thread, as a full pipe blocks until someone reads. The thread owns the
    // write end and closes it when done, which is what lets the reader see the end. content is
    // captured by reference and stays valid because the thread is joined before the test returns.
    std::thread writer([&content, fd = ends[1]] {
        const int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        std::size_t done = 0;
        // A write may take only part of the bytes, so done marks where the next one goes on. A
        // failed write ends the loop, and the shorter content then fails the comparison below.
        while (done < content.size()) {
            const ssize_t put = ::write(fd, content.data() + done, content.size() - done);
            if (put <= 0) {
                break;
            }
            done += static_cast<std::size_t>(put);
        }
        ::close(fd);
    });
    const FileRead read = readDescriptor(readEnd.get());
    writer.join();
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.bytes, content);
}

TEST(DescriptorRead, aFileIsReadFromWhereItStandsAndAnEmptyOneIsEmpty) {
    QTemporaryDir folder;
    const std::string path = nativeName(folder, "report.txt");
    ASSERT_TRUE(writeNative(path, "header\nrest\n"));
    const Descriptor file(path.c_str(), O_RDONLY);
    // "header\n" is 7 bytes long, so reading begins at "rest\n".
    ASSERT_EQ(::lseek(file.get(), 7, SEEK_SET), 7);
    EXPECT_EQ(readDescriptor(file.get()).bytes, "rest\n");
    // The first read left the position at the end, so this one finds nothing, which is an empty
    // text and no problem.
    EXPECT_EQ(readDescriptor(file.get()).bytes, "");
    const Descriptor empty("/dev/null", O_RDONLY);
    const FileRead nothing = readDescriptor(empty.get());
    EXPECT_EQ(nothing.bytes, "");
    EXPECT_EQ(nothing.problem, "");
    // The limit counts the bytes read, not the size of the file: at the end of this 12-byte file a
    // limit of 4 is kept, and from the start, below, it is exceeded.
    EXPECT_EQ(readDescriptor(file.get(), 4).bytes, "");
    ASSERT_EQ(::lseek(file.get(), 0, SEEK_SET), 0);
    EXPECT_EQ(readDescriptor(file.get(), 4).problem, "is larger than 4 bytes");
}

}  // namespace
}  // namespace tavmeli
