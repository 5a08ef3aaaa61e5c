// tavmeli-cli record: the gauge's readings written to the history as they arrive, until SIGTERM,
// SIGINT or the end of standard input.
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QDateTime>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/GaugeRecording.h"
#include "cli/RecordSetup.h"
#include "cli/RecorderPort.h"
#include "platform/history/HistoryWriter.h"

namespace tavmeli::cli {
namespace {

constexpr int kReportIntervalMs = 60 * 1000;
constexpr std::size_t kReadBlock = std::size_t{64} << 10;

UtcMilliseconds now() {
    return QDateTime::currentMSecsSinceEpoch();
}

void tell(const std::string& text) {
    printMessage("record: " + text);
}

// The recorder while it runs: the input, the lines made into readings, the writer, the report.
class Recorder {
  public:
    // m_setup is filled first, since the writer and the recording are made from it and not from
    // the emptied parameter. The callback given to m_recording captures this and hands each
    // reading on to m_writer.
    Recorder(RecordSetup setup, const LocalTimeZone& zone, int signalFd)
        : m_setup(std::move(setup)),
          m_writer(m_setup.location),
          m_recording(
              m_setup.recording, zone, [this](HistoryReading r) { m_writer.record(std::move(r)); },
              [](std::string_view line, std::string_view why) {
                  tell("rejected line \"" + std::string(line) + "\": " + std::string(why));
              }),
          m_signals(signalFd, QSocketNotifier::Read) {
        QObject::connect(&m_signals, &QSocketNotifier::activated, [this] { onSignal(); });
        // With m_writer as the context object, a signal emitted on another thread is queued for
        // the thread m_writer belongs to, so m_storeProblem needs no lock.
        QObject::connect(&m_writer, &HistoryWriter::storeFailed, &m_writer,
                         [this](const QString& problem) {
                             m_storeProblem = problem.toStdString();
                             tell("the store " + storeName() + " cannot be written (" +
                                  m_storeProblem + "); readings wait in memory");
                         });
        QObject::connect(&m_writer, &HistoryWriter::storeBack, &m_writer, [this] {
            m_storeProblem.clear();
            tell("the store " + storeName() + " is back");
        });
        m_report.setInterval(kReportIntervalMs);
        QObject::connect(&m_report, &QTimer::timeout, [this] { tell(summary()); });
        m_report.start();
    }

    // Connects one source of bytes, standard input or the port; both end in m_recording.feed().
    void start() {
        if (m_setup.fromStandardInput) {
            m_input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
            QObject::connect(m_input.get(), &QSocketNotifier::activated,
                             [this] { readStandardInput(); });
            return;
        }
        // The last callback runs after the port's remaining bytes were fed, so m_recording learns
        // of the break before bytes of a reopened port arrive.
        m_port = std::make_unique<RecorderPort>(
            m_setup.device, m_setup.lineSettings, m_setup.flowControl,
            [this](const QByteArray& bytes) {
                m_recording.feed(
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    now());
            },
            [](const std::string& message) { tell(message); }, [this] { m_recording.cutOff(); });
        m_port->start();
    }

    // Writes what was received and gives the exit code.
    int finish() {
        // The order follows the data: stop() can still feed bytes to m_recording, and m_recording
        // hands its readings to m_writer, so the writer is finished last.
        if (m_port) {
            m_port->stop();
        }
        m_recording.finish(now());
        const std::size_t left = m_writer.finish();
        // The writer's news (a store that failed while finishing) is queued for this thread; the
        // event loop has ended, so it is delivered here, before the last line tells the outcome.
        QCoreApplication::sendPostedEvents();
        std::string last = "finished: " + counts();
        // Only the readings left over decide the exit code: a store that failed and came back
        // still counts as answered when nothing is left.
        if (left == 0) {
            tell(last + "; all written to " + storeName());
            return kExitAnswered;
        }
        tell(last + "; " + std::to_string(left) + " of them could not be written to " +
             storeName() + (m_storeProblem.empty() ? "" : " (" + m_storeProblem + ")"));
        return kExitUnanswered;
    }

