#pragma once

#include <QByteArray>
#include <QString>

namespace tavmeli {
class MainWindow;
namespace testing {
class TestApp;
}

// Steps that the recovery tests and the program they kill share.
QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// A settings.ini that reads without a message (columns for the shipped sample report).
void writeSampleSettings(testing::TestApp& app);
// The shipped sample report through the three pages of the import, by their Next buttons.
void importSample(testing::TestApp& app, MainWindow& main);
void clickSplashAway(testing::TestApp& app);

}  // namespace tavmeli
