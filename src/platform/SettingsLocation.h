#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tavmeli {

// The reverse-DNS name of the installed program's desktop entry, icon and metadata.
inline constexpr const char* kApplicationId = "org.tavmeli.Tavmeli";

// The folder that holds the program's settings files (settings.ini and the files of its own that
// a feature adds). It is the program folder when that folder holds a settings.ini, or when it is
// writable and not the bin folder of an installed copy, so a copy run from its build folder keeps
// its files beside it; otherwise the user's config folder, $XDG_CONFIG_HOME/Tavmeli
// (~/.config/Tavmeli by default). An installed copy is one whose prefix holds its desktop entry:
// it keeps each user's settings apart, even where its folder is writable (for root, /usr/bin is).
class SettingsLocation {
  public:
    // Decided from the given environment (XDG_CONFIG_HOME, HOME, XDG_CONFIG_DIRS).
    SettingsLocation(const QString& programFolder, const QProcessEnvironment& environment);
    // Decided from the process's own environment.
    static SettingsLocation ofProgram(const QString& programFolder);

    // Where the user's settings files are read and written.
    QString folder() const { return m_folder; }
    bool isBesideProgram() const { return m_besideProgram; }
    QString filePath(const QString& fileName) const;

    // The file that stands in for a user's settings file that does not exist yet: the first
    // readable Tavmeli/<fileName> in the folders of $XDG_CONFIG_DIRS (/etc/xdg by default), then
    // in the etc/xdg folder of the prefix this copy is installed in. Empty beside the program,
    // where the program's own file is the only one, and when there is none.
    QString defaultFilePath(const QString& fileName) const;

  private:
    QString m_folder;
    bool m_besideProgram = true;
    QStringList m_defaultFolders;
};

}  // namespace tavmeli
