#pragma once

#include <QString>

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

// The column editor's reading of settings.ini, once while it is current (the editor's reading
// counts as begun with start-up's first column end): the column ends read, or with a failed
// reading, its message and the default column ends typed in.
void readColumnEndsForEditor(Application& app);

// The column editor closes: with a column end changed since its reading, asks whether to save
// the settings, and writes settings.ini on Yes. Its reading is over then.
void settleColumnEnds(Application& app);
// The same at the program's end, while the column editor's reading is current.
void settleColumnEndsAtShutdown(Application& app);

}  // namespace tavmeli
