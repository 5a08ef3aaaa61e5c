/*
 * Settles once, in the constructor, which folder holds the settings files, and keeps the answer
 * for the later path queries. If the program folder is chosen, the constructor returns early and
 * the list of default folders stays empty, so defaultFilePath finds nothing. Otherwise it takes
 * the user's config folder and gathers the system folders in search order. Folders and files are
 * only tested here, not created.
 */
#include "platform/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>

#include "program/ProgramVersion.h"

namespace tavmeli {
namespace {

// The XDG base directory rules: a variable that is unset, empty or relative counts as unset.
bool isAbsoluteFolder(const QString& path) {
    return !path.isEmpty() && QDir::isAbsolutePath(path);
}

QString userConfigFolder(const QProcessEnvironment& environment) {
    QString configHome = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (isAbsoluteFolder(configHome)) {
        return configHome;
    }
    QString home = environment.value(QStringLiteral("HOME"));
    if (!isAbsoluteFolder(home)) {
        home = QDir::homePath();
    }
    return home + QStringLiteral("/.config");
}

QStringList systemConfigFolders(const QProcessEnvironment& environment) {
    QStringList folders;
    const QString configDirs = environment.value(QStringLiteral("XDG_CONFIG_DIRS"));
    for (const QString& folder : configDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (isAbsoluteFolder(folder)) {
            folders << folder;
        }
    }
    // Relative entries were dropped above, so a variable such as "conf:etc" ends up here just like
    // an unset one.
    if (folders.isEmpty()) {
        folders << QStringLiteral("/etc/xdg");
    }
    return folders;
}

QString programSubfolder(const QString& folder) {
    // cleanPath resolves ".." in the text alone: /usr/bin/../etc/xdg becomes /usr/etc/xdg. The
    // duplicate test in the constructor compares texts and relies on this.
    return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(kProgramTitle));
}

bool isInstalledCopy(const QString& programFolder) {
    return QFileInfo::exists(programFolder + QStringLiteral("/../share/applications/") +
                             QLatin1String(kApplicationId) + QStringLiteral(".desktop"));
}

}  // namespace

SettingsLocation::SettingsLocation(const QString& programFolder,
                                   const QProcessEnvironment& environment) {
    const QFileInfo folder(programFolder);
    const bool holdsSettings =
        QFileInfo::exists(QDir(programFolder).filePath(QStringLiteral("settings.ini")));
    // An existing settings.ini decides alone, even in a read-only folder or beside an installed
    // copy.
    m_besideProgram =
        holdsSettings || (folder.isDir() && folder.isWritable() && !isInstalledCopy(programFolder));
    if (m_besideProgram) {
        m_folder = programFolder;
        return;
    }
    m_folder = programSubfolder(userConfigFolder(environment));
    for (const QString& system : systemConfigFolders(environment)) {
        m_defaultFolders << programSubfolder(system);
    }
    // An installed copy lives in <prefix>/bin; its default lies in <prefix>/etc/xdg, which is
    // found this way even when that folder is not among $XDG_CONFIG_DIRS.
    const QString own = programSubfolder(programFolder + QStringLiteral("/../etc/xdg"));
    // A folder that is already listed keeps its earlier place in the search.
    if (!m_defaultFolders.contains(own)) {
        m_defaultFolders << own;
    }
}

SettingsLocation SettingsLocation::ofProgram(const QString& programFolder) {
    return SettingsLocation(programFolder, QProcessEnvironment::systemEnvironment());
}

QString SettingsLocation::filePath(const QString& fileName) const {
    return m_folder + QLatin1Char('/') + fileName;
}

QString SettingsLocation::defaultFilePath(const QString& fileName) const {
    for (const QString& folder : m_defaultFolders) {
        const QFileInfo file(folder + QLatin1Char('/') + fileName);
        // A folder of that name or an unreadable file is passed over, and the search goes on.
        if (file.isFile() && file.isReadable()) {
            return file.filePath();
        }
    }
    return {};
}

}  // namespace tavmeli
