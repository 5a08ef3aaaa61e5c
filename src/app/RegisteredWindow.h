#pragma once

#include <QCloseEvent>
#include <QWidget>

namespace tavmeli {

class Application;

// The lifecycle side of a window: loaded, shown, hidden and unloaded through WindowRegistry. A
// window's load handling runs at each load; its close handling runs when it is unloaded, after
// which the window and its state are gone.
class RegisteredWindow {
  public:
    virtual ~RegisteredWindow() = default;
    virtual QWidget& widget() = 0;

  protected:
    virtual void onOpened() {}
    virtual void onClosing() {}

  private:
    friend class WindowRegistry;
    bool m_closing = false;
};

}  // namespace tavmeli
