#include "support/PostgresCluster.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>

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
           QFileInfo(program("pg_ctl")).isExecutable();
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
    if (runsAsRoot()) {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr ||
            chown(m_folder.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            m_problem = QStringLiteral("the temporary folder cannot be given to nobody");
            return;
        }
    }
    m_port = freePort();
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

bool PostgresCluster::run(const QString& command, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (runsAsRoot()) {
        QStringList asNobody{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                             QStringLiteral("--clear-groups"), command};
        process.start(QStringLiteral("setpriv"), asNobody + arguments);
    } else {
        process.start(command, arguments);
    }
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
    const QString options = QStringLiteral("-k %1 -c listen_addresses=127.0.0.1 -p %2 -c fsync=off")
                                .arg(m_folder.path())
                                .arg(m_port);
    m_running =
        run(program("pg_ctl"),
            {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-o"),
             options, QStringLiteral("-l"), m_folder.filePath(QStringLiteral("server.log")),
             QStringLiteral("-w"), QStringLiteral("start")});
    return m_running;
}

bool PostgresCluster::stop() {
    if (!m_running) {
        return true;
    }
    m_running =
        !run(program("pg_ctl"),
             {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-m"),
              QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
    return !m_running;
}

QString PostgresCluster::createDatabase(const QString& name) {
    if (!m_running || !run(program("createdb"),
                           {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                            QString::number(m_port), QStringLiteral("-U"), kUser, name})) {
        return {};
    }
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(kUser).arg(m_port).arg(name);
}

}  // namespace tavmeli::testing
