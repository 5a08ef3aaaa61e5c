#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace tavmeli::testing {

// What a run of the built tavmeli-cli gave.
struct CliRun {
    // Stays -1 when the program could not be started.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// A folder of its own for each test, removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavmeli-cli-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string.
        m_path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

  private:
    std::filesystem::path m_path;
};

// Where a run's standard streams come from and go to, and its file-size limit, beyond the usual
// text on standard input and files collecting the output.
struct CliStreams {
    std::string inputPath;   // a file or folder to read standard input from, else the text
    std::string outputPath;  // a file (such as /dev/full) to write standard output to
    bool closeInput = false;
    bool closeOutput = false;
    long fileSizeBlocks = 0;  // "ulimit -f" in 512-byte blocks, 0 for none
    std::string locale = "C.UTF-8";
};

// Runs the program with the arguments and the streams given, and collects what it wrote.
inline CliRun runCliWith(const CliStreams& streams, const std::vector<std::string>& arguments,
                         const std::string& input = {}) {
    const ScratchFolder scratch;
    const std::string in =
        streams.inputPath.empty() ? (scratch / "stdin").string() : streams.inputPath;
    const std::string out =
        streams.outputPath.empty() ? (scratch / "stdout").string() : streams.outputPath;
    const std::string err = (scratch / "stderr").string();
    if (streams.inputPath.empty()) {
        writeFile(in, input);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (streams.closeInput) {
        posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    }
    if (streams.closeOutput) {
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words;
    if (streams.fileSizeBlocks > 0) {
        // The limit is set by a shell that then becomes the program.
        words = {"/bin/sh", "-c",
                 "ulimit -f " + std::to_string(streams.fileSizeBlocks) + " && exec \"$0\" \"$@\""};
    }
    words.push_back(TAVMELI_CLI);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const std::string& locale = streams.locale;
    std::vector<std::string> environment = {"LC_ALL=" + locale, "LANG=" + locale};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("LC_ALL=") && !entry.starts_with("LANG=")) {
            environment.push_back(entry);
        }
    }
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    CliRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (streams.outputPath.empty() && !streams.closeOutput) {
        run.out = fileText(out);
    }
    run.err = fileText(err);
    return run;
}

// Runs the program with the arguments, the text on standard input and the locale given, and
// collects what it wrote.
inline CliRun runCli(const std::vector<std::string>& arguments, const std::string& input = {},
                     const std::string& locale = "C.UTF-8") {
    CliStreams streams;
    streams.locale = locale;
    return runCliWith(streams, arguments, input);
}

}  // namespace tavmeli::testing
