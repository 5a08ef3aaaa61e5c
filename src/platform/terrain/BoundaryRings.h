#pragma once

#include <QString>
#include <array>
#include <vector>

#include "terrain/CellSpans.h"

class OGRSpatialReference;

namespace tavmeli {

struct BoundaryRings {
    std::vector<std::vector<CellPoint>> rings;  // in the raster's cell coordinates
    QString problem;
};

// The rings of the polygons and multipolygons of a vector file's first layer (GeoJSON,
// Shapefile, GeoPackage …), moved into the raster's coordinate system when the file names
// another, then into cell coordinates through the raster's north-up `geoTransform`.
BoundaryRings readBoundaryRings(const QString& path, const OGRSpatialReference* rasterCrs,
                                const std::array<double, 6>& geoTransform);

}  // namespace tavmeli
