#pragma once

#include <QCloseEvent>
#include <QWidget>

namespace tavmeli {

class AppContext;

// The lifecycle side of a window: loaded, shown, hidden and unloaded through Forms. A window's
// load handling runs at each load; its unload handling runs when it is unloaded, after which the
// window and its state are gone.
class Form {
  public:
    virtual ~Form() = default;
    virtual QWidget& widget() = 0;

  protected:
    virtual void loadHandling() {}
    virtual void unloadHandling() {}

  private:
    friend class Forms;
    bool m_unloading = false;
};

}  // namespace tavmeli
