#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tavmeli {
class FileReplacement;
}

namespace tavmeli::cli {

// Where a project file is written: a file, replaced through a temporary file beside it and a
// rename only at commit(), or standard output ("-"), written only at commit(). The bytes written
// are kept, so they can be read back before commit(); without commit() nothing is replaced or
// written.
class ProjectFileOutput {
  public:
    explicit ProjectFileOutput(std::string name);
    ~ProjectFileOutput();
    ProjectFileOutput(const ProjectFileOutput&) = delete;
    ProjectFileOutput& operator=(const ProjectFileOutput&) = delete;

    // Appends a block; false once a write of the temporary file has failed.
    bool write(std::string_view block);
    const std::string& bytes() const { return m_bytes; }
    // Puts the bytes in place; false, with the reason told on stderr, when it could not.
    bool commit();

  private:
    std::string m_name;
    std::string m_bytes;
    std::unique_ptr<FileReplacement> m_file;
};

}  // namespace tavmeli::cli
