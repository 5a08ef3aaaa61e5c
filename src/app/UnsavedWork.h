#pragma once

namespace tavmeli {

// Told whether the curve in the model is kept in a file, so that a curve that is not can be kept
// elsewhere until it is (the composition gives the curve recovery for it).
class UnsavedWork {
  public:
    virtual ~UnsavedWork() = default;

    // The curve just put in the model is not in any file (an import, a New, a restore).
    virtual void markUnsaved() = 0;
    // A save ended: after a successful one the curve is in a file.
    virtual void saveEnded(bool saved) = 0;
    // The program ends cleanly: nothing is left to keep.
    virtual void programEnds() = 0;
};

}  // namespace tavmeli
