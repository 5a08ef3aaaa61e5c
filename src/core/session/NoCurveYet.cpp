/*
 * Builds the one-row placeholder curve and recognises it by its empty elevation text alone.
 */
#include "session/NoCurveYet.h"

namespace tavmeli {

StorageCurve noCurveYet() {
    StorageCurve curve;
    curve.append("", "");
    return curve;
}

bool isNoCurveYet(const StorageCurve& curve) {
    return curve.empty() || (curve.size() == 1 && curve.front().elevation.empty());
}

}  // namespace tavmeli
