#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "curve/StorageCurve.h"

namespace tavmeli {

// One write of the recovery file made on a thread of its own, so that a curve of a million rows
// keeps the window answering while its text is made and synced to the disk. The write works on a
// snapshot of the curve taken when it starts: the model may replace or change its own curve
// meanwhile. The file is replaced through a temporary
// file and a rename, so a failed or given-up write leaves the previous file as it was.
// A thread is started for each write, so that it writes with the rights the program has at that
// moment (a thread keeps those of the moment it was started).
class RecoveryFileWrite {
  public:
    // Starts writing the curve's recovery text to the path; `ended` is called on the writing
    // thread once the write has ended (put in place, failed or given up).
    RecoveryFileWrite(const QString& path, std::shared_ptr<const StorageCurve> curve,
                      std::function<void()> ended);
    // Gives up the write if it is still running and waits for its thread.
    ~RecoveryFileWrite();
    RecoveryFileWrite(const RecoveryFileWrite&) = delete;
    RecoveryFileWrite& operator=(const RecoveryFileWrite&) = delete;

    // Waits for the write to end; true when the file holds the curve.
    bool wait();
    // Once the write has ended: why it failed, in the system's words; empty when it did not.
    std::string problem() const { return m_problem; }
    // Gives up the write unless it is already in place, and waits; true when the file holds the
    // curve all the same (the rename was done before it could be given up).
    bool giveUp();

    // Hands the curve's recovery text to `block` in order, a block at a time; stops and returns
    // false as soon as `block` does.
    static bool forEachBlock(const StorageCurve& curve,
                             const std::function<bool(std::string_view)>& block);

  private:
    void run();

    const QString m_path;
    const std::shared_ptr<const StorageCurve> m_curve;
    const std::function<void()> m_ended;
    std::atomic<bool> m_givenUp = false;
    bool m_inPlace = false;  // set by the thread, read once it is joined
    std::string m_problem;   // likewise
    std::thread m_thread;
};

}  // namespace tavmeli