  private:
    std::string storeName() const {
        return escapedForMessage(m_setup.location.displayName().toStdString());
    }

    std::string counts() const {
        return "recorded " + std::to_string(m_recording.recorded()) + " readings, " +
               std::to_string(m_recording.rejected()) + " rejected lines";
    }

    // With 3 readings waiting the text ends in "3 being written" while the store works, and in "3
    // waiting" with the reason once it has failed.
    std::string summary() const {
        const std::size_t waiting = m_writer.waitingCount();
        std::string store = "store " + storeName() + ": ";
        if (m_storeProblem.empty()) {
            store += waiting == 0 ? "all written" : std::to_string(waiting) + " being written";
        } else {
            store += std::to_string(waiting) + " waiting (" + m_storeProblem + ")";
        }
        return counts() + ", " + store;
    }

    // Reads one block for each notification, at most 65536 bytes, so that signals and the report
    // get their turn between the blocks of a long input.
    void readStandardInput() {
        std::string block(kReadBlock, '\0');
        const ssize_t got = ::read(STDIN_FILENO, block.data(), block.size());
        if (got > 0) {
            m_recording.feed(std::string_view(block.data(), static_cast<std::size_t>(got)), now());
            return;
        }
        // No data yet is not the end: the notifier stays enabled and calls again.
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            return;
        }
        if (got < 0) {
            tell("standard input: " + streamErrorText(errno));
        }
        // The end of input and a read error both come here. A descriptor at its end stays
        // readable, so the notifier would go on firing if it were left enabled.
        m_input->setEnabled(false);
        QCoreApplication::exit(0);
    }

    void onSignal() {
        signalfd_siginfo info{};
        // Empties the descriptor. It was made with SFD_NONBLOCK, so the read fails once no signal
        // is left and the loop ends instead of waiting.
        while (::read(m_signals.socket(), &info, sizeof info) == sizeof info) {
        }
        m_signals.setEnabled(false);
        QCoreApplication::exit(0);
    }

    // The order of these members matters: they are destroyed from the last up, so m_port goes
    // before the m_recording it feeds, and m_recording before the m_writer it calls.
    RecordSetup m_setup;
    HistoryWriter m_writer;
    GaugeRecording m_recording;
    QSocketNotifier m_signals;
    std::unique_ptr<QSocketNotifier> m_input;
    std::unique_ptr<RecorderPort> m_port;
    QTimer m_report;
    std::string m_storeProblem;
};

}  // namespace

int runRecord(const CommandArguments& arguments) {
    // SIGTERM and SIGINT come through a descriptor the event loop watches, so they end the
    // recorder after everything received is written; blocked before any thread starts, so no
    // thread takes them the usual way.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    const int signalFd = ::signalfd(-1, &stopSignals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (signalFd < 0) {
        printMessage("record: cannot watch for SIGTERM: " + streamErrorText(errno));
        return kExitUsage;
    }
    HistoryCliContext context;
    std::optional<RecordSetup> setup = readRecordSetup(arguments, context);
    if (!setup) {
        ::close(signalFd);
        return kExitUsage;
    }
    if (setup->fromStandardInput && closedAtStart(STDIN_FILENO)) {
        printMessage("record: standard input: it is closed");
        ::close(signalFd);
        return kExitUsage;
    }
    int code = kExitAnswered;
    {
        // The inner block destroys the recorder, with its notifier on signalFd, before the
        // descriptor is closed. The context that gave the zone outlives it.
        Recorder recorder(std::move(*setup), context.zone(), signalFd);
        recorder.start();
        // Returns after the end of input or a stop signal; the exit code comes from finish(), not
        // from the loop.
        QCoreApplication::exec();
        code = recorder.finish();
    }
    ::close(signalFd);
    return code;
}

}  // namespace tavmeli::cli
