/*
 * Detects unsaved changes by comparing the curve's revision number with the one noted when it was
 * last marked, so no copy of the curve is needed. markSaved() and markRestored() each set name,
 * revision and restored flag together. The title and the question are worked out from these on
 * request.
 */
#include "app/main/ProjectDocument.h"

#include <QFileInfo>

#include "ui/StorageCurveModel.h"

namespace tavmeli {

ProjectDocument::ProjectDocument(const StorageCurveModel& curve)
    : m_curve(curve), m_savedRevision(curve.curve().revision()) {}

void ProjectDocument::markSaved(const QString& fileName) {
    m_fileName = fileName;
    m_savedRevision = m_curve.curve().revision();
    m_restored = false;
}

void ProjectDocument::markRestored() {
    m_fileName.clear();
    m_savedRevision = m_curve.curve().revision();
    m_restored = true;
}

// With a file named and revision 4 noted, a curve at 5 is unsaved; with no name and nothing
// restored, the same edit does not count.
bool ProjectDocument::hasUnsavedChanges() const {
    return m_restored || (!m_fileName.isEmpty() && m_curve.curve().revision() != m_savedRevision);
}

QString ProjectDocument::windowTitle(const QString& programCaption) const {
    if (m_restored) {
        return QStringLiteral("Restored curve[*] \u2013 ") + programCaption;
    }
    if (m_fileName.isEmpty()) {
        return programCaption;
    }
    // A "[*]" in the name itself is doubled, which the title shows as it stands.
    QString name = QFileInfo(m_fileName).fileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return name + QStringLiteral("[*] \u2013 ") + programCaption;
}

QString ProjectDocument::unsavedChangesQuestion() const {
    if (m_restored) {
        return QStringLiteral("The restored curve is not saved in any file.\nSave it first?");
    }
    return QStringLiteral("The curve has changes that are not saved in %1.\nSave them first?")
        .arg(QFileInfo(m_fileName).fileName());
}

}  // namespace tavmeli
