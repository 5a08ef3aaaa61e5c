#pragma once

#include <QString>
#include <string>

namespace tavmeli {

// Why a write failed, as a sentence for a message box under its first text: the system's words
// ("No space left on device.", "Permission denied.", "No such file or directory." for a missing
// folder); empty when no reason is known.
inline QString failedWriteReason(const std::string& problem) {
    QString reason = QString::fromStdString(problem).trimmed();
    if (reason.isEmpty()) {
        return reason;
    }
    reason[0] = reason[0].toUpper();
    if (!reason.endsWith(QLatin1Char('.'))) {
        reason += QLatin1Char('.');
    }
    return reason;
}

// The file's name and, on the line below, why it could not be written.
inline QString failedWriteDetail(const QString& nativePath, const std::string& problem) {
    const QString reason = failedWriteReason(problem);
    if (reason.isEmpty()) {
        return nativePath;
    }
    return nativePath.isEmpty() ? reason : nativePath + QLatin1Char('\n') + reason;
}

}  // namespace tavmeli
