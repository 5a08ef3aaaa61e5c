#include "app/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <mutex>

#include "app/Application.h"
#include "app/FailedWriteReason.h"
#include "app/import/ColumnEndsPage.h"
#include "platform/FileStore.h"
#include "platform/SettingsLocation.h"
#include "settings/SettingsFormat.h"

namespace tavmeli {
namespace {

constexpr const char* kSettingsFileName = "settings.ini";

// Decided once per program folder and kept for the run, so that a folder that vanishes or turns
// read-only while the program runs makes its writes fail (and say so) instead of moving them.
SettingsLocation settingsLocation(Application& app) {
    static std::mutex guard;
    static std::map<QString, SettingsLocation> decided;
    const QString& programFolder = app.services().program.folder;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = decided.find(programFolder);
    if (found == decided.end()) {
        found = decided.emplace(programFolder, SettingsLocation::ofProgram(programFolder)).first;
    }
    return found->second;
}

// The user's config folder may not exist yet; the program folder is never made again.
void makeUsersFolder(const SettingsLocation& location) {
    if (!location.isBesideProgram()) {
        QDir().mkpath(location.folder());
    }
}

// The user's file, or where the user has none yet, the system's default.
QString settingsFileToRead(Application& app) {
    const SettingsLocation location = settingsLocation(app);
    const QString fileName = QString::fromLatin1(kSettingsFileName);
    QString own = location.filePath(fileName);
    if (location.isBesideProgram() || QFileInfo::exists(own)) {
        return own;
    }
    const QString fallback = location.defaultFilePath(fileName);
    return fallback.isEmpty() ? own : fallback;
}

}  // namespace

QString settingsFolder(Application& app) {
    const SettingsLocation location = settingsLocation(app);
    // The features that keep files of their own there write them straight in.
    makeUsersFolder(location);
    return location.folder();
}

QString settingsFilePath(Application& app) {
    return settingsLocation(app).filePath(QString::fromLatin1(kSettingsFileName));
}

SettingsReading readSettingsFile(Application& app, SettingsKeys keys) {
    const std::optional<std::string> content = readWholeFile(settingsFileToRead(app));
    return content ? readSettings(*content, keys) : SettingsReading{};
}

void writeSettingsFile(Application& app) {
    const std::string text = formatSettings(app.settings().columnEnds, app.settings().calibration);
    const SettingsLocation location = settingsLocation(app);
    const QString path = location.filePath(QString::fromLatin1(kSettingsFileName));
    // A folder that cannot be made fails the write below, which reports it.
    makeUsersFolder(location);
    if (const FileWrite written = replaceFileContent(path, text); !written) {
        app.services().messages.showWithInformativeText(
            QString::fromLatin1(kSettingsWriteError),
            failedWriteDetail(QDir::toNativeSeparators(path), written.problem));
    }
}

void handColumnEndTextToEditor(Application& app, int column, const std::string& text) {
    // Asking for the column editor opens it (hidden); its number box checks and applies the text.
    app.windows().instance<ColumnEndsPage>().setColumnEndText(column, QString::fromStdString(text));
}

void handColumnEndToEditor(Application& app, int column, std::int16_t value) {
    // Through the editor's scroll bar: a value it already shows changes nothing.
    app.windows().instance<ColumnEndsPage>().setColumnEnd(column, value);
}

void readSettingsAtStartUp(Application& app) {
    const SettingsReading reading = readSettingsFile(app, SettingsKeys::All);
    for (const SettingAssignment& assignment : reading.assignments) {
        switch (assignment.key) {
            case SettingKey::ColumnEnd1:
                handColumnEndToEditor(app, 1, assignment.value);
                break;
            case SettingKey::ColumnEnd2:
                handColumnEndToEditor(app, 2, assignment.value);
                break;
            case SettingKey::GridLeft:
                app.settings().calibration.gridLeft = assignment.value;
                break;
            case SettingKey::GridRight:
                app.settings().calibration.gridRight = assignment.value;
                break;
            case SettingKey::GridTop:
                app.settings().calibration.gridTop = assignment.value;
                break;
            case SettingKey::GridBottom:
                app.settings().calibration.gridBottom = assignment.value;
                break;
        }
    }
    if (!reading.complete) {
        app.message(QString::fromLatin1(kSettingsReadError));
        handColumnEndTextToEditor(app, 1, std::to_string(kDefaultColumnEnd1));
        handColumnEndTextToEditor(app, 2, std::to_string(kDefaultColumnEnd2));
        return;
    }
    app.settings().calibrationChanged = false;
}

}  // namespace tavmeli
