#pragma once

#include "app/Application.h"
#include "app/RegisteredWindow.h"

namespace tavmeli {

// A window of the program built on a Qt widget class. Its close box closes it through the registry.
template <class Base>
class ManagedWindow : public Base, public RegisteredWindow {
  public:
    explicit ManagedWindow(Application& app) : Base(nullptr), m_app(app) {}
    QWidget& widget() override { return *this; }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        m_app.windows().close(*this);
    }

    Application& m_app;
};

}  // namespace tavmeli
