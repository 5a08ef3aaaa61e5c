#pragma once

#include <QString>
#include <memory>
#include <string_view>

class QSaveFile;

namespace tavmeli {

// A file's content replaced through a temporary file beside it and an atomic rename, written in
// blocks as they are made: nothing replaces the file before commit(), and a failed block or
// commit, or a replacement given up, leaves the previous file byte for byte and no temporary file
// behind. A read-only file stays as it is.
class FileReplacement {
  public:
    explicit FileReplacement(const QString& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Appends a block; false once any write has failed (the rest is then not written).
    bool write(std::string_view block);
    // Puts the written content in the file's place; false when it could not.
    bool commit();

  private:
    std::unique_ptr<QSaveFile> m_file;
    bool m_ok = false;
    long long m_written = 0;
    long long m_handedOn = 0;  // the bytes whose writing to the disk has been started
};

}  // namespace tavmeli
