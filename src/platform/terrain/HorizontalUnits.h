#pragma once

#include <QString>

class GDALDataset;

namespace tavmeli {

// What a raster's coordinate system says about its cells: metres per horizontal unit and the
// names to show, or why the raster cannot be used as it is.
struct HorizontalUnits {
    double metresPerUnit = 1.0;
    QString crsName;
    QString unitName;
    QString problem;
};

// A projected (or local) system in metres or feet is taken; a geographic one in degrees is
// refused with a gdalwarp command that reprojects it to the UTM zone of the raster's centre. A
// raster without a coordinate system is taken as metres, and the unit's name says so.
HorizontalUnits horizontalUnits(GDALDataset& raster, const QString& fileName);

}  // namespace tavmeli
