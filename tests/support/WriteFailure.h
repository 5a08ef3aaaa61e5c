#pragma once

#include <sys/resource.h>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace tavmeli::testing {

// The five ways a write can fail that every writer of the program must survive.
enum class WriteFailureKind {
    FullDisk,
    ReadOnlyFolder,
    ReadOnlyFile,
    FileSizeLimit,
    VanishedFolder
};

const char* nameOf(WriteFailureKind kind);
inline constexpr WriteFailureKind kEveryWriteFailure[] = {
    WriteFailureKind::FullDisk, WriteFailureKind::ReadOnlyFolder, WriteFailureKind::ReadOnlyFile,
    WriteFailureKind::FileSizeLimit, WriteFailureKind::VanishedFolder};

// A folder holding one file with known bytes, put into a state where writing that file fails in
// the given way for as long as the object lives. A full disk is a small tmpfs mounted for the
// purpose; where mounting is not allowed, available() is false and the case is skipped. A
// read-only folder or file holds for the super-user too: its right to override file permissions
// is set aside (for this thread) meanwhile.
class WriteFailure {
  public:
    WriteFailure(WriteFailureKind kind, const QString& fileName, const QByteArray& previousBytes);
    // The same in a folder that exists already (the folder a program keeps its settings in); its
    // other files stay out of the comparison, and a full disk is mounted over it meanwhile.
    WriteFailure(WriteFailureKind kind, const QString& folder, const QString& fileName,
                 const QByteArray& previousBytes);
    ~WriteFailure();
    WriteFailure(const WriteFailure&) = delete;
    WriteFailure& operator=(const WriteFailure&) = delete;

    bool available() const { return m_available; }
    QString whyUnavailable() const { return m_whyUnavailable; }
    // The folder the file is in (it does not exist for a vanished folder) and the file's path.
    QString folder() const { return m_folder; }
    QString filePath() const;
    // After the failed write, with the failure lifted: the file holds exactly its previous bytes
    // (for a vanished folder: the folder is still missing) and the folder holds nothing else.
    // Returns an empty text when so, else what differs.
    QString leftAsItWas();

  private:
    void setUp();
    void lift();

    WriteFailureKind m_kind;
    QString m_fileName;
    QByteArray m_previous;
    QTemporaryDir m_root;
    QString m_folder;
    QStringList m_othersBefore;
    bool m_available = true;
    bool m_mounted = false;
    bool m_lifted = false;
    bool m_overrideDropped = false;
    rlimit m_fileSizeLimit{};
    QString m_whyUnavailable;
};

}  // namespace tavmeli::testing
