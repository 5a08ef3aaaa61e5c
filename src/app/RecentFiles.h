#pragma once

#include <QString>
#include <QStringList>

namespace tavmeli {

// The project files used last, newest first and at most eight, and the folder the file dialogs
// used last. Both live in an INI file of their own (tavmeli.conf beside settings.ini), written at
// every change so that a crash keeps them.
class RecentFiles {
  public:
    static constexpr int kMaximumFiles = 8;

    // Reads the list from the INI file at the given path (none yet is an empty list).
    explicit RecentFiles(QString iniPath);

    QStringList files() const { return m_files; }
    // Puts the file first, dropping an older entry of it and the ninth.
    void add(const QString& path);
    void remove(const QString& path);

    // The folder of the file last chosen, opened or saved; empty when there is none.
    QString lastFolder() const { return m_lastFolder; }
    void useFolderOf(const QString& filePath);
    // Where a file dialog starts: the last folder while it exists, else the fallback while it
    // exists, else the user's Documents folder (the home folder when there is none).
    QString startFolder(const QString& fallback = {}) const;

  private:
    void write() const;

    QString m_iniPath;
    QStringList m_files;
    QString m_lastFolder;
};

}  // namespace tavmeli
