#pragma once

#include <QMenu>

namespace tavmeli {

class RecentFiles;

// File › Open Recent: one entry per recent file, newest first, numbered 1 to 8 as mnemonics;
// a disabled entry says when there are none.
class RecentFilesMenu final : public QMenu {
    Q_OBJECT
  public:
    RecentFilesMenu(RecentFiles& files, QWidget* parent);

    // Lists the files as they are now (also done each time the menu opens).
    void showFiles();

  Q_SIGNALS:
    void fileChosen(const QString& path);

  private:
    RecentFiles& m_files;
};

}  // namespace tavmeli
