#pragma once

#include <QtGlobal>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/RegisteredWindow.h"

namespace tavmeli {

class Application;

// The program's open windows in the order they were opened. A window type has at most one open
// instance, created on first use (asking for a window that is not open opens it, hidden until
// shown): by the maker given for its type, else with the application alone. The program ends when
// the last open window closes.
class WindowRegistry {
  public:
    explicit WindowRegistry(Application& app) : m_app(app) {}
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // How a window of type T is made from now on: with what it needs beyond the application, and
    // its signals connected, before it opens.
    template <class T>
    void setMaker(std::function<T*()> make) {
        m_makers.insert_or_assign(
            std::type_index(typeid(T)),
            [make = std::move(make)]() -> RegisteredWindow* { return make(); });
    }

    // The open instance of T, opening it (and running its onOpened()) first if needed.
    template <class T>
    T& instance() {
        if (T* open = find<T>()) {
            return *open;
        }
        T* window = make<T>();
        m_open.push_back({std::type_index(typeid(T)), window});
        static_cast<RegisteredWindow*>(window)->onOpened();
        return *window;
    }

    template <class T>
    T* find() const {
        for (const Entry& entry : m_open) {
            if (entry.type == std::type_index(typeid(T))) {
                return static_cast<T*>(entry.window);
            }
        }
        return nullptr;
    }

    template <class T>
    bool isOpen() const {
        return find<T>() != nullptr;
    }

    // Opens T if needed and shows it as an ordinary, non-modal window in front.
    template <class T>
    T& show() {
        T& window = instance<T>();
        showWindow(window);
        return window;
    }

    template <class T>
    void close() {
        if (T* window = find<T>()) {
            close(*window);
        }
    }

    // Runs the window's onClosing(), then discards it. A window already closing is
    // left alone, so an close handling may ask for its own window's close without effect.
    void close(RegisteredWindow& window);

    bool isOpen(const RegisteredWindow& window) const;
    bool isClosing(const RegisteredWindow& window) const { return window.m_closing; }
    std::vector<RegisteredWindow*> openInOrder() const;

    // Discards every open window without its onClosing(), newest first, as the registry's end
    // does; for an owner whose state the windows use and that goes before the registry.
    void discardAll();

  private:
    struct Entry {
        std::type_index type;
        RegisteredWindow* window;
    };

    template <class T>
    T* make() {
        if (const auto maker = m_makers.find(std::type_index(typeid(T))); maker != m_makers.end()) {
            return static_cast<T*>(maker->second());
        }
        if constexpr (std::is_constructible_v<T, Application&>) {
            return new T(m_app);
        } else {
            qFatal("no maker for the window type %s", typeid(T).name());
        }
    }

    static void showWindow(RegisteredWindow& window);

    Application& m_app;
    std::unordered_map<std::type_index, std::function<RegisteredWindow*()>> m_makers;
    std::vector<Entry> m_open;
};

}  // namespace tavmeli
