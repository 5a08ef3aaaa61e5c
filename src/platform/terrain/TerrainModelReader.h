#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace tavmeli {

enum class VerticalUnit { Metres, Feet };

// What to read: the raster (any single-band raster GDAL reads), an optional polygon file
// (GeoJSON, Shapefile, GeoPackage) bounding the cells that count, and the unit of its elevations.
struct TerrainRequest {
    QString rasterPath;
    QString boundaryPath;  // empty: every valid cell counts
    VerticalUnit verticalUnit = VerticalUnit::Metres;
};

// A terrain model as read: every cell's elevation in metres, row by row from the top left, NaN
// for one that does not count (nodata, or its centre outside the boundary).
struct TerrainModel {
    int width = 0;
    int height = 0;
    std::vector<float> cells;
    double cellWidth = 0.0;   // metres
    double cellHeight = 0.0;  // metres
    double cellArea = 0.0;    // square metres
    std::size_t countedCells = 0;
    float lowest = 0.0F;  // of the counted cells
    float highest = 0.0F;
    QString crsName;         // "WGS 84 / UTM zone 33N"
    QString horizontalUnit;  // "metre", "US survey foot" …, as the CRS names it
    // The boundary's rings in cell coordinates (x to the right, y down, 0..width, 0..height), for
    // drawing over a preview; empty without a boundary.
    std::vector<std::vector<QPointF>> boundaryRings;
};

struct TerrainReading {
    std::shared_ptr<const TerrainModel> model;
    QString problem;  // why it could not be read, with GDAL's own reason where it gave one
};

// Reads the model on the calling thread. `progress` gets the fraction done (0..1) now and then
// and answers false to cancel; a cancelled reading has neither model nor problem.
TerrainReading readTerrainModel(const TerrainRequest& request,
                                const std::function<bool(double fraction)>& progress = {});

}  // namespace tavmeli
