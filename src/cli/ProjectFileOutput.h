#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tavmeli {
class FileReplacement;
}

namespace tavmeli::cli {

// Where a project file is written block by block as it is made: a file, replaced through a
// temporary file beside it and a rename only at commit(), or standard output ("-"), whose bytes
// are kept and written only at commit(). Without commit() nothing is replaced or written.
class ProjectFileOutput {
  public:
    explicit ProjectFileOutput(std::string name);
    ~ProjectFileOutput();
    ProjectFileOutput(const ProjectFileOutput&) = delete;
    ProjectFileOutput& operator=(const ProjectFileOutput&) = delete;

    // Appends a block; false once a write of the temporary file has failed.
    bool write(std::string_view block);
    // The bytes written, kept for standard output only.
    const std::string& bytes() const { return m_bytes; }
    bool keepsBytes() const { return m_keepBytes; }
    // Puts the bytes in place; false, with the reason told on stderr, when it could not.
    bool commit();

  private:
    std::string m_name;
    std::string m_bytes;
    bool m_keepBytes;
    std::unique_ptr<FileReplacement> m_file;
};

}  // namespace tavmeli::cli
