#pragma once

#include <QFile>
#include <QString>

#include "gauge/GaugeLogRow.h"

namespace tavmeli {

class Application;

// The CSV log of the gauge's lines: appended to the chosen file line by line, each line flushed at
// once, so that what was logged survives the program. A new or empty file gets the header first.
// A write that fails shows one message and ends the log; capture goes on without it.
class GaugeLog {
  public:
    explicit GaugeLog(Application& app);

    // Opens the file for appending; false (after a message) when it cannot be opened.
    bool open(const QString& path);
    void close();
    bool isOpen() const;
    QString fileName() const;

    void append(const GaugeLogRow& row);

  private:
    bool write(const std::string& text);
    void fail();

    Application& m_app;
    QFile m_file;
};

}  // namespace tavmeli
