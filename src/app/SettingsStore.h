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

// settings.ini in the settings folder: read at start-up, written at shutdown after an applied
// calibration and when the column settings are saved.

// The folder of the program's settings files: the program folder when it holds a settings.ini, or
// is writable and not an installed copy's, else the user's config folder
// (platform/SettingsLocation.h). Made when it does not exist yet.
QString settingsFolder(Application& app);

// settings.ini in the settings folder.
QString settingsFilePath(Application& app);

// Reads settings.ini by the reading rule; a missing or unreadable file is an incomplete reading.
// In the user's config folder a file that does not exist yet (an installed copy's first start) is
// read from the system's default instead.
SettingsReading readSettingsFile(Application& app, SettingsKeys keys);

// Writes settings.ini with the six current values, making the settings folder when it does not
// exist yet; reports a failure and changes nothing in memory.
void writeSettingsFile(Application& app);

// Start-up's reading of settings.ini into the column ends and the calibration offsets.
void readSettingsAtStartUp(Application& app);

// Hands column end 1 or 2 to the column editor, opening it (hidden) when it is not open: a text
// goes through its number box and the box's checks, a value read from the file through its scroll
// bar.
void handColumnEndTextToEditor(Application& app, int column, const std::string& text);
void handColumnEndToEditor(Application& app, int column, std::int16_t value);

}  // namespace tavmeli
