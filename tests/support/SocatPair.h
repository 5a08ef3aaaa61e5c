#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <string_view>

namespace tavmeli::testing {

// A pseudo-terminal pair made by socat: the gauge writes at one end, a reader's port is the other.
// The link names are unique to the folder, as a port's lock file is named after the device's file
// name.
class SocatPair {
  public:
    explicit SocatPair(const QString& folder);
    ~SocatPair();
    SocatPair(const SocatPair&) = delete;
    SocatPair& operator=(const SocatPair&) = delete;

    // Makes the pair (again, at the same paths); false when socat is missing or fails.
    bool start();
    // Pulls the plug: the pair is gone, its links too.
    void stop();
    // Writes the bytes at the gauge's end; false when not all were written.
    bool send(std::string_view bytes);

    const QString& portPath() const { return m_portPath; }

  private:
    QString m_gaugePath;
    QString m_portPath;
    QProcess m_socat;
    QFile m_gauge;
};

}  // namespace tavmeli::testing
