/*
 * Checks which folder holds the settings, the program's own or a Tavmeli folder below the user's
 * configuration, and which installed file serves as the default. The fixture builds a tree in a
 * temporary folder and hands SettingsLocation a program folder and a made-up environment, so the
 * real home and variables play no part. Each test puts its folders and files in place first and
 * then builds the location, because the outcome depends on what exists at that moment.
 */
#include "platform/SettingsLocation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tavmeli {
namespace {

// A scratch tree: a build folder, an installed prefix, the user's home and two system folders.
class SettingsLocationTest : public ::testing::Test {
  protected:
    // Only composes the name and creates nothing, so path("gone/bin") stays a folder that does not
    // exist.
    QString path(const QString& relative) const { return m_root.filePath(relative); }

    QString makeFolder(const QString& relative) const {
        QDir().mkpath(path(relative));
        return path(relative);
    }

    void writeFile(const QString& relative) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        // In a helper a failed ASSERT returns from the helper alone; the test is marked as failed
        // but runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    // A prefix as cmake --install lays it out: bin/ and the desktop entry in share/applications.
    QString installedBin(const QString& prefix) const {
        // The desktop entry is what marks a prefix as installed: with it a writable bin sends the
        // settings to the user, while the plain build folder keeps them.
        writeFile(prefix + QStringLiteral("/share/applications/org.tavmeli.Tavmeli.desktop"));
        return makeFolder(prefix + QStringLiteral("/bin"));
    }

    QProcessEnvironment environment(const QString& configHome = {},
                                    const QString& configDirs = {}) const {
        QProcessEnvironment variables;
        variables.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        // A null string leaves the variable unset, an empty one sets it to nothing. The cases for
        // unset and empty XDG_CONFIG_HOME rest on this difference.
        if (!configHome.isNull()) {
            variables.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        }
        if (!configDirs.isNull()) {
            variables.insert(QStringLiteral("XDG_CONFIG_DIRS"), configDirs);
        }
        return variables;
    }

    // Every test gets a fixture of its own, and the tree is removed together with it.
    QTemporaryDir m_root;
};

TEST_F(SettingsLocationTest, aWritableBuildFolderKeepsTheSettingsBesideTheProgram) {
    const QString build = makeFolder(QStringLiteral("build"));
    const SettingsLocation location(build, environment(path(QStringLiteral("config"))));
    EXPECT_TRUE(location.isBesideProgram());
    EXPECT_EQ(location.folder(), build);
    EXPECT_EQ(location.filePath(QStringLiteral("settings.ini")), build + "/settings.ini");
    // Beside the program its own file is the only one: no system default stands in for it.
    writeFile(QStringLiteral("etc/Tavmeli/settings.ini"));
    EXPECT_TRUE(SettingsLocation(build, environment({}, path(QStringLiteral("etc"))))
                    .defaultFilePath(QStringLiteral("settings.ini"))
                    .isEmpty());
}

TEST_F(SettingsLocationTest, theUsersConfigFolderServesWhereTheProgramFolderDoesNot) {
    const QString config = path(QStringLiteral("config"));
    const QString home = path(QStringLiteral("home"));
    // An unset, empty or relative XDG_CONFIG_HOME leads to .config below HOME. The test creates
    // neither config nor home, so the expected values are names of folders that need not exist
    // beforehand.
    const struct {
        const char* name;
        QString programFolder;
        QProcessEnvironment environment;
        QString expected;
    } cases[] = {
        // A folder that does not exist cannot be written, like a read-only one.
        {"unwritable folder", path(QStringLiteral("gone/bin")), environment(config),
         config + "/Tavmeli"},
        {"installed copy, writable prefix", installedBin(QStringLiteral("prefix")),
         environment(config), config + "/Tavmeli"},
        {"XDG_CONFIG_HOME unset", path(QStringLiteral("gone/bin")), environment(),
         home + "/.config/Tavmeli"},
        {"XDG_CONFIG_HOME empty", path(QStringLiteral("gone/bin")), environment(QLatin1String("")),
         home + "/.config/Tavmeli"},
        {"XDG_CONFIG_HOME relative", path(QStringLiteral("gone/bin")),
         environment(QStringLiteral("relative/config")), home + "/.config/Tavmeli"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsLocation location(c.programFolder, c.environment);
        EXPECT_FALSE(location.isBesideProgram());
        EXPECT_EQ(location.folder(), c.expected);
        EXPECT_EQ(location.filePath(QStringLiteral("recent.ini")), c.expected + "/recent.ini");
    }
}

TEST_F(SettingsLocationTest, aSettingsFileBesideTheProgramKeepsThemThereEvenWhenInstalled) {
    const QString bin = installedBin(QStringLiteral("portable"));
    // This file outweighs the desktop entry that installedBin has just written; without it the
    // settings would go to the user's folder.
    writeFile(QStringLiteral("portable/bin/settings.ini"));
    const SettingsLocation location(bin, environment(path(QStringLiteral("config"))));
    EXPECT_TRUE(location.isBesideProgram());
    EXPECT_EQ(location.folder(), bin);
}

TEST_F(SettingsLocationTest, aReadOnlyProgramFolderSendsTheSettingsToTheUser) {
    // Root may write regardless of the permission bits, so the folder below would not count as
    // read-only.
    if (geteuid() == 0) {
        GTEST_SKIP() << "every folder is writable for root";
    }
    const QString bin = makeFolder(QStringLiteral("readonly/bin"));
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner);
    const SettingsLocation location(bin, environment(path(QStringLiteral("config"))));
    // Write permission returns before the location is asked, so the checks below also hold it to
    // the choice made at construction.
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(location.isBesideProgram());
    EXPECT_EQ(location.folder(), path(QStringLiteral("config/Tavmeli")));
}

TEST_F(SettingsLocationTest, theDefaultComesFromTheSystemFoldersThenTheCopysOwnPrefix) {
    const QString bin = installedBin(QStringLiteral("prefix"));
    const QString first = path(QStringLiteral("first"));
    const QString second = path(QStringLiteral("second"));
    // Between the two real folders stand a relative entry and an empty one, and both have to be
    // passed over.
    const QString dirs = first + ":relative/ignored::" + second;
    const QString name = QStringLiteral("settings.ini");
    // Builds a new location on each call, so files written between the calls are taken into
    // account.
    const auto defaultFor = [&](const QString& configDirs) {
        return SettingsLocation(bin, environment(path(QStringLiteral("config")), configDirs))
            .defaultFilePath(name);
    };

    // Files are added from the lowest rank to the highest, so each one must take over from the one
    // before: nothing, the prefix's etc/xdg, the second system folder, then the first.
    EXPECT_TRUE(defaultFor(dirs).isEmpty());
    writeFile(QStringLiteral("prefix/etc/xdg/Tavmeli/settings.ini"));
    EXPECT_EQ(defaultFor(dirs), path(QStringLiteral("prefix/etc/xdg/Tavmeli/settings.ini")));
    writeFile(QStringLiteral("second/Tavmeli/settings.ini"));
    EXPECT_EQ(defaultFor(dirs), second + "/Tavmeli/settings.ini");
    writeFile(QStringLiteral("first/Tavmeli/settings.ini"));
    EXPECT_EQ(defaultFor(dirs), first + "/Tavmeli/settings.ini");
    // A folder named settings.ini is no default.
    makeFolder(QStringLiteral("third/Tavmeli/settings.ini"));
    EXPECT_EQ(defaultFor(path(QStringLiteral("third")) + ":" + second),
              second + "/Tavmeli/settings.ini");
}

}  // namespace
}  // namespace tavmeli
