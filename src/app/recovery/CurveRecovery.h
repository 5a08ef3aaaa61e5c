#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/UnsavedWork.h"
#include "curve/StorageCurve.h"

namespace tavmeli {

class Application;
class RecoveryFileWrite;

inline constexpr const char* kRecoveryOffer =
    "Tavmeli ended without closing while a curve was not saved.\n"
    "Restore that curve, or discard it?";
inline constexpr const char* kRecoveryWriteError = "The unsaved curve could not be kept in ";

// Keeps a curve that is not saved (after an import or a New) in a recovery file in the settings
// folder, so a program that is killed or loses power loses no work: a few seconds after each
// change the curve is written (through a temporary file and a rename) to "recovery-<pid>.acv",
// beside a lock "recovery-<pid>.lock" that this running copy holds. A save, an Open or a clean
// exit removes the file. At the next start, once the main window shows, a file whose copy is no
// longer running is offered back ("Restore" / "Discard"); two copies running at once keep their
// own files and never offer each other's.
// A large curve's file is made and written on a thread of its own from a copy of the curve, so
// the window keeps answering; a change meanwhile is written once that write has ended, and a
// save, an Open or a clean exit gives the write up (or waits for its rename) before the file goes.
class CurveRecovery final : public QObject, public UnsavedWork {
    Q_OBJECT
  public:
    explicit CurveRecovery(Application& app);
    ~CurveRecovery() override;
    CurveRecovery(const CurveRecovery&) = delete;
    CurveRecovery& operator=(const CurveRecovery&) = delete;

    // The curve just put in the model is not in any file (an import, a New, a restore).
    void markUnsaved() override;
    // A save ended: after a successful one the curve is in a file, and the recovery file goes.
    void saveEnded(bool saved) override;
    // The program ends cleanly: nothing is left to recover.
    void programEnds() override;
    // Offers the newest recovery file left by a copy that is no longer running; Restore puts its
    // curve in the main window as unsaved work (kept in this copy's own recovery file until it is
    // saved or discarded), Discard removes it.
    void offerRestore();

    // The recovery file of this running copy (it exists only while a curve is not saved).
    QString ownFilePath() const;
    // The recovery file's bytes: a project file whose first row holds the curve's headings, so
    // that a restored curve shows the headings its table showed; and the curve read back from it.
    static std::string fileText(const StorageCurve& curve);
    static StorageCurve curveOf(std::string_view fileText);
    // How long after a change the curve is written.
    static constexpr int kWriteDelayMs = 2000;
    // A curve of this many rows or more is written on a thread of its own; a smaller one is
    // written at once (in a few milliseconds), its file in place before the event loop goes on.
    static constexpr std::size_t kBackgroundWriteRows = 50'000;

  private:
    void onCurveReplaced();
    void writeOrRemove();
    // Starts the write of the model's curve on a thread of its own.
    void startWrite();
    void writeEnded(std::uint64_t write);
    // The model's curve written before this returns (a running write is given up first).
    bool writeNow();
    // Gives up a running write, or waits for its rename; a file it put in place is this copy's.
    void stopWrite();
    bool takeLock();
    // Why the lock could not be taken, for the message of the failed write.
    std::string lockProblem() const;
    // Notes how a write ended: a success keeps the file, a failure is shown once with its reason.
    bool noteWrite(bool written, const std::string& problem = {});
    void removeOwnFile();
    QString folder() const;
    QString newestLeftFile(std::unique_ptr<QLockFile>& ownerLock) const;
    // The left file's curve, once the curve in hand may go, put in the session and in this copy;
    // the left file goes once this copy holds it.
    void restoreFrom(const QString& path, const std::string& bytes);
    void removeLeftFile(const QString& path);

    Application& m_app;
    QTimer m_timer;
    std::unique_ptr<QLockFile> m_lock;
    QLockFile::LockError m_lockError = QLockFile::NoError;
    bool m_unsaved = false;
    // This copy's file exists because this copy wrote it.
    bool m_written = false;
    bool m_failureShown = false;
    // The write running, if any, and its number (a newer write's end is never taken for it).
    std::unique_ptr<RecoveryFileWrite> m_write;
    std::uint64_t m_writes = 0;
    // The timer ran out while a write ran: the curve is written again once it has ended.
    bool m_writeAgain = false;
};

}  // namespace tavmeli
