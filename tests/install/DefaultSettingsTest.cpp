#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "settings/SettingsFormat.h"

namespace tavmeli {
namespace {

// The installed default settings.ini holds exactly what the program writes for its default column
// ends and no calibration, so a user's first file and the default differ only by what was applied.
TEST(DefaultSettings, areWhatTheProgramWritesForItsDefaults) {
    std::ifstream file(TAVMELI_DATA_DIR "/settings.ini", std::ios::binary);
    ASSERT_TRUE(file) << TAVMELI_DATA_DIR "/settings.ini";
    std::ostringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(), formatSettings({kDefaultColumnEnd1, kDefaultColumnEnd2}, {}));
    const SettingsReading reading = readSettings(content.str());
    EXPECT_TRUE(reading.complete);
    EXPECT_EQ(reading.assignments.size(), 6u);
}

}  // namespace
}  // namespace tavmeli
