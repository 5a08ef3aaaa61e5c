#pragma once

#include <QString>
#include <string>

#include "gauge/GaugeLogRow.h"

namespace tavmeli {

class Application;

// The CSV log of the gauge's lines: each line added to the end of the chosen file at once, so
// that what was logged survives the program. A new or empty file gets the header first. Every
// line is one append that is taken back when it fails, so a full disk or a file-size limit
// never leaves part of a line behind. A write that fails shows one message and ends the log;
// capture goes on without it.
class GaugeLog {
  public:
    explicit GaugeLog(Application& app);

    // Starts logging to the file; false (after a message) when it cannot be written.
    bool open(const QString& path);
    void close();
    bool isOpen() const;
    QString fileName() const;

    void append(const GaugeLogRow& row);

  private:
    void fail(const std::string& problem);

    Application& m_app;
    QString m_path;
    bool m_open = false;
};

}  // namespace tavmeli
