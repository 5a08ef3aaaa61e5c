#pragma once

#include <cstdint>

namespace tavmeli {

// Whether the curve holds changes its project file does not: the curve's revision when it was
// last saved (or opened, or named in New) against its revision now. A curve restored from the
// recovery file is in no file at all, so all of it is unsaved until it is saved.
class SavedRevision {
  public:
    explicit SavedRevision(std::uint64_t revision) : m_revision(revision) {}

    // The curve at this revision is what its file holds; inFile is false while no file is named.
    void markSaved(std::uint64_t revision, bool inFile);
    // The curve at this revision came back from the recovery file.
    void markRestored(std::uint64_t revision);
    bool isRestored() const { return m_restored; }
    bool hasUnsavedChanges(std::uint64_t currentRevision) const;

  private:
    std::uint64_t m_revision;
    bool m_inFile = false;
    bool m_restored = false;
};

}  // namespace tavmeli
