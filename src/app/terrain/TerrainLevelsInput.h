#pragma once

#include <QString>

#include "numbers/NumberSeparators.h"
#include "terrain/CapacityTable.h"

namespace tavmeli {

// The levels as the dialog's boxes give them: a step typed in the user's number format, or a
// number of rows; the top typed, or empty for the highest cell.
struct TerrainLevelsInput {
    bool byRows = false;
    QString stepText;
    int rows = 0;
    QString topText;
};

struct TerrainLevelsChoice {
    CapacityLevels levels;
    QString problem;  // what is wrong with the typed texts; empty when the levels stand
};

TerrainLevelsChoice terrainLevels(const TerrainLevelsInput& input, const NumberSeparators& format);

// Whether two choices of levels give the same table.
bool sameLevels(const CapacityLevels& a, const CapacityLevels& b);

}  // namespace tavmeli
