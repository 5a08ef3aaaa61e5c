#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tavmeli {

// A file name given as the bytes the system uses (a command-line argument, possibly not UTF-8).
struct NativePath {
    std::string bytes;
};

// A file's content replaced through a temporary file beside it and an atomic rename, written in
// blocks as they are made: nothing replaces the file before commit(), and a failed block or
// commit, or a replacement given up, leaves the previous file byte for byte and no temporary file
// behind. The file keeps its permission bits. A file without write permission stays as it is,
// also for the super-user, whose rights would let the rename replace it; so does anything that is
// not a regular file (a device, a folder).
class FileReplacement {
  public:
    explicit FileReplacement(const QString& path);
    explicit FileReplacement(const NativePath& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Appends a block; false once any write has failed (the rest is then not written).
    bool write(std::string_view block);
    // Puts the written content in the file's place; false when it could not.
    bool commit();
    // Why the replacement failed, in the system's words where it gave an error ("No space left on
    // device", "Permission denied", "the file is write-protected"); empty while nothing failed.
    std::string problem() const { return m_problem; }

  private:
    void open(const std::string& path);
    bool prepareTarget(const std::string& path);
    bool keepPermissions();
    void fail(std::string reason);
    void discard();

    std::string m_target;     // the file replaced, with symbolic links followed
    std::string m_temporary;  // the temporary file beside it, while it exists
    int m_fd = -1;
    bool m_ok = false;
    bool m_exists = false;
    unsigned m_mode = 0;
    unsigned m_owner = 0;
    unsigned m_group = 0;
    std::string m_problem;
    long long m_written = 0;
    long long m_handedOn = 0;  // the bytes whose writing to the disk has been started
};

}  // namespace tavmeli
