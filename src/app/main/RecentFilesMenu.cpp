/*
 * Rebuilds the menu from the recent files list at construction and before each showing; choosing
 * an entry only emits fileChosen with its full path.
 */
#include "app/main/RecentFilesMenu.h"

#include <QDir>
#include <QFileInfo>

#include "app/RecentFiles.h"

namespace tavmeli {

RecentFilesMenu::RecentFilesMenu(RecentFiles& files, QWidget* parent)
    : QMenu(QStringLiteral("Open &Recent"), parent), m_files(files) {
    setObjectName(QStringLiteral("mnuFileRecent"));
    menuAction()->setObjectName(QStringLiteral("mnuFileRecentAction"));
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::showFiles);
    showFiles();
}

void RecentFilesMenu::showFiles() {
    // Deletes the earlier entries this menu owns, and their connections with them.
    clear();
    const QStringList files = m_files.files();
    if (files.isEmpty()) {
        QAction* none = addAction(QStringLiteral("No recent files"));
        none->setObjectName(QStringLiteral("recentFileNone"));
        none->setEnabled(false);
        return;
    }
    int number = 0;
    for (const QString& path : files) {
        ++number;
        // "&1 lake.acv  (/home/user/Documents)": the name first, the folder to tell files apart.
        QString name = QFileInfo(path).fileName();
        // A single "&" would mark a mnemonic, so "a&b.acv" becomes "a&&b.acv".
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        folder.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Name and folder go in together, so a "%3" inside a file name is not replaced by the
        // folder.
        QAction* entry = addAction(QStringLiteral("&%1 %2  (%3)").arg(number).arg(name, folder));
        entry->setObjectName(QStringLiteral("recentFile%1").arg(number));
        entry->setData(path);
        entry->setToolTip(path);
        // The path is copied, as `files` is gone by the time an entry is chosen.
        connect(entry, &QAction::triggered, this, [this, path] { emit fileChosen(path); });
    }
}

}  // namespace tavmeli
