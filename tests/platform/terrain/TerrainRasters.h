#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavmeli {

// A raster for a test, written by GDAL's own GTiff driver: its size, georeferencing, coordinate
// system (an EPSG code, or none) and elevations from the centre of each cell in the raster's
// own units.
struct TestRaster {
    int width = 0;
    int height = 0;
    std::array<double, 6> geoTransform{500000.0, 1.0, 0.0, 4000000.0, 0.0, -1.0};
    std::optional<int> epsg = 32633;
    std::optional<double> nodata;
    int bands = 1;
    std::function<double(double x, double y)> elevation;
    // When given, an internal mask of the valid cells (no nodata value needed).
    std::function<bool(double x, double y)> valid;
};

// Writes `raster` to `path`; false when GDAL could not.
bool writeTestRaster(const QString& path, const TestRaster& raster);

// Writes a GeoJSON file of one polygon with the ring `points` (in the coordinates of `epsg`).
bool writeTestBoundary(const QString& path, const std::vector<std::pair<double, double>>& points,
                       int epsg);

// The same polygon through one of GDAL's vector drivers ("GPKG", "ESRI Shapefile").
bool writeTestBoundaryAs(const char* driver, const QString& path,
                         const std::vector<std::pair<double, double>>& points, int epsg);

// `points` moved from one EPSG system to another (x east, y north; longitude before latitude).
std::vector<std::pair<double, double>> transformedPoints(
    const std::vector<std::pair<double, double>>& points, int fromEpsg, int toEpsg);

}  // namespace tavmeli
