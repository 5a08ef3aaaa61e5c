#pragma once

#include <typeindex>
#include <vector>

#include "app/RegisteredWindow.h"

namespace tavmeli {

class Application;

// The loaded windows in load order. A window type has at most one loaded instance, created with
// the application context; touching a window that is not loaded loads it. The program ends when
// the last loaded window is unloaded.
class WindowRegistry {
  public:
    explicit WindowRegistry(Application& context) : m_app(context) {}
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // The loaded instance of T, loading it (and running its load handling) first if needed.
    template <class T>
    T& instance() {
        if (T* loaded = find<T>()) {
            return *loaded;
        }
        auto* form = new T(m_app);
        m_open.push_back({std::type_index(typeid(T)), form});
        static_cast<RegisteredWindow*>(form)->onOpened();
        return *form;
    }

    template <class T>
    T* find() const {
        for (const Entry& entry : m_open) {
            if (entry.type == std::type_index(typeid(T))) {
                return static_cast<T*>(entry.form);
            }
        }
        return nullptr;
    }

    template <class T>
    bool isOpen() const {
        return find<T>() != nullptr;
    }

    // Loads T if needed and shows it as an ordinary, non-modal window in front.
    template <class T>
    T& show() {
        T& form = instance<T>();
        showWindow(form);
        return form;
    }

    template <class T>
    void close() {
        if (T* form = find<T>()) {
            close(*form);
        }
    }

    // Runs the window's close handling, then discards it. A window already being unloaded is
    // left alone, so an close handling may ask for its own window's close without effect.
    void close(RegisteredWindow& form);

    bool isOpen(const RegisteredWindow& form) const;
    bool isClosing(const RegisteredWindow& form) const { return form.m_closing; }
    std::vector<RegisteredWindow*> openInOrder() const;

  private:
    struct Entry {
        std::type_index type;
        RegisteredWindow* form;
    };

    static void showWindow(RegisteredWindow& form);

    Application& m_app;
    std::vector<Entry> m_open;
};

}  // namespace tavmeli
