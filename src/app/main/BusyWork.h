#pragma once

#include <QString>

class QStatusBar;

namespace tavmeli {

class Application;

// Work that may take a while (opening, saving, importing a curve): while it lasts the pointer is
// the hourglass and the status bar says what is being done, drawn at once since the work holds
// the event loop. The pointer is normal again at the end, and the status bar shows what it
// showed before.
class BusyWork {
  public:
    BusyWork(Application& app, QStatusBar& statusBar, const QString& text);
    ~BusyWork();
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

  private:
    Application& m_app;
    QStatusBar& m_statusBar;
};

}  // namespace tavmeli
