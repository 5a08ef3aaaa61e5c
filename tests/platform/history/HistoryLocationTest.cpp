/*
 * Checks how a text becomes the location of a history store. historyLocationFromText reads one
 * text and gives either a location or a problem, and historyLocationFor decides which text counts:
 * the command line value, history.ini or the default in the settings folder. The first two tests
 * are tables of accepted and refused texts. The last one rewrites a single ini file step by step,
 * so its expectations depend on the write before them and cannot be reordered freely.
 */
#include "platform/history/HistoryLocation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/SettingsLocation.h"

namespace tavmeli {
namespace {

TEST(HistoryLocationTest, readsServerAddressesAndFilePaths) {
    using Kind = HistoryLocation::Kind;
    struct Case {
        const char* text;
        Kind kind;
        const char* hostOrPath;  // the host of a server, the path of a file
        // The 0 in the SQLite rows is only a filler: the loop leaves those rows before it compares
        // ports.
        int port;
        const char* user;
        const char* database;
    };
    const QString home = QDir::homePath();
    // A missing port is read as 5432 and a missing host as localhost. The scheme may be in any
    // case, blanks round the text are dropped, %40 becomes @ and [::1] loses its brackets. A ".."
    // in a path is resolved.
    const std::vector<Case> cases{
        {"postgresql://reader@db.example.org:6543/levels", Kind::PostgreSQL, "db.example.org", 6543,
         "reader", "levels"},
        {"postgres://reader@db.example.org/levels", Kind::PostgreSQL, "db.example.org", 5432,
         "reader", "levels"},
        {"postgresql:///levels", Kind::PostgreSQL, "localhost", 5432, "", "levels"},
        {"  PostgreSQL://op%40site@[::1]:5433/lake%20ohrid  ", Kind::PostgreSQL, "::1", 5433,
         "op@site", "lake ohrid"},
        {"/var/lib/tavmeli/history.sqlite", Kind::SQLite, "/var/lib/tavmeli/history.sqlite", 0, "",
         ""},
        {"/var/lib/tavmeli/../h.sqlite", Kind::SQLite, "/var/lib/h.sqlite", 0, "", ""},
        {"~/levels/history.sqlite", Kind::SQLite, "~/levels/history.sqlite", 0, "", ""},
    };
    for (const Case& c : cases) {
        const HistoryLocationReading reading = historyLocationFromText(QString::fromUtf8(c.text));
        ASSERT_TRUE(reading.location) << c.text << ": " << reading.problem.toStdString();
        const HistoryLocation& location = *reading.location;
        EXPECT_EQ(location.kind, c.kind) << c.text;
        if (c.kind == Kind::SQLite) {
            QString expected = QString::fromUtf8(c.hostOrPath);
            // With a home of /home/op the last row expects /home/op/levels/history.sqlite. This
            // replaces every tilde, so a row with one elsewhere in its path would need another
            // way.
            expected.replace(QStringLiteral("~"), home);
            EXPECT_EQ(location.sqlitePath, expected) << c.text;
            EXPECT_EQ(location.displayName(), expected);
            continue;
        }
        EXPECT_EQ(location.host.toStdString(), c.hostOrPath) << c.text;
        EXPECT_EQ(location.port, c.port) << c.text;
        EXPECT_EQ(location.user.toStdString(), c.user) << c.text;
        EXPECT_EQ(location.database.toStdString(), c.database) << c.text;
        // The name in messages reads back as the same store.
        const auto again = historyLocationFromText(location.displayName());
        ASSERT_TRUE(again.location) << location.displayName().toStdString();
        // The row with op@site and "lake ohrid" matters most here: the display name has to write
        // the @ and the blank so that the parser takes them back.
        EXPECT_EQ(again.location->user, location.user);
        EXPECT_EQ(again.location->database, location.database);
    }
}

TEST(HistoryLocationTest, refusesPasswordsAndTextsThatNameNoStore) {
    struct Case {
        const char* text;
        const char* problemHas;
    };
    // An empty password, as in "reader:@", is refused like a filled one. A path of two parts is
    // refused too, not cut down to its first part.
    const std::vector<Case> cases{
        {"postgresql://reader:secret@db/levels", "~/.pgpass or PGPASSWORD"},
        {"postgresql://reader:@db/levels", "~/.pgpass or PGPASSWORD"},
        {"postgresql://reader@db", "names no database"},
        {"postgresql://reader@db/", "names no database"},
        {"postgresql://reader@db/a/b", "names no database"},
        {"postgresql://reader@db/levels?sslmode=disable", "options"},
        {"postgresql://reader@db:port/levels", "no valid database address"},
        {"mysql://reader@db/levels", "no database Tavmeli knows"},
        {"", "No history database is named"},
        {"   ", "No history database is named"},
    };
    for (const Case& c : cases) {
        const HistoryLocationReading reading = historyLocationFromText(QString::fromUtf8(c.text));
        EXPECT_FALSE(reading.location) << c.text;
        EXPECT_NE(reading.problem.indexOf(QString::fromUtf8(c.problemHas)), -1)
            << c.text << ": " << reading.problem.toStdString();
        // The message must not repeat the password it refuses.
        EXPECT_EQ(reading.problem.indexOf(QStringLiteral("secret")), -1);
    }
}

TEST(HistoryLocationTest, theCommandLineComesFirstThenHistoryIniThenTheSettingsFolder) {
    const QTemporaryDir folder;
    // The empty environment keeps variables of the machine that runs the tests out of the choice.
    const SettingsLocation settings(folder.path(), QProcessEnvironment());
    ASSERT_TRUE(settings.isBesideProgram());
    const QString ini = settings.filePath(QStringLiteral("history.ini"));
    // Truncating makes each text replace the one before. The file is closed when the lambda
    // returns, so the text is on disk before the next reading.
    auto writeIni = [&](const QByteArray& text) {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    // No ini file exists yet, and {} stands for no value on the command line.
    EXPECT_EQ(historyLocationFor(settings, {}).location->sqlitePath,
              settings.filePath(QStringLiteral("history.sqlite")));
    writeIni("[History]\nDatabase=postgresql://op@db.example.org:5433/levels\n");
    EXPECT_EQ(historyLocationFor(settings, {}).location->host, QStringLiteral("db.example.org"));
    // The ini file still names the server here, so this shows that the command line wins.
    EXPECT_EQ(historyLocationFor(settings, QStringLiteral("/data/h.sqlite")).location->sqlitePath,
              QStringLiteral("/data/h.sqlite"));
    // A relative path counts from the settings folder, not from the working directory.
    writeIni("[History]\nDatabase=levels/h.sqlite\n");
    EXPECT_EQ(historyLocationFor(settings, {}).location->sqlitePath,
              settings.filePath(QStringLiteral("levels/h.sqlite")));
    // An empty entry counts as none.
    writeIni("[History]\nDatabase=\n");
    EXPECT_EQ(historyLocationFor(settings, {}).location->kind, HistoryLocation::Kind::SQLite);
    writeIni("[History]\nDatabase=postgresql://op:pw@db/levels\n");
    // A wrong entry is reported, not passed over for the default, and the message starts with the
    // ini file's path so that the user knows where to look.
    const HistoryLocationReading bad = historyLocationFor(settings, {});
    EXPECT_FALSE(bad.location);
    EXPECT_TRUE(bad.problem.startsWith(ini)) << bad.problem.toStdString();
    // An empty --history is a mistake of the user's, not a wish for the default.
    EXPECT_FALSE(historyLocationFor(settings, QStringLiteral("")).location);
}

}  // namespace
}  // namespace tavmeli
