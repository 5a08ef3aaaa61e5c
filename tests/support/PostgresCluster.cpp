/*
 * Runs a throwaway PostgreSQL server for tests. The constructor checks the installation, prepares
 * the folder, picks a port, runs initdb and then calls start(), and each step depends on the one
 * before. Short-lived tools go through run(), which waits for them, while the server stays a child
 * process in m_server until stop(). Failures in these steps are left as text in m_problem rather
 * than thrown. The port and data folder stay the same across stop() and start(), so addresses
 * given out earlier become valid again.
 */
#include "support/PostgresCluster.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include <QFile>
#include <QFileInfo>

namespace tavmeli::testing {
namespace {

const QString kBinFolder = QStringLiteral("/usr/lib/postgresql/15/bin");
const QString kUser = QStringLiteral("tavmeli");

QString program(const char* name) {
    return kBinFolder + QLatin1Char('/') + QLatin1String(name);
}

// A port no one listens on now: the one the system gives to a socket bound to port 0.
int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to choose; getsockname() then reads the choice back in network byte
    // order, hence ntohs(). The result stays 0 when any of the calls fails.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the sockets API's own cast
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (socket >= 0 && ::bind(socket, generic, sizeof address) == 0 &&
        ::getsockname(socket, generic, &length) == 0) {
        port = ntohs(address.sin_port);
    }
    if (socket >= 0) {
        ::close(socket);
    }
    return port;
}

bool runsAsRoot() {
    return geteuid() == 0;
}

}  // namespace

bool PostgresCluster::isInstalled() {
    return QFileInfo(program("initdb")).isExecutable() &&
           QFileInfo(program("postgres")).isExecutable() &&
           QFileInfo(program("pg_isready")).isExecutable();
}

PostgresCluster::PostgresCluster() {
    if (!isInstalled()) {
        m_problem = QStringLiteral("postgresql-15 is not installed");
        return;
    }
    if (!m_folder.isValid()) {
        m_problem = QStringLiteral("no temporary folder");
        return;
    }
    // A QTemporaryDir is open to its owner only, so a server running as nobody could not enter a
    // folder that root made until it is handed over.
    if (runsAsRoot()) {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr ||
            chown(m_folder.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            m_problem = QStringLiteral("the temporary folder cannot be given to nobody");
            return;
        }
    }
    m_port = freePort();
    // The trust method lets kUser connect without a password, which is why createDatabase() can
    // return an address that has none. The C locale and UTF8 keep sorting and encoding independent
    // of the machine's settings.
    if (run(program("initdb"),
            {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-A"),
             QStringLiteral("trust"), QStringLiteral("-U"), kUser, QStringLiteral("--no-sync"),
             QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C")})) {
        start();
    }
}

PostgresCluster::~PostgresCluster() {
    stop();
}

// setpriv runs the program as nobody when the test runs as root, and has it killed when the
// test's process ends, however it ends.
QStringList PostgresCluster::asServerUser(const QString& command,
                                          const QStringList& arguments) const {
    // These options belong to setpriv and must come before the command; what follows the command
    // is passed on to it.
    QStringList line{QStringLiteral("--pdeathsig"), QStringLiteral("KILL")};
    if (runsAsRoot()) {
        line << QStringLiteral("--reuid=nobody") << QStringLiteral("--regid=nogroup")
             << QStringLiteral("--clear-groups");
    }
    return line << command << arguments;
}

bool PostgresCluster::run(const QString& command, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("setpriv"), asServerUser(command, arguments));
    // The wait also returns false when the program could not be started, and in that case
    // errorString() holds the reason, as there is no output. Merged channels put what the tool
    // wrote to either stream into the same message.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_problem = QStringLiteral("%1 failed: %2")
                        .arg(QFileInfo(command).fileName(),
                             QString::fromLocal8Bit(process.readAll()) + process.errorString());
        return false;
    }
    return true;
}

bool PostgresCluster::start() {
    if (m_running) {
        return true;
    }
    // A fresh QProcess replaces one left from a failed start. The log is opened for appending, so
    // a restart keeps what earlier runs wrote.
    m_server = std::make_unique<QProcess>();
    m_server->setStandardOutputFile(m_folder.filePath(QStringLiteral("server.log")),
                                    QIODevice::Append);
    m_server->setStandardErrorFile(m_folder.filePath(QStringLiteral("server.log")),
                                   QIODevice::Append);
    // The socket folder given by -k is the temporary one, which the server's user can write to.
    // Turning fsync off saves time and still lets the data survive stop(), because what a killed
    // process has written stays with the system; only a crash of the machine could lose it.
    m_server->start(
        QStringLiteral("setpriv"),
        asServerUser(program("postgres"),
                     {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")),
                      QStringLiteral("-k"), m_folder.path(), QStringLiteral("-c"),
                      QStringLiteral("listen_addresses=127.0.0.1"), QStringLiteral("-p"),
                      QString::number(m_port), QStringLiteral("-c"), QStringLiteral("fsync=off")}));
    if (!m_server->waitForStarted(60000)) {
        m_problem = QStringLiteral("postgres did not start: ") + m_server->errorString();
        return false;
    }
    // Ready once it takes connections; a server that ends first has said why in its log.
    const QStringList ready{QStringLiteral("-q"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                            QStringLiteral("-p"), QString::number(m_port)};
    // 3000 rounds with a pause of up to 20 ms make about 60 seconds, not counting the time
    // pg_isready itself takes.
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (m_server->state() != QProcess::Running) {
            QFile log(m_folder.filePath(QStringLiteral("server.log")));
            log.open(QIODevice::ReadOnly);
            m_problem = QStringLiteral("postgres ended: ") + QString::fromLocal8Bit(log.readAll());
            return false;
        }
        // pg_isready exits with 0 only when the server accepts connections; while it is still
        // starting up or recovering the code is another one, and the loop goes on.
        if (QProcess::execute(program("pg_isready"), ready) == 0) {
            m_running = true;
            return true;
        }
        m_server->waitForFinished(20);  // a pause that ends early should the server end
    }
    m_problem = QStringLiteral("postgres did not take connections within a minute");
    return false;
}

bool PostgresCluster::stop() {
    // No server object means nothing to stop, so a second stop(), or the destructor after one,
    // succeeds without doing anything.
    if (!m_server) {
        return true;
    }
    // The immediate shutdown, as pg_ctl -m immediate sends it.
    ::kill(static_cast<pid_t>(m_server->processId()), SIGQUIT);
    // setpriv replaces itself with postgres rather than starting a child, so the process signalled
    // and awaited here is the server itself. Without a checkpoint at shutdown, the next start()
    // first replays the write-ahead log.
    const bool stopped = m_server->waitForFinished(60000);
    m_server.reset();
    m_running = false;
    return stopped;
}

QString PostgresCluster::createDatabase(const QString& name) {
    // When the server is not running, createdb is not tried and m_problem keeps its earlier text;
    // when createdb fails, run() has stored its output there.
    if (!m_running || !run(program("createdb"),
                           {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                            QString::number(m_port), QStringLiteral("-U"), kUser, name})) {
        return {};
    }
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(kUser).arg(m_port).arg(name);
}

}  // namespace tavmeli::testing
