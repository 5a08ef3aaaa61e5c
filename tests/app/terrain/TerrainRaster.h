#pragma once

// Terrain models for the window tests, written by GDAL's own GeoTIFF driver.
#include <cpl_conv.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <QString>
#include <cmath>
#include <optional>
#include <vector>

namespace tavmeli::testing {

struct TerrainRaster {
    int width = 0;
    int height = 0;
    double cellSize = 1.0;  // metres, square cells
    std::vector<float> cells;
    std::optional<double> nodata;
    int epsg = 32633;  // WGS 84 / UTM zone 33N
};

// The raster's top left corner in its coordinate system.
constexpr double kRasterLeft = 500000.0;
constexpr double kRasterTop = 4'000'000.0;

// A paraboloid bowl of 51 × 51 two-metre cells, 100 m at its centre cell, cut round by nodata
// cells beyond 24 cells from the centre. Its coefficient puts no cell on a level of half metres.
inline TerrainRaster bowlRaster() {
    TerrainRaster raster;
    raster.width = 51;
    raster.height = 51;
    raster.cellSize = 2.0;
    raster.nodata = -9999.0;
    raster.cells.resize(static_cast<std::size_t>(raster.width * raster.height));
    for (int row = 0; row < raster.height; ++row) {
        for (int column = 0; column < raster.width; ++column) {
            const int i = column - 25;
            const int j = row - 25;
            const int squared = i * i + j * j;
            raster.cells[static_cast<std::size_t>(row * raster.width + column)] =
                squared > 24 * 24 ? -9999.0F : static_cast<float>(100.0 + 0.0371 * squared);
        }
    }
    return raster;
}

// Writes the raster as a one-band float32 GeoTIFF, north up; false when GDAL failed.
inline bool writeGeoTiff(const QString& path, const TerrainRaster& raster) {
    GDALAllRegister();
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    if (driver == nullptr) {
        return false;
    }
    GDALDatasetH dataset = GDALCreate(driver, path.toLocal8Bit().constData(), raster.width,
                                      raster.height, 1, GDT_Float32, nullptr);
    if (dataset == nullptr) {
        return false;
    }
    double transform[6] = {kRasterLeft, raster.cellSize, 0.0, kRasterTop, 0.0, -raster.cellSize};
    GDALSetGeoTransform(dataset, transform);
    OGRSpatialReferenceH crs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(crs, raster.epsg);
    char* wkt = nullptr;
    OSRExportToWkt(crs, &wkt);
    GDALSetProjection(dataset, wkt);
    CPLFree(wkt);
    OSRDestroySpatialReference(crs);
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    if (raster.nodata) {
        GDALSetRasterNoDataValue(band, *raster.nodata);
    }
    std::vector<float> cells = raster.cells;
    const CPLErr written =
        GDALRasterIO(band, GF_Write, 0, 0, raster.width, raster.height, cells.data(), raster.width,
                     raster.height, GDT_Float32, 0, 0);
    GDALClose(dataset);
    return written == CE_None;
}

// The flooded area (m²) and the volume below the level (m³) summed cell by cell, the plain way.
struct Flooded {
    double area = 0.0;
    double volume = 0.0;
};

// Only the cells left of `columnsCounted` count, when it is given.
inline Flooded floodedBelow(const TerrainRaster& raster, double level,
                            std::optional<int> columnsCounted = std::nullopt) {
    Flooded flooded;
    const double cellArea = raster.cellSize * raster.cellSize;
    for (std::size_t k = 0; k < raster.cells.size(); ++k) {
        const float cell = raster.cells[k];
        if (raster.nodata && cell == static_cast<float>(*raster.nodata)) {
            continue;
        }
        if (columnsCounted && static_cast<int>(k % std::size_t(raster.width)) >= *columnsCounted) {
            continue;
        }
        if (cell < level) {
            flooded.area += cellArea;
            flooded.volume += (level - cell) * cellArea;
        }
    }
    return flooded;
}

}  // namespace tavmeli::testing
