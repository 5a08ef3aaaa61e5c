/*
 * Runs the command-line program as a child process and hands its exit code and both output streams
 * to the tests. SetUp fills a temporary folder with a copy of the program, a settings file and a
 * curve file. startCli launches that copy with the folder as working directory; run adds input and
 * waiting, and exported builds on run. Relative file names in arguments therefore resolve inside
 * the folder, which is deleted with the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace tavmeli::testing {

constexpr int kWaitMs = 60000;

struct HistoryCliRun {
    // Stays -1 when the program could not be started, and is -1 again after a crash.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A copy of the built tavmeli-cli in a folder of its own, which is then its settings folder
// (reduced-depth.ini, serialports.ini, history.sqlite), run in Central European time.
class HistoryCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without its files.
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVMELI_CLI), program()));
        write("reduced-depth.ini", "[ReducedDepth]\nTbmReducedLevel=25\nCableLength=10\n");
        // Levels 10 to 30 hold 0 to 300.
        write("Lake Ohrid.acv", "10,0,\r\n20,100,\r\n30,300,\r\n");
    }

    QString program() const { return m_folder.filePath(QStringLiteral("tavmeli-cli")); }
    std::string path(const std::string& name) const {
        return m_folder.filePath(QString::fromStdString(name)).toStdString();
    }
    std::string write(const std::string& name, const std::string& bytes) const {
        QFile file(QString::fromStdString(path(name)));
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path(name);
    }

    // Only the zone and locale are pinned, so local times don't depend on the machine; the rest is
    // inherited.
    static QProcessEnvironment environment() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return env;
    }

    // Returns without waiting, so a test can act while the program runs. The caller owns the
    // process.
    void startCli(QProcess& process, const std::vector<std::string>& arguments) const {
        QStringList words;
        for (const std::string& word : arguments) {
            words << QString::fromStdString(word);
        }
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(m_folder.path());
        process.start(program(), words);
    }

    HistoryCliRun run(const std::vector<std::string>& arguments,
                      const std::string& input = {}) const {
        QProcess process;
        startCli(process, arguments);
        HistoryCliRun result;
        if (!process.waitForStarted(kWaitMs)) {
            return result;
        }
        process.write(input.data(), static_cast<qint64>(input.size()));
        // Sends end of file; a program reading its input to the end would otherwise keep waiting.
        process.closeWriteChannel();
        process.waitForFinished(kWaitMs);
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput().toStdString();
        result.err = process.readAllStandardError().toStdString();
        return result;
    }

    // The store's readings as the export gives them, in UTC.
    std::string exported(const std::string& store, std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments{"history", "export", "--utc", "--history", store};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const HistoryCliRun result = run(arguments);
        // A failed export is reported with its error text, and the output is still returned.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }

    QTemporaryDir m_folder;
};

}  // namespace tavmeli::testing
