#pragma once

#include <QWidget>

#include "app/ManagedWindow.h"

class QAction;
class QMenuBar;
class QPushButton;
class QTextBrowser;

namespace tavmeli {

// Help › User Guide: the user guide shipped with the program, shown as formatted text. Close and
// Esc close it.
class UserGuideWindow final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit UserGuideWindow(Application& app);

    // The guide's text as shipped (Markdown).
    static QString guideText();
    // Adds the Help menu with its User Guide entry (F1) to the menu bar; returns that entry.
    static QAction* addHelpMenu(QMenuBar& bar);

  private:
    void closeWindow();

    QTextBrowser* m_guideView;
    QPushButton* m_closeButton;
};

}  // namespace tavmeli
