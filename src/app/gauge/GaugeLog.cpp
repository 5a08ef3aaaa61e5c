#include "app/gauge/GaugeLog.h"

#include <QDir>

#include "app/Application.h"

namespace tavmeli {

GaugeLog::GaugeLog(Application& app) : m_app(app) {}

bool GaugeLog::open(const QString& path) {
    close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_app.message(QStringLiteral("The log file %1 could not be opened: %2")
                          .arg(QDir::toNativeSeparators(path), m_file.errorString()),
                      MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    if (m_file.size() == 0 && !write(std::string(kGaugeLogHeader) + '\n')) {
        fail();
        return false;
    }
    return true;
}

void GaugeLog::close() {
    if (m_file.isOpen()) {
        m_file.close();
    }
}

bool GaugeLog::isOpen() const {
    return m_file.isOpen();
}

QString GaugeLog::fileName() const {
    return m_file.fileName();
}

void GaugeLog::append(const GaugeLogRow& row) {
    if (m_file.isOpen() && !write(formatGaugeLogRow(row))) {
        fail();
    }
}

bool GaugeLog::write(const std::string& text) {
    const auto size = static_cast<qint64>(text.size());
    return m_file.write(text.data(), size) == size && m_file.flush();
}

void GaugeLog::fail() {
    // Closed before the message: lines that arrive while it is shown find no log to fail on.
    const QString error = m_file.errorString();
    m_file.close();
    m_app.message(QStringLiteral("Writing the log file %1 failed: %2. Capture goes on without "
                                 "the log.")
                      .arg(QDir::toNativeSeparators(m_file.fileName()), error),
                  MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace tavmeli
