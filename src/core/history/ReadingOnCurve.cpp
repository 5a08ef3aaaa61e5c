/*
 * Builds a reading from a level by looking up its volume on the curve and, from that volume, the
 * percent full; a lookup without a volume returns early with the level alone.
 */
#include "history/ReadingOnCurve.h"

#include "numbers/NumberParsing.h"
#include "query/PercentFull.h"
#include "query/VolumeAtLevel.h"

namespace tavmeli {

HistoryReading historyReadingOnCurve(double level, const StorageCurve& curve,
                                     const NumberSeparators& format, CurveElevationIndex& index) {
    HistoryReading reading;
    reading.level = level;
    const LevelVolume volume = volumeAtLevel(level, curve, format, index);
    if (volume.outcome != LevelVolumeOutcome::Volume) {
        return reading;
    }
    reading.volume = volume.volume;
    // A last volume that does not parse leaves percent full empty but keeps the volume.
    if (const std::optional<double> full = toDoubleLocale(curve.back().volume, format)) {
        reading.percentFull = percentFull(volume.volume, *full);
    }
    return reading;
}

}  // namespace tavmeli
