#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "settings/SettingsFormat.h"

namespace tavmeli {

class AppContext;

inline constexpr const char* kSettingsReadError =
    "There is an error in the ...\\settings.ini file ";
inline constexpr const char* kSettingsWriteError = "There is an error saving the file !";

// The program's start: shows the splash, then reads settings.ini; the windows take over from there.
void Main(AppContext& context);

// Writes settings.ini with the six current values; reports a failure and changes nothing in memory.
// Reads settings.ini by the reading rule; a missing or unreadable file is an incomplete reading.
SettingsReading ReadSettingsFile(AppContext& context, SettingsKeys keys);

void WriteSettings(AppContext& context);

// Start-up's reading of settings.ini into the column ends and the calibration offsets.
void ReadSettingsAtStartUp(AppContext& context);

// Hands a column value (1 or 2) to the column editor, loading it: as its number box's text, or,
// for a value read from the file, as its scroll bar's value.
void HandColumnValueToEditor(AppContext& context, int column, const std::string& text);
void HandColumnEndToEditor(AppContext& context, int column, std::int16_t value);

QString SettingsFilePath(AppContext& context);

}  // namespace tavmeli
