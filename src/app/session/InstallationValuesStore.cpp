/*
 * Keeps one optional set of installation values in memory in front of its settings file: values()
 * fills it on the first call, and store() replaces it, rewrites the file and signals the change.
 */
#include "app/session/InstallationValuesStore.h"

#include <QDir>

#include "app/Application.h"
#include "app/SettingsStore.h"
#include "platform/FileStore.h"

namespace tavmeli {

InstallationValuesStore::InstallationValuesStore(Application& app) : m_app(app) {}

QString InstallationValuesStore::filePath() const {
    return QDir(settingsFolder(m_app)).filePath(QStringLiteral("reduced-depth.ini"));
}

void InstallationValuesStore::readOnce() const {
    if (m_read) {
        return;
    }
    // Set before the read, so a file that cannot be read is not tried again at each call.
    m_read = true;
    if (const std::optional<std::string> text = readWholeFile(filePath())) {
        m_values = readInstallationValues(*text);
    }
}

std::optional<InstallationValues> InstallationValuesStore::values() const {
    readOnce();
    return m_values;
}

FileWrite InstallationValuesStore::store(const InstallationValues& values) {
    // Keeps a later values() from replacing these values with the file's.
    m_read = true;
    m_values = values;
    FileWrite written = replaceFileContent(filePath(), formatInstallationValues(values));
    emit changed();
    return written;
}

}  // namespace tavmeli
