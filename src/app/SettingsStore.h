#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "settings/SettingsFormat.h"

namespace tavmeli {

class Application;

inline constexpr const char* kSettingsReadError =
    "There is an error in the ...\\settings.ini file ";
inline constexpr const char* kSettingsWriteError = "There is an error saving the file !";

// The program's start: shows the splash, then reads settings.ini; the windows take over from there.
void Main(Application& context);

// Writes settings.ini with the six current values; reports a failure and changes nothing in memory.
// Reads settings.ini by the reading rule; a missing or unreadable file is an incomplete reading.
SettingsReading ReadSettingsFile(Application& context, SettingsKeys keys);

void WriteSettings(Application& context);

// Start-up's reading of settings.ini into the column ends and the calibration offsets.
void ReadSettingsAtStartUp(Application& context);

// Hands a column value (1 or 2) to the column editor, loading it: as its number box's text, or,
// for a value read from the file, as its scroll bar's value.
void HandColumnValueToEditor(Application& context, int column, const std::string& text);
void HandColumnEndToEditor(Application& context, int column, std::int16_t value);

QString SettingsFilePath(Application& context);

}  // namespace tavmeli
