/*
 * Opens a raster through GDAL, checks that its cells can be measured in square metres, and copies
 * its single band into a shared TerrainModel. The checks run in order, and the first that fails
 * returns a null model with a sentence for the user. Header, units and boundary are settled before
 * memory is taken for the cells. The geotransform serves twice: it sizes the cells and it places
 * the boundary's rings on the grid.
 */
#include "platform/terrain/TerrainModelReader.h"

#include <gdal_priv.h>

#include <QFile>
#include <QFileInfo>
#include <array>
#include <memory>
#include <new>

#include "platform/terrain/BoundaryRings.h"
#include "platform/terrain/ElevationReading.h"
#include "platform/terrain/GdalErrorCapture.h"
#include "platform/terrain/HorizontalUnits.h"

namespace tavmeli {
namespace {

// The largest model read whole into memory (1.6 GB of cells); a larger one is refused with the
// way to make it smaller.
constexpr std::size_t maxCells = std::size_t{400'000'000};
// The international foot, for elevations only: 100 ft becomes 30.48 m. Horizontal lengths have
// their own factor, metresPerUnit.
constexpr float metresPerFoot = 0.3048F;

// Lets the unique_ptr below close the dataset on every way out, early refusals included.
struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};

// A refusal has a null model and a reason, which sets it apart from a cancelled reading, where
// both are empty.
TerrainReading refused(QString problem) {
    return {nullptr, std::move(problem)};
}

// Why the geotransform cannot give square metres per cell, or nothing when it can.
QString geoTransformProblem(GDALDataset& raster, const QString& name,
                            std::array<double, 6>& transform) {
    // In GDAL's order, [1] and [5] are the cell's width and height, [2] and [4] the rotation
    // terms.
    if (raster.GetGeoTransform(transform.data()) != CE_None) {
        return QStringLiteral(
                   "%1 has no georeferencing (no geotransform), so the size of its "
                   "cells is unknown.")
            .arg(name);
    }
    // Without rotation, x depends on the column alone and y on the row alone, so width times
    // height is the cell's area.
    if (transform[2] != 0.0 || transform[4] != 0.0) {
        return QStringLiteral(
                   "%1 is a rotated grid (rotation terms %2 and %3 in its "
                   "geotransform); warp it to a north-up grid first, for example: "
                   "gdalwarp in.tif out.tif")
            .arg(name)
            .arg(transform[2])
            .arg(transform[4]);
    }
    // One test of the product catches a NaN or an infinity in either size. Negative sizes pass,
    // since a north-up grid has a negative row step.
    if (!std::isfinite(transform[1] * transform[5]) || transform[1] == 0.0 || transform[5] == 0.0) {
        return QStringLiteral("%1 gives its cells no size in its geotransform.").arg(name);
    }
    return {};
}

// Keeps the order of rings and points, and an empty ring stays as an empty entry.
std::vector<std::vector<QPointF>> ringsForPreview(
    const std::vector<std::vector<CellPoint>>& rings) {
    std::vector<std::vector<QPointF>> preview;
    preview.reserve(rings.size());
    for (const auto& ring : rings) {
        auto& points = preview.emplace_back();
        points.reserve(ring.size());
        for (const CellPoint point : ring) {
            points.emplace_back(point.x, point.y);
        }
    }
    return preview;
}

}  // namespace

