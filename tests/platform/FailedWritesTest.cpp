/*
 * Makes file writes fail in several ways and checks that replaceFileContent and appendFileContent
 * report the failure and leave the folder as it was. A WriteFailure sets up one kind of failure
 * around data.txt, a writer is run on its filePath(), and leftAsItWas() then tells what changed,
 * with an empty text for nothing. Kinds that cannot be produced on the machine are printed as
 * skipped. The later tests cover the successful writes and two special cases: a writable file in a
 * read-only folder and a folder where the file should be.
 */
#include <gtest/gtest.h>

#include <iostream>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "platform/AppendFile.h"
#include "platform/FileStore.h"
#include "support/WriteFailure.h"

namespace tavmeli {
namespace {

using testing::WriteFailure;
using testing::WriteFailureKind;

// Reduces both write functions to one signature that tells only whether the bytes were written, so
// that one loop can run them. The reason for a failure is dropped here and checked in
// aFailedWriteTellsWhy.
struct Writer {
    const char* name;
    std::function<bool(const QString&, const std::string&)> write;
};

const Writer kWriters[] = {
    {"replace", [](const QString& path,
                   const std::string& bytes) { return replaceFileContent(path, bytes).written; }},
    {"append", [](const QString& path,
                  const std::string& bytes) { return appendFileContent(path, bytes).written; }},
};

// Larger than a page and than the file before, so that each failure strikes during the write.
std::string newContent() {
    std::string text;
    for (int line = 0; line < 400; ++line) {
        text += '1';
        text += std::to_string(line);
        text += ".5,2";
        text += std::to_string(line);
        text += ",\r\n";
    }
    return text;
}

// A file that cannot be opened gives a null array, which compares equal to an empty one. The
// callers compare with text that is not empty, so a missing file still fails them.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FailedWrites, everyWriterKeepsThePreviousFileAndLeavesNothingBehind) {
    const QByteArray previous("\"[ TextCol_1 ]\"\r\n40\r\n\"[ TextCol_2 ]\"\r\n60\r\n");
    for (const Writer& writer : kWriters) {
        for (const WriteFailureKind kind : testing::kEveryWriteFailure) {
            // With a previous file, and where the file does not exist yet.
            for (const QByteArray& before : {previous, QByteArray()}) {
                // A read-only file needs a file; a file that may be written can be added to in a
                // read-only folder (that case is below).
                if ((kind == WriteFailureKind::ReadOnlyFile && before.isNull()) ||
                    (kind == WriteFailureKind::ReadOnlyFolder && !before.isNull() &&
                     std::string(writer.name) == "append")) {
                    continue;
                }
                const std::string label = std::string(writer.name) + ", " + testing::nameOf(kind) +
                                          (before.isNull() ? ", new file" : ", existing file");
                // Built anew for each combination, so that nothing one writer did can affect the
                // next.
                WriteFailure failure(kind, QStringLiteral("data.txt"), before);
                if (!failure.available()) {
                    // Printed by hand because GTEST_SKIP would return from the whole test and drop
                    // the combinations still to come.
                    std::cout << "[ SKIPPED  ] " << label << ": "
                              << failure.whyUnavailable().toStdString() << '\n';
                    continue;
                }
                EXPECT_FALSE(writer.write(failure.filePath(), newContent())) << label;
                // Comparing with an empty text, rather than testing for one, makes a failure print
                // what was changed.
                EXPECT_EQ(failure.leftAsItWas().toStdString(), "") << label;
            }
        }
    }
}

// The system's own words for each failure, so that a message can say why.
TEST(FailedWrites, aFailedWriteTellsWhy) {
    const struct {
        WriteFailureKind kind;
        const char* problem;
    } cases[] = {
        {WriteFailureKind::FullDisk, "No space left on device"},
        {WriteFailureKind::ReadOnlyFolder, "Permission denied"},
        {WriteFailureKind::ReadOnlyFile, "the file is write-protected"},
        {WriteFailureKind::FileSizeLimit, "File too large"},
        {WriteFailureKind::VanishedFolder, "No such file or directory"},
    };
    // These keep the whole FileWrite, unlike kWriters, because the problem text is compared too.
    const struct {
        const char* name;
        std::function<FileWrite(const QString&, const std::string&)> write;
    } writers[] = {{"replace", replaceFileContent}, {"append", appendFileContent}};
    for (const auto& [name, write] : writers) {
        for (const auto& each : cases) {
            const bool appending = std::string(name) == "append";
            const std::string label = std::string(name) + ", " + testing::nameOf(each.kind);
            // An existing file may be added to in a read-only folder; a new one may not.
            const bool newFile = appending && each.kind == WriteFailureKind::ReadOnlyFolder;
            // For a read-only folder, replace gets an existing file and append gets none: each is
            // then a case that must fail with "Permission denied".
            WriteFailure failure(each.kind, QStringLiteral("data.txt"),
                                 newFile ? QByteArray() : QByteArray("before\n"));
            if (!failure.available()) {
                std::cout << "[ SKIPPED  ] " << label << ": "
                          << failure.whyUnavailable().toStdString() << '\n';
                continue;
            }
            const FileWrite written = write(failure.filePath(), newContent());
            EXPECT_FALSE(written.written) << label;
            EXPECT_EQ(written.problem, each.problem) << label;
            EXPECT_EQ(failure.leftAsItWas().toStdString(), "") << label;
        }
    }
}

// The counterpart of the failures: replacing creates a file or discards its old content, and
// appending creates a file or extends it.
TEST(FailedWrites, theWritersWriteWhenNothingStandsInTheWay) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("data.txt"));
    ASSERT_TRUE(replaceFileContent(path, "first\r\n"));
    ASSERT_TRUE(replaceFileContent(path, "second\r\n"));
    EXPECT_EQ(readFile(path), QByteArray("second\r\n"));
    ASSERT_TRUE(appendFileContent(path, "third\r\n"));
    EXPECT_EQ(readFile(path), QByteArray("second\r\nthird\r\n"));
    const QString log = QDir(folder.path()).filePath(QStringLiteral("new.log"));
    ASSERT_TRUE(appendFileContent(log, "one\n"));
    ASSERT_TRUE(appendFileContent(log, "two\n"));
    EXPECT_EQ(readFile(log), QByteArray("one\ntwo\n"));
    // Hidden files are listed too, so that a temporary file left by a replacement would show up.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"data.txt", "new.log"}));
}

TEST(FailedWrites, aWritableFileInAReadOnlyFolderCanBeAddedTo) {
    WriteFailure folder(WriteFailureKind::ReadOnlyFolder, QStringLiteral("gauge.log"), "one\n");
    if (!folder.available()) {
        GTEST_SKIP() << folder.whyUnavailable().toStdString();
    }
    EXPECT_TRUE(appendFileContent(folder.filePath(), "two\n"));
    // The same folder stops a replacement although the file itself may be written. The content
    // read below must therefore hold the appended line and nothing of "three".
    EXPECT_EQ(replaceFileContent(folder.filePath(), "three\n").problem, "Permission denied");
    folder.leftAsItWas();
    EXPECT_EQ(readFile(folder.filePath()), QByteArray("one\ntwo\n"));
}

TEST(FailedWrites, aFolderInTheFilesPlaceIsAFailure) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("taken"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    for (const Writer& writer : kWriters) {
        EXPECT_FALSE(writer.write(path, "bytes")) << writer.name;
    }
    // AllEntries is needed to list the folder "taken" itself; a listing of files alone would miss
    // it and could not show that it survived.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"taken"});
}

}  // namespace
}  // namespace tavmeli
