/*
 * Creates the input files of the terrain tests: GeoTIFFs sampled from a function, and polygon
 * boundaries as hand-written GeoJSON or through a GDAL vector driver. The GDAL writers gather
 * success in one flag instead of returning at a failed step, so that a dataset once created does
 * reach GDALClose, which finishes the file and frees it. A file should be read only after its
 * writer has returned true.
 */
#include "TerrainRasters.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QFile>
#include <cstdint>
#include <memory>

namespace tavmeli {

// Sets georeferencing, coordinate system and nodata value before the cells, and writes the mask
// last. `raster.elevation` must be set, because calling an empty std::function throws.
bool writeTestRaster(const QString& path, const TestRaster& raster) {
    // GetDriverByName finds nothing until the drivers are registered; calling this again is
    // harmless.
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    if (driver == nullptr) {
        return false;
    }
    GDALDataset* dataset = driver->Create(path.toUtf8().constData(), raster.width, raster.height,
                                          raster.bands, GDT_Float32, nullptr);
    if (dataset == nullptr) {
        return false;
    }
    // A copy that can be changed, since `raster` is const and SetGeoTransform is given a plain
    // pointer to doubles.
    std::array<double, 6> transform = raster.geoTransform;
    bool written = dataset->SetGeoTransform(transform.data()) == CE_None;
    if (raster.epsg) {
        OGRSpatialReference crs;
        written = written && crs.importFromEPSG(*raster.epsg) == OGRERR_NONE &&
                  dataset->SetSpatialRef(&crs) == CE_None;
    }
    std::vector<float> row(static_cast<std::size_t>(raster.width));
    // GDAL numbers bands from 1. Each band gets the same elevations.
    for (int band = 1; band <= raster.bands; ++band) {
        GDALRasterBand* target = dataset->GetRasterBand(band);
        if (raster.nodata) {
            written = written && target->SetNoDataValue(*raster.nodata) == CE_None;
        }
        for (int y = 0; y < raster.height && written; ++y) {
            for (int x = 0; x < raster.width; ++x) {
                // Half a cell is added to reach the centre: with the default transform, cell (0,
                // 0) is sampled at 500000.5, 3999999.5, as transform[5] is negative.
                const double cx = transform[0] + (x + 0.5) * transform[1];
                const double cy = transform[3] + (y + 0.5) * transform[5];
                row[static_cast<std::size_t>(x)] = static_cast<float>(raster.elevation(cx, cy));
            }
            written = target->RasterIO(GF_Write, 0, y, raster.width, 1, row.data(), raster.width, 1,
                                       GDT_Float32, 0, 0, nullptr) == CE_None;
        }
    }
    if (raster.valid && written) {
        // One mask serves the whole dataset, so reaching it through band 1 is enough. In it 255
        // means valid and 0 masked.
        written = dataset->CreateMaskBand(GMF_PER_DATASET) == CE_None;
        GDALRasterBand* mask = dataset->GetRasterBand(1)->GetMaskBand();
        std::vector<std::uint8_t> flags(static_cast<std::size_t>(raster.width));
        for (int y = 0; y < raster.height && written; ++y) {
            for (int x = 0; x < raster.width; ++x) {
                const double cx = transform[0] + (x + 0.5) * transform[1];
                const double cy = transform[3] + (y + 0.5) * transform[5];
                flags[static_cast<std::size_t>(x)] = raster.valid(cx, cy) ? 255 : 0;
            }
            written = mask->RasterIO(GF_Write, 0, y, raster.width, 1, flags.data(), raster.width, 1,
                                     GDT_Byte, 0, 0, nullptr) == CE_None;
        }
    }
    GDALClose(dataset);
    return written;
}

// Needs at least one point, as the first is repeated at the end to close the ring. Nine decimals
// keep degrees to about 0.1 mm on the ground, and fixed notation avoids exponents.
bool writeTestBoundary(const QString& path, const std::vector<std::pair<double, double>>& points,
                       int epsg) {
    QString ring;
    for (const auto& [x, y] : points) {
        ring += QStringLiteral("[%1,%2],").arg(x, 0, 'f', 9).arg(y, 0, 'f', 9);
    }
    ring += QStringLiteral("[%1,%2]")
                .arg(points.front().first, 0, 'f', 9)
                .arg(points.front().second, 0, 'f', 9);
    // The crs member makes GDAL read the coordinates in `epsg`; without it they would count as WGS
    // 84 degrees. The first arg fills %1 and the second %2.
    const QString text =
        QStringLiteral(
            R"({"type":"FeatureCollection","crs":{"type":"name","properties":{"name":"urn:ogc:def:crs:EPSG::%1"}},)"
            R"("features":[{"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":[[%2]]}}]})")
            .arg(epsg)
            .arg(ring);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}

bool writeTestBoundaryAs(const char* driver, const QString& path,
                         const std::vector<std::pair<double, double>>& points, int epsg) {
    GDALAllRegister();
    GDALDriver* vectors = GetGDALDriverManager()->GetDriverByName(driver);
    if (vectors == nullptr) {
        return false;
    }
    // No size and no bands: the dataset only holds vector layers.
    GDALDataset* file = vectors->Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr);
    if (file == nullptr) {
        return false;
    }
    OGRSpatialReference crs;
    crs.importFromEPSG(epsg);
    OGRLayer* layer = file->CreateLayer("boundary", &crs, wkbPolygon, nullptr);
    bool written = layer != nullptr;
    if (written) {
        OGRLinearRing ring;
        for (const auto& [x, y] : points) {
            ring.addPoint(x, y);
        }
        // Adds the first point again at the end, so callers pass each corner once.
        ring.closeRings();
        OGRPolygon polygon;
        polygon.addRing(&ring);
        OGRFeature feature(layer->GetLayerDefn());
        // addRing and SetGeometry both copy, so the local ring and polygon may go out of scope.
        feature.SetGeometry(&polygon);
        written = layer->CreateFeature(&feature) == OGRERR_NONE;
    }
    GDALClose(file);
    return written;
}

std::vector<std::pair<double, double>> transformedPoints(
    const std::vector<std::pair<double, double>>& points, int fromEpsg, int toEpsg) {
    OGRSpatialReference from;
    OGRSpatialReference to;
    from.importFromEPSG(fromEpsg);
    to.importFromEPSG(toEpsg);
    // EPSG defines 4326 with latitude first. This order makes x the longitude on both sides, as
    // GeoJSON needs: a point at 500000 in 32633 comes out with x = 15.
    from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    to.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const std::unique_ptr<OGRCoordinateTransformation> transform(
        OGRCreateCoordinateTransformation(&from, &to));
    std::vector<std::pair<double, double>> moved;
    // Taken by value, because Transform overwrites x and y in place and the caller's points must
    // stay as they are.
    for (auto [x, y] : points) {
        if (transform) {
            transform->Transform(1, &x, &y);
        }
        moved.emplace_back(x, y);
    }
    return moved;
}

}  // namespace tavmeli