TerrainReading readTerrainModel(const TerrainRequest& request,
                                const std::function<bool(double fraction)>& progress) {
    // Has to exist before the raster is opened, since a failed open takes its reason from here.
    GdalErrorCapture errors;
    const QString name = QFileInfo(request.rasterPath).fileName();
    // The verbose flag makes GDAL report an error even when no driver recognises the file. The
    // encoded name is a temporary that lives until the call ends.
    const std::unique_ptr<GDALDataset, DatasetCloser> raster(GDALDataset::FromHandle(GDALOpenEx(
        QFile::encodeName(request.rasterPath).constData(),
        GDAL_OF_RASTER | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR, nullptr, nullptr, nullptr)));
    if (!raster) {
        return refused(QStringLiteral("Cannot read the terrain model %1: %2")
                           .arg(name, errors.reason(QStringLiteral("not a raster"))));
    }
    const int bands = raster->GetRasterCount();
    if (bands != 1) {
        return refused(
            bands == 0
                ? QStringLiteral("%1 holds no raster band of elevations.").arg(name)
                : QStringLiteral("%1 has %2 bands; a terrain model has one band of elevations. "
                                 "Take out the band that holds them, for example: gdal_translate "
                                 "-b 1 in.tif out.tif")
                      .arg(name)
                      .arg(bands));
    }
    std::array<double, 6> transform{};
    if (QString problem = geoTransformProblem(*raster, name, transform); !problem.isEmpty()) {
        return refused(problem);
    }
    const HorizontalUnits units = horizontalUnits(*raster, name);
    if (!units.problem.isEmpty()) {
        return refused(units.problem);
    }
    auto model = std::make_shared<TerrainModel>();
    model->width = raster->GetRasterXSize();
    model->height = raster->GetRasterYSize();
    // Widened before multiplying: 50,000 × 50,000 is 2.5 billion, which overflows a 32-bit int.
    const std::size_t cellCount =
        static_cast<std::size_t>(model->width) * static_cast<std::size_t>(model->height);
    // 20,000 × 20,000 is exactly the limit and still passes; one more column is refused.
    if (cellCount > maxCells) {
        return refused(QStringLiteral("%1 has %2 × %3 cells, more than can be read at once; "
                                      "make its cells larger, for example: gdalwarp -tr 2 2 "
                                      "in.tif out.tif")
                           .arg(name)
                           .arg(model->width)
                           .arg(model->height));
    }
    // The sign gives only the direction of the axis. Steps of 2 and -2 feet at 0.3048 give 0.6096
    // m each way, about 0.37 m² a cell.
    model->cellWidth = std::abs(transform[1]) * units.metresPerUnit;
    model->cellHeight = std::abs(transform[5]) * units.metresPerUnit;
    model->cellArea = model->cellWidth * model->cellHeight;
    model->crsName = units.crsName;
    model->horizontalUnit = units.unitName;

    // Stays empty without a boundary; the read below then gets a null pointer, so "no boundary"
    // differs from "nothing inside".
    std::vector<std::vector<CellSpan>> spans;
    if (!request.boundaryPath.isEmpty()) {
        BoundaryRings boundary =
            readBoundaryRings(request.boundaryPath, raster->GetSpatialRef(), transform);
        if (!boundary.problem.isEmpty()) {
            return refused(boundary.problem);
        }
        spans = cellSpansInside(boundary.rings, model->width, model->height);
        model->boundaryRings = ringsForPreview(boundary.rings);
    }
    // Up to 1.6 GB is asked for here, so a failed allocation is turned into a refusal instead of
    // leaving as an exception.
    try {
        model->cells.resize(cellCount);
    } catch (const std::bad_alloc&) {
        return refused(QStringLiteral("%1 has %2 × %3 cells, more than the memory can hold.")
                           .arg(name)
                           .arg(model->width)
                           .arg(model->height));
    }
    const float verticalScale = request.verticalUnit == VerticalUnit::Feet ? metresPerFoot : 1.0F;
    const ElevationReading reading =
        readElevations(*raster->GetRasterBand(1), request.boundaryPath.isEmpty() ? nullptr : &spans,
                       verticalScale, progress, *model);
    // Tested before the problem, so a cancelled reading is not shown as an error; the partly read
    // model is dropped.
    if (reading.cancelled) {
        return {};
    }
    if (!reading.problem.isEmpty()) {
        return refused(
            QStringLiteral("Cannot read the terrain model %1. %2").arg(name, reading.problem));
    }
    // Without a counted cell, lowest and highest would mean nothing.
    if (model->countedCells == 0) {
        return refused(
            request.boundaryPath.isEmpty()
                ? QStringLiteral("%1 holds no elevation: every cell is nodata.").arg(name)
                : QStringLiteral("No cell of %1 with an elevation lies inside the "
                                 "boundary %2.")
                      .arg(name, QFileInfo(request.boundaryPath).fileName()));
    }
    // The model becomes const here, so those who share it cannot change it.
    return {std::move(model), {}};
}

}  // namespace tavmeli
