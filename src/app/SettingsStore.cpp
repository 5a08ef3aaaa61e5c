#include "app/SettingsStore.h"

#include "app/Application.h"
#include "app/import/ColumnEndsPage.h"
#include "platform/FileStore.h"
#include "settings/SettingsFormat.h"

namespace tavmeli {

QString settingsFilePath(Application& context) {
    return context.services().program.pathInFolder(QStringLiteral("settings.ini"));
}

SettingsReading readSettingsFile(Application& context, SettingsKeys keys) {
    const std::optional<std::string> content = readWholeFile(settingsFilePath(context));
    return content ? readSettings(*content, keys) : SettingsReading{};
}

void writeSettingsFile(Application& context) {
    const std::string text =
        formatSettings(context.settings().columnEnds, context.settings().calibration);
    if (!replaceFileContent(settingsFilePath(context), text)) {
        context.message(QString::fromLatin1(kSettingsWriteError));
    }
}

void handColumnEndTextToEditor(Application& context, int column, const std::string& text) {
    // Asking for the column editor opens it (hidden); its number box checks and applies the text.
    context.windows().instance<ColumnEndsPage>().setColumnEndText(column,
                                                                  QString::fromStdString(text));
}

void handColumnEndToEditor(Application& context, int column, std::int16_t value) {
    // Through the editor's scroll bar: a value it already shows changes nothing.
    context.windows().instance<ColumnEndsPage>().setColumnEnd(column, value);
}

void readSettingsAtStartUp(Application& context) {
    const SettingsReading reading = readSettingsFile(context, SettingsKeys::All);
    for (const SettingAssignment& assignment : reading.assignments) {
        switch (assignment.key) {
            case SettingKey::ColumnEnd1:
                handColumnEndToEditor(context, 1, assignment.value);
                break;
            case SettingKey::ColumnEnd2:
                handColumnEndToEditor(context, 2, assignment.value);
                break;
            case SettingKey::GridLeft:
                context.settings().calibration.gridLeft = assignment.value;
                break;
            case SettingKey::GridRight:
                context.settings().calibration.gridRight = assignment.value;
                break;
            case SettingKey::GridTop:
                context.settings().calibration.gridTop = assignment.value;
                break;
            case SettingKey::GridBottom:
                context.settings().calibration.gridBottom = assignment.value;
                break;
        }
    }
    if (!reading.complete) {
        context.message(QString::fromLatin1(kSettingsReadError));
        handColumnEndTextToEditor(context, 1, std::to_string(kDefaultColumnEnd1));
        handColumnEndTextToEditor(context, 2, std::to_string(kDefaultColumnEnd2));
        return;
    }
    context.settings().calibrationChanged = false;
}

}  // namespace tavmeli
