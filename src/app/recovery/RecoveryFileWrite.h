#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "curve/StorageCurve.h"

namespace tavmeli {

class BackgroundJob;

// One write of the recovery file made as a background job on a thread of its own, so that a curve
// of a million rows keeps the window answering while its text is made and synced to the disk. The
// write works on a snapshot of the curve taken when it starts: the model may replace or change its
// own curve meanwhile. The file is replaced through a
// temporary file and a rename, so a failed or given-up write leaves the previous file as it was. A
// thread is started for each write, so that it writes with the rights the program has at that
// moment (a thread keeps those of the moment it was started). Waiting for a write (to give it up
// at a save, an Open or the program's end) holds the event loop for one block of rows at most.
class RecoveryFileWrite {
  public:
    // Starts writing the curve's recovery text to the path; `ended` is called on the event loop's
    // thread once the write has ended (put in place, failed or given up), unless it was waited
    // for or given up before.
    RecoveryFileWrite(const QString& path, std::shared_ptr<const StorageCurve> curve,
                      std::function<void()> ended);
    // Gives up the write if it is still running and waits for its end.
    ~RecoveryFileWrite();
    RecoveryFileWrite(const RecoveryFileWrite&) = delete;
    RecoveryFileWrite& operator=(const RecoveryFileWrite&) = delete;

    // Waits for the write to end; true when the file holds the curve.
    bool wait();
    // Once the write has ended: why it failed, in the system's words; empty when it did not.
    std::string problem() const;
    // Gives up the write unless it is already in place, and waits; true when the file holds the
    // curve all the same (the rename was done before it could be given up).
    bool giveUp();

    // Hands the curve's recovery text to `block` in order, a block at a time; stops and returns
    // false as soon as `block` does.
    static bool forEachBlock(const StorageCurve& curve,
                             const std::function<bool(std::string_view)>& block);

  private:
    // What the write's thread leaves, read once it has ended.
    struct Outcome {
        bool inPlace = false;
        std::string problem;
    };

    std::shared_ptr<Outcome> m_outcome = std::make_shared<Outcome>();
    std::unique_ptr<BackgroundJob> m_job;
};

}  // namespace tavmeli
