#include "app/gauge/GaugeLog.h"

#include <QDir>
#include <QFile>

#include "app/Application.h"
#include "platform/AppendFile.h"

namespace tavmeli {

GaugeLog::GaugeLog(Application& app) : m_app(app) {}

bool GaugeLog::open(const QString& path) {
    close();
    m_path = path;
    QFile file(path);
    bool empty = true;
    if (file.exists()) {
        // An existing file is tried for appending first, so that one that cannot be written is
        // told at once; a new one is made by the header's append, which removes it on failure.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            m_app.message(QStringLiteral("The log file %1 could not be opened: %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()),
                          MessageButtons::Ok, MessageIcon::Exclamation);
            return false;
        }
        empty = file.size() == 0;
        file.close();
    }
    m_open = true;
    if (empty && !appendFileContent(path, std::string(kGaugeLogHeader) + '\n')) {
        fail();
        return false;
    }
    return true;
}

void GaugeLog::close() {
    m_open = false;
}

bool GaugeLog::isOpen() const {
    return m_open;
}

QString GaugeLog::fileName() const {
    return m_path;
}

void GaugeLog::append(const GaugeLogRow& row) {
    if (m_open && !appendFileContent(m_path, formatGaugeLogRow(row))) {
        fail();
    }
}

void GaugeLog::fail() {
    // Ended before the message: lines that arrive while it is shown find no log to fail on.
    m_open = false;
    m_app.message(QStringLiteral("Writing the log file %1 failed; the file keeps what it held "
                                 "before. Capture goes on without the log.")
                      .arg(QDir::toNativeSeparators(m_path)),
                  MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace tavmeli
