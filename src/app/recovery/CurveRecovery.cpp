#include "app/recovery/CurveRecovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <memory>
#include <string>
#include <utility>

#include "app/Application.h"
#include "app/FailedWriteReason.h"
#include "app/SettingsStore.h"
#include "app/recovery/RecoveryFileWrite.h"
#include "curve/ProjectFile.h"
#include "platform/FileStore.h"

namespace tavmeli {
namespace {

const QString kFilePattern = QStringLiteral("recovery-*.acv");

QString lockPathFor(const QString& recoveryPath) {
    return recoveryPath.left(recoveryPath.size() - 4) + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> lockFor(const QString& recoveryPath) {
    auto lock = std::make_unique<QLockFile>(lockPathFor(recoveryPath));
    // Only a copy that is no longer running gives up its lock; a long-running copy keeps it.
    lock->setStaleLockTime(0);
    return lock;
}

qint64 processOf(const QString& recoveryPath) {
    static const QRegularExpression kName(QStringLiteral("^recovery-(\\d+)\\.acv$"));
    const QRegularExpressionMatch match = kName.match(QFileInfo(recoveryPath).fileName());
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

}  // namespace

std::string CurveRecovery::fileText(const StorageCurve& curve) {
    std::string text;
    RecoveryFileWrite::forEachBlock(curve, [&text](std::string_view block) {
        text.append(block);
        return true;
    });
    return text;
}

StorageCurve CurveRecovery::curveOf(std::string_view fileText) {
    StorageCurve read;
    // The rows before a damaged line are still the operator's work.
    appendProjectFileRows(fileText, read);
    StorageCurve curve;
    if (read.empty()) {
        return curve;
    }
    curve.setHeadings({std::string(read.front().elevation), std::string(read.front().volume)});
    curve.reserve(read.size() - 1);
    for (std::size_t row = 1; row < read.size(); ++row) {
        curve.append(read[row].elevation, read[row].volume);
    }
    return curve;
}

CurveRecovery::CurveRecovery(Application& app) : m_app(app) {
    m_timer.setSingleShot(true);
    // On time to the millisecond, so that the write follows the change by the delay it says.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kWriteDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &CurveRecovery::writeOrRemove);
    connect(&m_app.curveModel(), &QAbstractItemModel::modelReset, this,
            &CurveRecovery::onCurveReplaced);
}

CurveRecovery::~CurveRecovery() {
    programEnds();
}

void CurveRecovery::programEnds() {
    m_unsaved = false;
    m_timer.stop();
    removeOwnFile();
}

QString CurveRecovery::folder() const {
    return settingsFolder(m_app);
}

QString CurveRecovery::ownFilePath() const {
    return QDir(folder()).filePath(
        QStringLiteral("recovery-%1.acv").arg(QCoreApplication::applicationPid()));
}

void CurveRecovery::onCurveReplaced() {
    // A new curve is taken as one from a file (an Open, the starting curve) unless the one who
    // replaced it says otherwise right after; the verdict is acted on when the timer runs out.
    m_unsaved = false;
    m_timer.start();
}

void CurveRecovery::markUnsaved() {
    m_unsaved = true;
    m_timer.start();
}

void CurveRecovery::saveEnded(bool saved) {
    if (!saved) {
        return;
    }
    m_unsaved = false;
    m_timer.stop();
    removeOwnFile();
}

void CurveRecovery::writeOrRemove() {
    if (!m_unsaved) {
        removeOwnFile();
    } else if (m_write) {
        // Never an older curve after a newer one: this one follows the write that runs.
        m_writeAgain = true;
    } else if (m_app.curveModel().curve().size() < kBackgroundWriteRows) {
        writeNow();
    } else {
        startWrite();
    }
}

bool CurveRecovery::takeLock() {
    if (!m_lock) {
        m_lock = lockFor(ownFilePath());
        if (!m_lock->tryLock(0)) {
            m_lockError = m_lock->error();
            m_lock.reset();
        }
    }
    return m_lock != nullptr;
}

std::string CurveRecovery::lockProblem() const {
    if (m_lockError == QLockFile::LockFailedError) {
        return "its lock file is held by another program";
    }
    // The lock tells no reason of its own: a file of about the lock's size written in its place
    // fails the same way and gives the system's (a full disk, a folder without write permission).
    constexpr std::size_t kLockBytes = 64;
    const QString lockPath = lockPathFor(ownFilePath());
    const FileWrite probe = replaceFileContent(lockPath, std::string(kLockBytes, '\n'));
    if (probe) {
        QFile::remove(lockPath);
        return "its lock file could not be made";
    }
    return probe.problem;
}

void CurveRecovery::startWrite() {
    if (!takeLock()) {
        noteWrite(false, lockProblem());
        return;
    }
    const std::uint64_t write = ++m_writes;
    // The thread hands its end to the event loop; this object waits for the thread before it
    // goes, so it is there to receive it.
    m_write = std::make_unique<RecoveryFileWrite>(
        ownFilePath(), m_app.curveModel().snapshot(), [this, write] {
            QMetaObject::invokeMethod(
                this, [this, write] { writeEnded(write); }, Qt::QueuedConnection);
        });
}

void CurveRecovery::writeEnded(std::uint64_t write) {
    if (!m_write || write != m_writes) {
        // A write given up or waited for already.
        return;
    }
    const bool written = m_write->wait();
    const std::string problem = m_write->problem();
    m_write.reset();
    noteWrite(written, problem);
    if (m_writeAgain) {
        m_writeAgain = false;
        writeOrRemove();
    }
}

void CurveRecovery::stopWrite() {
    m_writeAgain = false;
    if (!m_write) {
        return;
    }
    if (m_write->giveUp()) {
        m_written = true;
    }
    m_write.reset();
}

bool CurveRecovery::writeNow() {
    stopWrite();
    if (!takeLock()) {
        return noteWrite(false, lockProblem());
    }
    const FileWrite written =
        replaceFileContent(ownFilePath(), fileText(m_app.curveModel().curve()));
    return noteWrite(written.written, written.problem);
}

bool CurveRecovery::noteWrite(bool written, const std::string& problem) {
    if (written) {
        m_written = true;
        m_failureShown = false;
        return true;
    }
    // A lock beside no file of this copy keeps nothing; a file written before stays as it was.
    if (m_lock && !m_written) {
        m_lock->unlock();
        m_lock.reset();
    }
    // Once until a write succeeds again, not at every change.
    if (!m_failureShown) {
        m_failureShown = true;
        m_app.services().messages.showWithInformativeText(
            QString::fromLatin1(kRecoveryWriteError) + QDir::toNativeSeparators(ownFilePath()),
            failedWriteReason(problem));
    }
    return false;
}

void CurveRecovery::removeOwnFile() {
    stopWrite();
    if (m_written) {
        QFile::remove(ownFilePath());
        m_written = false;
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

QString CurveRecovery::newestLeftFile(std::unique_ptr<QLockFile>& ownerLock) const {
    const QFileInfoList found =
        QDir(folder()).entryInfoList({kFilePattern}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : found) {
        QString path = file.absoluteFilePath();
        if (processOf(path) < 0) {
            continue;
        }
        if (path == ownFilePath()) {
            // Before this copy keeps anything, a file under its own number is an earlier copy's.
            if (m_written) {
                continue;
            }
            ownerLock.reset();
            return path;
        }
        std::unique_ptr<QLockFile> lock = lockFor(path);
        if (lock->tryLock(0)) {
            ownerLock = std::move(lock);
            return path;
        }
    }
    return {};
}

void CurveRecovery::offerRestore() {
    std::unique_ptr<QLockFile> ownerLock;
    const QString path = newestLeftFile(ownerLock);
    if (path.isEmpty()) {
        return;
    }
    const MessageAnswer answer = m_app.message(
        QString::fromLatin1(kRecoveryOffer), MessageButtons::RestoreDiscard, MessageIcon::Question);
    if (answer == MessageAnswer::Yes) {
        std::optional<std::string> bytes = readWholeFile(path);
        if (!bytes) {
            return;
        }
        // A curve with changes of its own is not replaced without a word; the left file stays
        // locked until it is restored.
        std::shared_ptr<QLockFile> heldLock = std::move(ownerLock);
        auto read = std::make_shared<std::string>(std::move(*bytes));
        m_app.session().settleUnsavedChanges(
            [recovery = QPointer<CurveRecovery>(this), path, heldLock, read] {
                if (recovery) {
                    recovery->restoreFrom(path, *read);
                }
            });
    } else if (answer == MessageAnswer::No) {
        removeLeftFile(path);
    }
    // Neither chosen: the file waits for the next start.
}

void CurveRecovery::restoreFrom(const QString& path, const std::string& bytes) {
    m_app.session().restoreCurve(curveOf(bytes));
    markUnsaved();
    // This copy keeps the curve before the left file goes, so no moment is without one.
    if (writeNow()) {
        removeLeftFile(path);
    }
}

void CurveRecovery::removeLeftFile(const QString& path) {
    if (path != ownFilePath()) {
        QFile::remove(path);
    }
}

}  // namespace tavmeli
