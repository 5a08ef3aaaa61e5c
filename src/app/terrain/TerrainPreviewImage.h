#pragma once

#include <QImage>
#include <QSize>

#include "platform/terrain/TerrainModelReader.h"

namespace tavmeli {

// A picture of the model for the dialog's preview: the counted cells in colours from the lowest
// (blue) to the highest (white), shaded as lit from the north-west, cells that do not count
// transparent, and the boundary's rings drawn over it. At most `bounds` in size, keeping the
// model's proportions (cells sampled, not averaged, so a large model takes little time).
// Touches nothing shared: it may be made on a worker thread.
QImage terrainPreviewImage(const TerrainModel& model, QSize bounds);

}  // namespace tavmeli
