#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tavmeli::testing {

// A PostgreSQL server of the test's own: a cluster made by initdb in a temporary folder, listening
// on a free port of 127.0.0.1 only, trusting its one user there, stopped and removed at the end.
// Run as root, the server runs as the unprivileged user nobody (PostgreSQL refuses root). The
// server is the test's own child and is killed with it, should the test itself be killed.
class PostgresCluster {
  public:
    // The programs of postgresql-15; nothing is started when they are not installed.
    static bool isInstalled();

    PostgresCluster();  // makes and starts the cluster; problem() says what failed
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool isRunning() const { return m_running; }
    const QString& problem() const { return m_problem; }
    int port() const { return m_port; }

    // A new empty database, as a postgresql:// address; empty when it could not be made.
    QString createDatabase(const QString& name);

    // Stops the server at once, as a crash or a lost network would, and starts it again on the
    // same port.
    bool stop();
    bool start();

  private:
    bool run(const QString& program, const QStringList& arguments);
    QStringList asServerUser(const QString& program, const QStringList& arguments) const;

    QTemporaryDir m_folder;
    int m_port = 0;
    std::unique_ptr<QProcess> m_server;
    bool m_running = false;
    QString m_problem;
};

}  // namespace tavmeli::testing
