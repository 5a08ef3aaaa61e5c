#include "app/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <mutex>
#include <string>

#include "app/Application.h"
#include "app/FailedWriteReason.h"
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

void readColumnEndsForEditor(Application& app) {
    SettingsModel& settings = app.settings();
    if (settings.columnEndsRead()) {
        return;
    }
    settings.beginColumnEndsReading();
    const SettingsReading reading = readSettingsFile(app, SettingsKeys::ColumnsOnly);
    for (const SettingAssignment& assignment : reading.assignments) {
        settings.scrollColumnEnd(assignment.key == SettingKey::ColumnEnd1 ? 1 : 2,
                                 assignment.value);
    }
    if (!reading.complete) {
        app.message(QString::fromLatin1(kSettingsReadError));
        settings.typeColumnEnd(1, std::to_string(kDefaultColumnEnd1));
        settings.typeColumnEnd(2, std::to_string(kDefaultColumnEnd2));
        return;
    }
    settings.completeColumnEndsReading();
}

void settleColumnEnds(Application& app) {
    if (app.settings().columnEndsChanged() &&
        app.message(QStringLiteral(" The Settings are changed !! SAVE ?"), MessageButtons::YesNo) ==
            MessageAnswer::Yes) {
        writeSettingsFile(app);
    }
    app.settings().endColumnEndsReading();
}

void settleColumnEndsAtShutdown(Application& app) {
    if (app.settings().columnEndsRead()) {
        settleColumnEnds(app);
    }
}

void readSettingsAtStartUp(Application& app) {
    SettingsModel& settings = app.settings();
    const SettingsReading reading = readSettingsFile(app, SettingsKeys::All);
    for (const SettingAssignment& assignment : reading.assignments) {
        switch (assignment.key) {
            case SettingKey::ColumnEnd1:
            case SettingKey::ColumnEnd2:
                // As the column editor takes a value: its own reading first, then the bar's rule.
                readColumnEndsForEditor(app);
                settings.scrollColumnEnd(assignment.key == SettingKey::ColumnEnd1 ? 1 : 2,
                                         assignment.value);
                break;
            case SettingKey::GridLeft:
                settings.calibration.gridLeft = assignment.value;
                break;
            case SettingKey::GridRight:
                settings.calibration.gridRight = assignment.value;
                break;
            case SettingKey::GridTop:
                settings.calibration.gridTop = assignment.value;
                break;
            case SettingKey::GridBottom:
                settings.calibration.gridBottom = assignment.value;
                break;
        }
    }
    if (!reading.complete) {
        app.message(QString::fromLatin1(kSettingsReadError));
        readColumnEndsForEditor(app);
        settings.typeColumnEnd(1, std::to_string(kDefaultColumnEnd1));
        settings.typeColumnEnd(2, std::to_string(kDefaultColumnEnd2));
        return;
    }
    settings.calibrationChanged = false;
}

}  // namespace tavmeli
