#pragma once

#include <QString>
#include <cstdint>

#include "session/SavedRevision.h"

namespace tavmeli {

class StorageCurveModel;

// The project file of the curve in hand, held once: the file the window title names, the name
// File › New confirmed (which Save Data writes to), the file the shown curve came from, whether
// Save Data is on, and whether the curve holds changes its file does not (the curve's revision
// against the one last saved).
class ProjectDocument {
  public:
    explicit ProjectDocument(const StorageCurveModel& curve);

    // No file at all, as a newly opened main window starts.
    void startAfresh();

    // The file last opened, named in New or written; empty before the first.
    QString fileName() const { return m_fileName; }
    // The curve as it is now is what the named file holds, or all there is to keep of it.
    void markSaved(const QString& fileName);
    // The curve at this revision is what the named file now holds; a change made since (while
    // the file was written) stays unsaved.
    void markSavedAt(const QString& fileName, std::uint64_t revision);
    // The curve came back from the recovery file: it is in no file the operator named, and all
    // of it is unsaved until markSaved().
    void markRestored();
    // A restored curve, or a change of the curve since markSaved() while a file is named.
    bool hasUnsavedChanges() const;

    // The name last confirmed in New; Save Data writes to it.
    QString newProjectName() const { return m_newProjectName; }
    void setNewProjectName(const QString& path) { m_newProjectName = path; }
    // The file the shown curve belongs to: the name confirmed in New or the file last opened.
    QString shownFileName() const { return m_shownFileName; }
    void setShownFileName(const QString& path) { m_shownFileName = path; }
    // Save Data writes the curve to the name from New; off for an opened curve.
    bool isSaveDataOn() const { return m_saveDataOn; }
    void setSaveDataOn(bool on) { m_saveDataOn = on; }

    // "lake.acv[*] – <program caption>" with a file named, "Restored curve[*] – <program
    // caption>" for a restored curve, else the program caption alone; the "[*]" is where the
    // window shows its modified mark.
    QString windowTitle(const QString& programCaption) const;
    // The question before unsaved changes are lost.
    QString unsavedChangesQuestion() const;

  private:
    const StorageCurveModel& m_curve;
    QString m_fileName;
    SavedRevision m_saved;
    QString m_newProjectName;
    QString m_shownFileName;
    bool m_saveDataOn = false;
};

}  // namespace tavmeli
