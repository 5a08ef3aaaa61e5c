/*
 * Tells whether the curve needs saving by comparing revision numbers, never contents.
 */
#include "session/SavedRevision.h"

namespace tavmeli {

void SavedRevision::markSaved(std::uint64_t revision, bool inFile) {
    m_revision = revision;
    m_inFile = inFile;
    m_restored = false;
}

void SavedRevision::markRestored(std::uint64_t revision) {
    m_revision = revision;
    m_inFile = false;
    m_restored = true;
}

// With no file named and nothing restored, no edit counts as unsaved.
bool SavedRevision::hasUnsavedChanges(std::uint64_t currentRevision) const {
    return m_restored || (m_inFile && currentRevision != m_revision);
}

}  // namespace tavmeli
