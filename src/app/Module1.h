#pragma once

#include <QString>
#include <string>

namespace tavmeli {

class AppContext;

inline constexpr const char* kSettingsReadError =
    "There is an error in the ...\\settings.ini file ";
inline constexpr const char* kSettingsWriteError = "There is an error saving the file !";

// The program's start: shows the splash, then reads settings.ini; the windows take over from there.
void Main(AppContext& context);

// Writes settings.ini with the six current values; reports a failure and changes nothing in memory.
void WriteSettings(AppContext& context);

// Start-up's reading of settings.ini into the column ends and the calibration offsets.
void ReadSettingsAtStartUp(AppContext& context);

// Hands one stored column value (1 or 2) to the column editor as its number box's text.
void HandColumnValueToEditor(AppContext& context, int column, const std::string& text);

QString SettingsFilePath(AppContext& context);

}  // namespace tavmeli
