/*
 * Holds the state the windows share and carries the program from its start to its end. The start
 * runs straight through in start(), or in two halves: startSplashFirst() marks it pending and
 * completeStart() finishes it. Flags keep that second half and the end callback from running
 * twice.
 */
#include "app/Application.h"

#include <QDir>
#include <utility>

#include "app/RecentFiles.h"
#include "app/SettingsStore.h"

namespace tavmeli {

Application::Application(Services services, std::function<void()> showFirstWindow,
                         std::function<void()> onProgramEnd)
    : m_services(std::move(services)),
      m_showFirstWindow(std::move(showFirstWindow)),
      m_onProgramEnd(std::move(onProgramEnd)),
      m_windows(*this) {}

// Defined here because the header only forward-declares RecentFiles, and unique_ptr needs the
// complete type to delete it.
Application::~Application() = default;

RecentFiles& Application::recentFiles() {
    if (!m_recentFiles) {
        m_recentFiles = std::make_unique<RecentFiles>(
            QDir(settingsFolder(*this)).filePath(QStringLiteral("tavmeli.conf")));
    }
    return *m_recentFiles;
}

void Application::setFileToOpen(const QString& path) {
    m_fileToOpen = path;
}

QString Application::fileToOpen() const {
    return m_fileToOpen;
}

void Application::start() {
    m_showFirstWindow();
    readSettingsAtStartUp(*this);
}

void Application::startSplashFirst(std::function<void()> alsoThen) {
    m_startPending = true;
    m_restOfStart = std::move(alsoThen);
    m_showFirstWindow();
}

void Application::completeStart() {
    if (!m_startPending) {
        return;
    }
    // Cleared before the callback runs, so a nested call returns at once.
    m_startPending = false;
    if (const auto restOfStart = std::exchange(m_restOfStart, {})) {
        restOfStart();
    }
    readSettingsAtStartUp(*this);
}

void Application::shutDown() {
    m_recovery->programEnds();
    if (m_settings.calibrationChanged) {
        writeSettingsFile(*this);
    }
    const std::vector<RegisteredWindow*> open = m_windows.openInOrder();
    // Stops before index 0, the first window, which is already closing: of three windows, 2 then 1
    // are closed. The list is a copy, so isOpen() is asked again before each close.
    for (auto k = open.size(); k-- > 1;) {
        if (m_windows.isOpen(*open[k])) {
            m_windows.close(*open[k]);
        }
    }
    settleColumnEndsAtShutdown(*this);
}

void Application::endProgram() {
    if (m_ended) {
        return;
    }
    m_ended = true;
    if (m_onProgramEnd) {
        m_onProgramEnd();
    }
}

void Application::replaceDepthSlices(std::shared_ptr<const DepthSliceList> slices) {
    // Null becomes an empty list, since depthSlices() dereferences the pointer unchecked.
    m_depthSlices = slices ? std::move(slices) : std::make_shared<DepthSliceList>();
}

}  // namespace tavmeli
