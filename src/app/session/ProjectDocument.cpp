/*
 * Pairs the name of the curve's file with the revision that file holds, and derives the unsaved
 * flag, the window title and the question before a loss from the two. The curve model is held by
 * reference, so each query compares against the revision at that moment, and the model must
 * outlive this object.
 */
#include "app/session/ProjectDocument.h"

#include <QFileInfo>

#include "ui/StorageCurveModel.h"

namespace tavmeli {

ProjectDocument::ProjectDocument(const StorageCurveModel& curve)
    : m_curve(curve), m_saved(curve.curve().revision()) {}

void ProjectDocument::startAfresh() {
    m_fileName.clear();
    // A new tracker replaces the old one, so nothing of the former save or restore state carries
    // over.
    m_saved = SavedRevision(m_curve.curve().revision());
    m_newProjectName.clear();
    m_shownFileName.clear();
    m_saveDataOn = false;
}

void ProjectDocument::markSaved(const QString& fileName) {
    markSavedAt(fileName, m_curve.curve().revision());
}

void ProjectDocument::markSavedAt(const QString& fileName, std::uint64_t revision) {
    m_fileName = fileName;
    m_saved.markSaved(revision, !fileName.isEmpty());
}

void ProjectDocument::markRestored() {
    m_fileName.clear();
    m_saved.markRestored(m_curve.curve().revision());
}

bool ProjectDocument::hasUnsavedChanges() const {
    return m_saved.hasUnsavedChanges(m_curve.curve().revision());
}

QString ProjectDocument::windowTitle(const QString& programCaption) const {
    // Asked before the file name, because markRestored() empties that name and the next test would
    // then give the bare caption.
    if (m_saved.isRestored()) {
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
    if (m_saved.isRestored()) {
        return QStringLiteral("The restored curve is not saved in any file.\nSave it first?");
    }
    return QStringLiteral("The curve has changes that are not saved in %1.\nSave them first?")
        .arg(QFileInfo(m_fileName).fileName());
}

}  // namespace tavmeli
