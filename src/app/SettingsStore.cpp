#include "app/SettingsStore.h"

#include <QDir>

#include "app/Application.h"
#include "app/import/ColumnEndsPage.h"
#include "platform/FileStore.h"
#include "settings/SettingsFormat.h"

namespace tavmeli {

QString settingsFolder(Application& app) {
    return app.services().program.folder;
}

QString settingsFilePath(Application& app) {
    return QDir(settingsFolder(app)).filePath(QStringLiteral("settings.ini"));
}

SettingsReading readSettingsFile(Application& app, SettingsKeys keys) {
    const std::optional<std::string> content = readWholeFile(settingsFilePath(app));
    return content ? readSettings(*content, keys) : SettingsReading{};
}

void writeSettingsFile(Application& app) {
    const std::string text = formatSettings(app.settings().columnEnds, app.settings().calibration);
    if (!replaceFileContent(settingsFilePath(app), text)) {
        app.services().messages.showWithInformativeText(
            QString::fromLatin1(kSettingsWriteError),
            QDir::toNativeSeparators(settingsFilePath(app)));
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
