/*
 * Tests where the program looks for its settings and where it writes them: beside a copy run from
 * its build folder, or in the user's config folder for an installed copy, which starts from a
 * system-wide default. InstalledCopy lays out a temporary tree, points the XDG variables at it and
 * builds a program over the fakes of a TestApp. A test then starts that program, changes its
 * settings, ends it with shutDown() and reads the files and messages left behind. The
 * InstalledCopy must exist before the program is built and outlive it, since its destructor
 * restores the environment.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/Application.h"
#include "app/Composition.h"
#include "app/SettingsStore.h"
#include "app/splash/SplashScreen.h"
#include "settings/SettingsFormat.h"
#include "support/FakeServices.h"

namespace tavmeli {
namespace {

// Column ends 15 and 29 differ from the 40 and 60 the program falls back on, so a test can tell
// whether this file was read.
const QByteArray kSystemDefault =
    "\"[ TextCol_1 ]\"\r\n15\r\n\"[ TextCol_2 ]\"\r\n29\r\n"
    "\"[ PLOTGRIDleft ]\"\r\n0\r\n\"[ PLOTGRIDright ]\"\r\n0\r\n"
    "\"[ PLOTGRIDtop ]\"\r\n0\r\n\"[ PLOTGRIDbottom ]\"\r\n0\r\n";

// Compared exactly, trailing space included. The text names no real folder, so it is the same
// wherever the file was sought.
constexpr const char* kReadError = "There is an error in the ...\\settings.ini file ";

// Makes the missing parent folders and replaces a file already there. QVERIFY only returns from
// this helper, so the calling test goes on after a failure here.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened gives an empty result, the same as an empty file.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An installed copy: <prefix>/bin with the desktop entry in <prefix>/share/applications, a user
// whose config folder is still empty, and a system config folder that may hold the default.
class InstalledCopy {
  public:
    // The old values are taken in the initializers, before the body replaces them. The environment
    // belongs to the whole process, so it has to be put back for the next test.
    InstalledCopy()
        : m_previousConfigHome(qgetenv("XDG_CONFIG_HOME")),
          m_previousConfigDirs(qgetenv("XDG_CONFIG_DIRS")) {
        writeFile(path("prefix/share/applications/org.tavmeli.Tavmeli.desktop"), "[Desktop Entry]");
        QDir().mkpath(path("prefix/bin"));
        qputenv("XDG_CONFIG_HOME", path("home/.config").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", path("system").toLocal8Bit());
    }
    ~InstalledCopy() {
        qputenv("XDG_CONFIG_HOME", m_previousConfigHome);
        qputenv("XDG_CONFIG_DIRS", m_previousConfigDirs);
    }
    // A second object would put the environment back while the first was still relying on it.
    InstalledCopy(const InstalledCopy&) = delete;
    InstalledCopy& operator=(const InstalledCopy&) = delete;

    QString path(const char* relative) const { return m_root.filePath(QLatin1String(relative)); }
    QString userFile() const { return path("home/.config/Tavmeli/settings.ini"); }
    // May be called again between two runs to change the default under an existing user file.
    void setSystemDefault(const QByteArray& content) const {
        writeFile(path("system/Tavmeli/settings.ini"), content);
    }

    // One run of the program over the stand-ins, from the prefix's bin folder.
    std::unique_ptr<Composition> run(testing::TestApp& fakes) const {
        // The program works on the caller's fakes, where the test later reads the messages, so
        // they are declared before the program and destroyed after it.
        ProgramInfo program;
        program.folder = path("prefix/bin");
        return std::make_unique<Composition>(
            Services{fakes.messages, fakes.pointer, fakes.locale, fakes.fileDialogs, program,
                     fakes.systemInfo, fakes.serialPorts},
            [] {});
    }

  private:
    QTemporaryDir m_root;
    QByteArray m_previousConfigHome;
    QByteArray m_previousConfigDirs;
};

// Closing the splash screen, the window left open after start(), ends the program, and that is
// when a changed calibration is written. Deferred deletions are then carried out before the test
// looks at the result.
void shutDown(Application& app) {
    app.windows().close<SplashScreen>();
    testing::flushDeletes();
}

}  // namespace

class SettingsFolderTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // No InstalledCopy here: the plain TestApp has its own folder, and both the settings folder
    // and the file path must lead to it.
    void aCopyRunFromItsBuildFolderKeepsItsSettingsBesideIt() {
        testing::TestApp app;
        QCOMPARE(settingsFolder(app.application()), app.folder());
        QCOMPARE(settingsFilePath(app.application()), app.pathInFolder("settings.ini"));
    }

    void theFirstStartReadsTheSystemDefaultQuietly() {
        InstalledCopy copy;
        copy.setSystemDefault(kSystemDefault);
        testing::TestApp fakes;
        const auto program = copy.run(fakes);
        Application& app = program->application();
        app.start();
        QVERIFY(fakes.messages.shown.empty());
        QCOMPARE(app.settings().columnEnds, (ColumnEnds{15, 29}));
        // Reading the default must not count as a change, or the shutdown below would write a user
        // file.
        QVERIFY(!app.settings().calibrationChanged);
        // Nothing applied, nothing written: the user's folder is made by the first write only.
        shutDown(app);
        QVERIFY(app.programEnded());
        QVERIFY(!QFileInfo::exists(copy.path("home/.config/Tavmeli")));
        QVERIFY(!QFileInfo::exists(copy.path("prefix/bin/settings.ini")));
    }

    void theUsersFolderIsMadeForTheFilesOfOtherFeatures() {
        InstalledCopy copy;
        testing::TestApp fakes;
        const auto program = copy.run(fakes);
        Application& app = program->application();
        // The program is not even started: asking for the folder is what creates it, so this call
        // has to come before the isDir() check.
        QCOMPARE(settingsFolder(app), copy.path("home/.config/Tavmeli"));
        QVERIFY(QFileInfo(copy.path("home/.config/Tavmeli")).isDir());
        QCOMPARE(settingsFilePath(app), copy.userFile());
    }

    // Two runs over one tree. The inner block destroys the first program and its fakes, so the
    // second can know the calibration only from the file.
    void anAppliedCalibrationGoesToTheUsersFileAndComesBack() {
        InstalledCopy copy;
        copy.setSystemDefault(kSystemDefault);
        {
            testing::TestApp fakes;
            const auto program = copy.run(fakes);
            Application& app = program->application();
            app.start();
            app.settings().calibration = {30, -15, 45, 0};
            // Set together with the offsets, as it marks them as needing to be written at
            // shutdown.
            app.settings().calibrationChanged = true;
            shutDown(app);
            QVERIFY(fakes.messages.shown.empty());
        }
        // The user's file holds the new offsets and also the column ends 15 and 29 that came from
        // the system default, so it is complete by itself.
        QCOMPARE(readFile(copy.userFile()),
                 QByteArray::fromStdString(formatSettings({15, 29}, {30, -15, 45, 0})));
        QVERIFY(!QFileInfo::exists(copy.path("prefix/bin/settings.ini")));

        // The user's file now counts, whatever the system's default says.
        copy.setSystemDefault(QByteArray("not a settings file"));
        testing::TestApp fakes;
        const auto program = copy.run(fakes);
        Application& app = program->application();
        app.start();
        QVERIFY(fakes.messages.shown.empty());
        QCOMPARE(app.settings().calibration, (CalibrationOffsets{30, -15, 45, 0}));
        QCOMPARE(app.settings().columnEnds, (ColumnEnds{15, 29}));
    }

    // Whatever is wrong, the first message is the same and the column ends become 40 and 60. In
    // the third case the good default with 15 and 29 is not used in place of the broken user file.
    void aMissingOrBrokenFileIsReportedAsBesideTheProgram() {
        const struct {
            const char* name;
            QByteArray systemDefault;  // empty: none
            QByteArray userFile;       // empty: none
        } cases[] = {
            {"no default anywhere", {}, {}},
            {"a broken default", "\"[ TextCol_1 ]\"\r\n81\r\n", {}},
            {"a broken user file over a good default", kSystemDefault, "\"[ TextCol_1 ]\"\r\n"},
        };
        for (const auto& c : cases) {
            // A new tree for each case, so that no file from the case before is found.
            InstalledCopy copy;
            if (!c.systemDefault.isEmpty()) {
                copy.setSystemDefault(c.systemDefault);
            }
            if (!c.userFile.isEmpty()) {
                writeFile(copy.userFile(), c.userFile);
            }
            testing::TestApp fakes;
            const auto program = copy.run(fakes);
            Application& app = program->application();
            app.start();
            QVERIFY2(!fakes.messages.shown.empty(), c.name);
            QCOMPARE(fakes.messages.texts().first(), QString::fromLatin1(kReadError));
            QCOMPARE(app.settings().columnEnds, (ColumnEnds{40, 60}));
        }
    }

    // A plain file named .config blocks the making of the folder below it. Start stays quiet
    // because the default is readable; the single message comes from the write at shutdown, and
    // the program still ends.
    void aUserFolderThatCannotBeMadeIsReportedAtShutdown() {
        InstalledCopy copy;
        copy.setSystemDefault(kSystemDefault);
        // A file where the config folder should be.
        writeFile(copy.path("home/.config"), "in the way");
        testing::TestApp fakes;
        const auto program = copy.run(fakes);
        Application& app = program->application();
        app.start();
        app.settings().calibration.gridTop = 9;
        app.settings().calibrationChanged = true;
        shutDown(app);
        QCOMPARE(fakes.messages.texts(), QStringList{"There is an error saving the file !"});
        QVERIFY(app.programEnded());
        QCOMPARE(readFile(copy.path("home/.config")), QByteArray("in the way"));
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::SettingsFolderTest)
#include "SettingsFolderTest.moc"
