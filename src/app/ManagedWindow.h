#pragma once

#include "app/AppContext.h"

#include "app/RegisteredWindow.h"

namespace tavmeli {

// A window of the program built on a Qt widget class. Its close box unloads it.
template <class Base>
class ManagedWindow : public Base, public RegisteredWindow {
  public:
    explicit ManagedWindow(AppContext& context) : Base(nullptr), m_context(context) {}
    QWidget& widget() override { return *this; }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        m_context.forms().unload(*this);
    }

    AppContext& m_context;
};

}  // namespace tavmeli
