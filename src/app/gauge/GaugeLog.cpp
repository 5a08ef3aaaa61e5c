#include "app/gauge/GaugeLog.h"

#include <QDir>
#include <QFile>

#include "app/Application.h"
#include "app/FailedWriteReason.h"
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
    if (empty) {
        if (const FileWrite written = appendFileContent(path, std::string(kGaugeLogHeader) + '\n');
            !written) {
            fail(written.problem);
            return false;
        }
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
    if (!m_open) {
        return;
    }
    if (const FileWrite written = appendFileContent(m_path, formatGaugeLogRow(row)); !written) {
        fail(written.problem);
    }
}

void GaugeLog::fail(const std::string& problem) {
    // Ended before the message: lines that arrive while it is shown find no log to fail on.
    m_open = false;
    m_app.services().messages.showWithInformativeText(
        QStringLiteral("Writing the log file %1 failed; the file keeps what it held "
                       "before. Capture goes on without the log.")
            .arg(QDir::toNativeSeparators(m_path)),
        failedWriteReason(problem), MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace tavmeli
