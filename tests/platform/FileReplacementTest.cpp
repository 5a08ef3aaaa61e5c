/*
 * Checks that replacing a file changes its content and nothing else: permission bits, owner,
 * symbolic links and the other names in the folder stay as they were. The tests work on native
 * byte paths in a temporary folder, through replaceFileContentNative or through a FileReplacement,
 * whose write() is followed by commit(). Write-protected files and whatever is not a regular file
 * must be refused with a reason, for appending too. Most tests end by listing the folder, since a
 * replacement in progress keeps a second file there.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/AppendFile.h"
#include "platform/FileReplacement.h"
#include "platform/FileStore.h"

namespace tavmeli {
namespace {

// The name is appended as raw bytes, so that names outside UTF-8 reach the system unchanged.
std::string nativeName(const QTemporaryDir& folder, const std::string& name) {
    return QFile::encodeName(folder.path()).toStdString() + '/' + name;
}

std::string folderOf(const QTemporaryDir& folder) {
    return QFile::encodeName(folder.path()).toStdString();
}

// Created with 0600 and given its mode only after the write; fchmod also sets the exact bits,
// which the umask would reduce at creation. A failed assertion returns from this helper alone, not
// from the test that called it.
void writeNative(const std::string& path, const std::string& bytes, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ASSERT_EQ(::fchmod(fd, mode), 0);
    ASSERT_EQ(::close(fd), 0);
}

std::string contentOf(const std::string& path) {
    const FileRead read = readRegularFileNative(path);
    // A file that cannot be read gives its problem in parentheses, so the failed comparison tells
    // why.
    return read.bytes.value_or("(" + read.problem + ")");
}

// lstat does not follow a symbolic link, so a link shows as a link. The result includes the file
// type, hence the comparisons with S_IFREG | mode, and is 0 for a path that does not exist.
mode_t modeOf(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode : 0;
}

// The names in a folder, as bytes.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        ::closedir(listing);
    }
    // readdir gives no particular order; sorting allows comparison with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileReplacement, aReplacedFileKeepsItsPermissionBits) {
    // A mode such as 0660 would not come out of a plain creation under the common umask of 022, so
    // the bits have to be carried over from the old file.
    for (const mode_t mode : {0640, 0600, 0755, 0604, 0660}) {
        QTemporaryDir folder;
        const std::string path = nativeName(folder, "curve.acv");
        writeNative(path, "before\r\n", mode);
        const FileWrite write = replaceFileContentNative(path, "after\r\n");
        EXPECT_TRUE(write.written) << std::oct << mode << ": " << write.problem;
        EXPECT_EQ(modeOf(path), S_IFREG | mode) << std::oct << mode;
        EXPECT_EQ(contentOf(path), "after\r\n");
        EXPECT_EQ(namesIn(folderOf(folder)), std::vector<std::string>{"curve.acv"});
    }
}

TEST(FileReplacement, theSuperUserReplacingAnotherUsersFileLeavesItItsOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the super-user can give a file to another user";
    }
    QTemporaryDir folder;
    const std::string path = nativeName(folder, "curve.acv");
    writeNative(path, "before", 0640);
    ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    ASSERT_TRUE(replaceFileContentNative(path, "after").written);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321U);
    EXPECT_EQ(status.st_gid, 4322U);
    EXPECT_EQ(status.st_mode, S_IFREG | 0640);
}

TEST(FileReplacement, aNewFileGetsTheRightsTheUmaskLeaves) {
    // The umask belongs to the whole process, so the result is stored and the old mask put back
    // before anything is checked. With 027, a new file's 0666 becomes 0640.
    const mode_t before = ::umask(027);
    QTemporaryDir folder;
    const std::string path = nativeName(folder, "new.acv");
    const bool written = replaceFileContentNative(path, "1,2,\r\n").written;
    ::umask(before);
    EXPECT_TRUE(written);
    EXPECT_EQ(modeOf(path), S_IFREG | 0640);
}

// The super-user's rights would let the rename replace these; the file's bits say no.
TEST(FileReplacement, aFileWithoutWritePermissionIsLeftAsItIsAlsoForTheSuperUser) {
    for (const mode_t mode : {0444, 0400, 0000, 0555}) {
        QTemporaryDir folder;
        const std::string path = nativeName(folder, "curve.acv");
        writeNative(path, "before\r\n", mode);
        FileReplacement replacement{NativePath{path}};
        // The refusal may come from write() or from commit(); either way the file must not be
        // replaced and problem() must give the reason.
        EXPECT_FALSE(replacement.write("after\r\n") && replacement.commit()) << std::oct << mode;
        EXPECT_EQ(replacement.problem(), "the file is write-protected");
        EXPECT_EQ(
            replaceFileContent(QFile::decodeName(QByteArray::fromStdString(path)), "x").problem,
            "the file is write-protected");
        EXPECT_EQ(
            appendFileContent(QFile::decodeName(QByteArray::fromStdString(path)), "x").problem,
            "the file is write-protected");
        // Has to be checked before the chmod below, which is there so that contentOf can open
        // files with modes such as 0000 for an ordinary user too.
        EXPECT_EQ(modeOf(path), S_IFREG | mode) << std::oct << mode;
        ::chmod(path.c_str(), 0600);
        EXPECT_EQ(contentOf(path), "before\r\n");
        EXPECT_EQ(namesIn(folderOf(folder)), std::vector<std::string>{"curve.acv"});
    }
}

// A rename would put a regular file in a device's place: /dev/null is never replaced.
TEST(FileReplacement, whatIsNotARegularFileIsNeitherReplacedNorAddedTo) {
    QTemporaryDir folder;
    const std::string fifo = nativeName(folder, "pipe");
    // Nothing reads from this pipe, so an open for writing that waited for a reader would hang the
    // test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const struct {
        std::string path;
        const char* problem;
    } cases[] = {
        {"/dev/null", "is a character device, not a regular file"},
        {fifo, "is a FIFO, not a regular file"},
        {folderOf(folder), "is a directory"},
        {"", "No such file or directory"},
    };
    for (const auto& each : cases) {
        // For the empty path this is 0 before and after, which shows that nothing was created.
        const mode_t before = modeOf(each.path);
        const FileWrite write = replaceFileContentNative(each.path, "bytes");
        EXPECT_FALSE(write.written) << each.path;
        EXPECT_EQ(write.problem, each.problem) << each.path;
        EXPECT_EQ(
            appendFileContent(QFile::decodeName(QByteArray::fromStdString(each.path)), "x").problem,
            each.problem)
            << each.path;
        EXPECT_EQ(modeOf(each.path), before) << each.path;
    }
    EXPECT_EQ(namesIn(folderOf(folder)), std::vector<std::string>{"pipe"});
}

TEST(FileReplacement, aSymbolicLinkStaysALinkAndItsTargetGetsTheContent) {
    QTemporaryDir folder;
    const std::string target = nativeName(folder, "target.acv");
    writeNative(target, "before", 0640);
    const std::string link = nativeName(folder, "link.acv");
    // The target is relative and so is resolved from the link's own folder, not from the current
    // one.
    ASSERT_EQ(::symlink("target.acv", link.c_str()), 0);
    EXPECT_TRUE(replaceFileContentNative(link, "after").written);
    EXPECT_TRUE(S_ISLNK(modeOf(link)));
    EXPECT_EQ(contentOf(target), "after");
    EXPECT_EQ(modeOf(target), S_IFREG | 0640);
}

TEST(FileReplacement, aNameThatIsNotUtf8IsWrittenByItsBytes) {
    QTemporaryDir folder;
    // Neither name is valid UTF-8, so a conversion to text and back could change it. Each name
    // also serves as the content, which would reveal one file written in place of the other.
    for (const std::string name : {"caf\xe9.csv", "\xff\xfe.acv"}) {
        ASSERT_TRUE(replaceFileContentNative(nativeName(folder, name), name).written);
        EXPECT_EQ(contentOf(nativeName(folder, name)), name);
        FileReplacement again{NativePath{nativeName(folder, name)}};
        ASSERT_TRUE(again.write("again") && again.commit()) << again.problem();
        EXPECT_EQ(contentOf(nativeName(folder, name)), "again");
    }
    // std::string compares bytes as unsigned values, so the name starting with 0xff sorts after
    // "caf".
    EXPECT_EQ(namesIn(folderOf(folder)), (std::vector<std::string>{"caf\xe9.csv", "\xff\xfe.acv"}));
}

TEST(FileReplacement, aReplacementGivenUpOrEndedLeavesNothingBehind) {
    QTemporaryDir folder;
    const std::string path = nativeName(folder, "curve.acv");
    writeNative(path, "before", 0644);
    {
        FileReplacement givenUp{NativePath{path}};
        ASSERT_TRUE(givenUp.write("part"));
        // The second name is the unfinished new file beside the old one; leaving the block without
        // commit() must remove it and keep "before".
        EXPECT_EQ(namesIn(folderOf(folder)).size(), 2U);
    }
    EXPECT_EQ(namesIn(folderOf(folder)), std::vector<std::string>{"curve.acv"});
    EXPECT_EQ(contentOf(path), "before");
    FileReplacement ended{NativePath{path}};
    EXPECT_TRUE(ended.write("after") && ended.commit());
    EXPECT_EQ(ended.problem(), "");
    // A commit ends the replacement: later calls return false and do not touch the file already in
    // place.
    EXPECT_FALSE(ended.write("more"));
    EXPECT_FALSE(ended.commit());
    EXPECT_EQ(contentOf(path), "after");
}

// Replaces the file under a file-size limit of a few bytes, with SIGXFSZ left to end the program:
// exits with 7 when the write failed with its reason.
[[noreturn]] void replaceUnderAFileSizeLimit(const std::string& path) {
    // By default this signal ends the process, so a write that let it through would show up as a
    // death by signal instead of exit code 7.
    std::signal(SIGXFSZ, SIG_DFL);
    // Only the soft limit is lowered, to 4 bytes, which the 4096 bytes written below exceed.
    const rlimit small{4, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &small);
    const FileWrite write = replaceFileContentNative(path, std::string(4096, 'x'));
    std::exit(!write.written && write.problem == "File too large" ? 7 : 1);
}

// The signal that would end the program is not let through; run in a child, which it would end.
TEST(FileReplacementDeathTest, aFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
    QTemporaryDir folder;
    const std::string path = nativeName(folder, "curve.acv");
    writeNative(path, "before", 0644);
    // The statement runs in a child process, so the limit and the signal setting do not reach the
    // parent, which then checks the file the child left.
    EXPECT_EXIT(replaceUnderAFileSizeLimit(path), ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(contentOf(path), "before");
    EXPECT_EQ(namesIn(folderOf(folder)), std::vector<std::string>{"curve.acv"});
}

}  // namespace
}  // namespace tavmeli
