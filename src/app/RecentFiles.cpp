/*
 * Keeps the recent project files and the last dialog folder in memory, reading them from the INI
 * file once at construction. Changes are made to the members first, and write() then stores both
 * values together.
 */
#include "app/RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tavmeli {
namespace {

const QString kFilesKey = QStringLiteral("RecentFiles/files");
const QString kLastFolderKey = QStringLiteral("FileDialogs/lastFolder");

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// One spelling per file, so the same file is never listed twice.
QString normalised(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

RecentFiles::RecentFiles(QString iniPath) : m_iniPath(std::move(iniPath)) {
    const QSettings ini(m_iniPath, QSettings::IniFormat);
    // Entries are taken as stored, without normalising them; empty ones, repeats and those beyond
    // the maximum are skipped.
    for (const QString& file : ini.value(kFilesKey).toStringList()) {
        if (!file.isEmpty() && !m_files.contains(file) && m_files.size() < kMaximumFiles) {
            m_files << file;
        }
    }
    m_lastFolder = ini.value(kLastFolderKey).toString();
}

void RecentFiles::add(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    const QString file = normalised(path);
    // Removing before prepending moves a known file to the front: with eight listed, adding the
    // third again leaves eight, while a new file makes nine and the last is dropped.
    m_files.removeAll(file);
    m_files.prepend(file);
    while (m_files.size() > kMaximumFiles) {
        m_files.removeLast();
    }
    m_lastFolder = QFileInfo(file).absolutePath();
    write();
}

void RecentFiles::remove(const QString& path) {
    // Tries both spellings, since an entry read from the INI file may not be normalised. Nothing
    // is written when neither is listed.
    if (m_files.removeAll(path) + m_files.removeAll(normalised(path)) > 0) {
        write();
    }
}

void RecentFiles::useFolderOf(const QString& filePath) {
    if (filePath.isEmpty()) {
        return;
    }
    m_lastFolder = QFileInfo(normalised(filePath)).absolutePath();
    write();
}

QString RecentFiles::startFolder(const QString& fallback) const {
    // Checked at each call, so a deleted folder is passed over but stays stored and is used again
    // if it returns.
    if (isFolder(m_lastFolder)) {
        return m_lastFolder;
    }
    if (isFolder(fallback)) {
        return fallback;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return isFolder(documents) ? documents : QDir::homePath();
}

void RecentFiles::write() const {
    QSettings ini(m_iniPath, QSettings::IniFormat);
    ini.setValue(kFilesKey, m_files);
    ini.setValue(kLastFolderKey, m_lastFolder);
    ini.sync();
}

}  // namespace tavmeli
