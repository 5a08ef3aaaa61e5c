#pragma once

#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

namespace tavmeli {

// Entries that others add to the main window's menus while it builds them, each at the place kept
// for it; the window is the one being built. An empty function adds nothing.
struct MainWindowMenuAdditions {
    // Into the File menu, after Save Data As.
    std::function<void(QWidget& window, QMenu& fileMenu)> fileEntries;
    // Into File › Download/Import, after its own entries.
    std::function<void(QWidget& window, QMenu& importMenu)> importEntries;
    // Into the menu bar, after the File menu.
    std::function<void(QMenuBar& bar)> menusAfterFile;
    // Into the Tools menu, after "Level for a volume…".
    std::function<void(QWidget& window, QMenu& toolsMenu)> toolsEntries;
};

}  // namespace tavmeli
