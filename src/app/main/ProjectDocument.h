#pragma once

#include <QString>
#include <cstdint>

namespace tavmeli {

class StorageCurveModel;

// The project file the main window shows and whether the curve holds changes it does not: the
// window title names the file and marks unsaved changes, and closing asks about them.
class ProjectDocument {
  public:
    explicit ProjectDocument(const StorageCurveModel& curve);

    // The file last opened, named in New or written; empty before the first.
    QString fileName() const { return m_fileName; }
    // The curve as it is now is what the named file holds, or all there is to keep of it.
    void markSaved(const QString& fileName);
    // The curve came back from the recovery file: it is in no file the operator named, and all
    // of it is unsaved until markSaved().
    void markRestored();
    // A restored curve, or a change of the curve since markSaved() while a file is named.
    bool hasUnsavedChanges() const;

    // "lake.acv[*] – <program caption>" with a file named, "Restored curve[*] – <program
    // caption>" for a restored curve, else the program caption alone; the "[*]" is where the
    // window shows its modified mark.
    QString windowTitle(const QString& programCaption) const;
    // The question before unsaved changes are lost.
    QString unsavedChangesQuestion() const;

  private:
    const StorageCurveModel& m_curve;
    QString m_fileName;
    std::uint64_t m_savedRevision = 0;
    bool m_restored = false;
};

}  // namespace tavmeli
