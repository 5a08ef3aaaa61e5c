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

// Hands column end 1 or 2 to the column editor, loading it (hidden) when it is not loaded: a text
// goes through its number box and the box's checks, a value read from the file through its scroll
// bar.
void handColumnEndTextToEditor(Application& context, int column, const std::string& text);
void handColumnEndToEditor(Application& context, int column, std::int16_t value);

QString SettingsFilePath(Application& context);

}  // namespace tavmeli
