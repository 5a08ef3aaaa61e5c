/*
 * Moves the column ends and calibration offsets between settings.ini and the shared program state.
 * Reading and writing take the path from the same function, so they always meet in one file.
 * Offsets are stored as read, while column ends pass through a check that can refuse them.
 */
#include "app/Module1.h"

#include "app/SettingsFile.h"
#include "app/frmSplash.h"
#include "common/AppContext.h"
#include "common/NumberText.h"
#include "platform/FileAccess.h"

namespace tavmeli {

QString SettingsFilePath(AppContext& context) {
    return context.platform().program.pathInFolder(QStringLiteral("settings.ini"));
}

void Main(AppContext& context) {
    context.forms().show<frmSplash>();
    ReadSettingsAtStartUp(context);
}

void WriteSettings(AppContext& context) {
    const ProgramState& state = context.state();
    const std::string text = formatSettings(state.columnEnds, state.calibration);
    // The text is complete before the file is touched, and a failure only shows a message, so the
    // caller is not told.
    if (!replaceFileContent(SettingsFilePath(context), text)) {
        context.message(QString::fromLatin1(kSettingsWriteError));
    }
}

void HandColumnValueToEditor(AppContext& context, int column, const std::string& text) {
    // The column editor's number box takes the text as a leading number, rounded halves to even.
    const std::optional<std::int16_t> value = toInt16Rounded(leadingNumber(text));
    // Text that gives no 16-bit number, or one outside 0 to kMaxColumnEnd, leaves the current
    // column end as it was: "-3" is dropped without a message.
    if (!value || *value < 0 || *value > kMaxColumnEnd) {
        return;
    }
    ColumnEnds& ends = context.state().columnEnds;
    (column == 1 ? ends.columnEnd1 : ends.columnEnd2) = *value;
}

void ReadSettingsAtStartUp(AppContext& context) {
    ProgramState& state = context.state();
    const std::optional<std::string> content = readWholeFile(SettingsFilePath(context));
    // A file that cannot be read gives an empty reading instead of an early return, so the
    // completeness test below still runs.
    const SettingsReading reading = content ? readSettings(*content) : SettingsReading{};
    for (const SettingAssignment& assignment : reading.assignments) {
        switch (assignment.key) {
            case SettingKey::TextCol1:
                HandColumnValueToEditor(context, 1, std::to_string(assignment.value));
                break;
            case SettingKey::TextCol2:
                HandColumnValueToEditor(context, 2, std::to_string(assignment.value));
                break;
            case SettingKey::GridLeft:
                state.calibration.gridLeft = assignment.value;
                break;
            case SettingKey::GridRight:
                state.calibration.gridRight = assignment.value;
                break;
            case SettingKey::GridTop:
                state.calibration.gridTop = assignment.value;
                break;
            case SettingKey::GridBottom:
                state.calibration.gridBottom = assignment.value;
                break;
        }
    }
    // The assignments found have been applied by now. Both column ends go back to their defaults,
    // but offsets already read stay, and the return leaves calibrationChanged untouched.
    if (!reading.complete) {
        context.message(QString::fromLatin1(kSettingsReadError));
        HandColumnValueToEditor(context, 1, std::to_string(kDefaultColumnEnd1));
        HandColumnValueToEditor(context, 2, std::to_string(kDefaultColumnEnd2));
        return;
    }
    // Cleared only after a complete reading, when the offsets in memory are those of the file.
    state.calibrationChanged = false;
}

}  // namespace tavmeli
