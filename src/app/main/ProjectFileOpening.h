#pragma once

#include <QString>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// A project file read and checked whole, aside from the window (it touches nothing shared, so it
// may run in the background): the curve, or where and why reading it failed.
struct ProjectFileOpening {
    StorageCurve curve;
    QString failure;  // the open-failure message's detail; empty when the curve was read
    bool ok() const { return failure.isEmpty(); }
};

// Reads the project file in the user's number format. Only a regular file is read, and only up
// to the size limit: a device, a FIFO or a folder is refused by its kind without reading from it.
// It is read in pieces, so its bytes are never held whole beside the curve read from them. The
// chart's from-data scale needs numbers in the first and last rows: a file without them fails.
ProjectFileOpening readProjectFileAside(const QString& path, const NumberSeparators& userFormat);

}  // namespace tavmeli
