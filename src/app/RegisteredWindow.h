#pragma once

#include <QCloseEvent>
#include <QWidget>

namespace tavmeli {

class Application;

// The lifecycle side of a window: opened, shown, hidden and closed through WindowRegistry.
// onOpened() runs each time the window is opened; onClosing() when it is closed, after which the
// window and its state are gone.
class RegisteredWindow {
  public:
    virtual ~RegisteredWindow() = default;
    virtual QWidget& widget() = 0;

  protected:
    virtual void onOpened() {}
    virtual void onClosing() {}
    // A window that sizes and places itself on the screen (the main window, the splash); any
    // other is kept inside the screen's available area when it is first shown.
    virtual bool placesItself() const { return false; }

  private:
    friend class WindowRegistry;
    bool m_closing = false;
};

}  // namespace tavmeli
