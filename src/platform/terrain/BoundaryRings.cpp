/*
 * Reads the polygon rings of a vector file's first layer through GDAL and turns their points into
 * raster cell coordinates. Each feature's geometry is first taken apart into a flat list of rings,
 * then each point is moved into the raster's coordinate system if needed and divided by the cell
 * size. Failures come back as text in `problem`; rings gathered before a failure stay in the
 * result, so `problem` has to be looked at first.
 */
#include "platform/terrain/BoundaryRings.h"

#include <gdal_priv.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "platform/terrain/GdalErrorCapture.h"

namespace tavmeli {
namespace {

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};

// Outer and inner rings go into the same list with no mark of which is which. The pointers are
// borrowed from the polygon, which must outlive them.
void addPolygon(const OGRPolygon& polygon, std::vector<const OGRLinearRing*>& rings) {
    if (polygon.getExteriorRing() != nullptr) {
        rings.push_back(polygon.getExteriorRing());
    }
    for (int i = 0; i < polygon.getNumInteriorRings(); ++i) {
        rings.push_back(polygon.getInteriorRing(i));
    }
}

// The polygons of one feature's geometry; curved ones as their straight approximation.
void addGeometry(const OGRGeometry& geometry, std::vector<std::unique_ptr<OGRGeometry>>& kept,
                 std::vector<const OGRLinearRing*>& rings) {
    // Flattening drops the Z and M variants of the type, so a polygon with heights is matched as
    // well.
    const OGRwkbGeometryType type = wkbFlatten(geometry.getGeometryType());
    if (type == wkbPolygon) {
        addPolygon(*geometry.toPolygon(), rings);
    } else if (type == wkbMultiPolygon || type == wkbGeometryCollection) {
        // Parts may be collections or curves themselves, hence the recursion. Points and straight
        // lines match no branch and add nothing.
        for (const OGRGeometry* part : *geometry.toGeometryCollection()) {
            addGeometry(*part, kept, rings);
        }
    } else if (geometry.hasCurveGeometry()) {
        // getLinearGeometry() returns a new geometry that the caller owns. `kept` holds it because
        // `rings` will point into it; growing the vector moves only the owning pointers, not the
        // geometries.
        kept.emplace_back(geometry.getLinearGeometry());
        if (kept.back()) {
            addGeometry(*kept.back(), kept, rings);
        }
    }
}

}  // namespace

BoundaryRings readBoundaryRings(const QString& path, const OGRSpatialReference* rasterCrs,
                                const std::array<double, 6>& geoTransform) {
    BoundaryRings result;
    const QString name = QFileInfo(path).fileName();
    // Has to exist before the file is opened: its constructor registers GDAL's drivers and starts
    // catching the messages that reason() returns below.
    GdalErrorCapture errors;
    const std::unique_ptr<GDALDataset, DatasetCloser> file(GDALDataset::FromHandle(GDALOpenEx(
        QFile::encodeName(path).constData(),
        GDAL_OF_VECTOR | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR, nullptr, nullptr, nullptr)));
    if (!file) {
        result.problem = QStringLiteral("Cannot read the boundary %1: %2")
                             .arg(name, errors.reason(QStringLiteral("not a vector file")));
        return result;
    }
    OGRLayer* layer = file->GetLayerCount() > 0 ? file->GetLayer(0) : nullptr;
    if (layer == nullptr) {
        result.problem = QStringLiteral("The boundary %1 has no layer.").arg(name);
        return result;
    }
    std::unique_ptr<OGRCoordinateTransformation> toRaster;
    const OGRSpatialReference* boundaryCrs = layer->GetSpatialRef();
    // When either side names no coordinate system, the boundary's coordinates are taken as already
    // being the raster's.
    if (rasterCrs != nullptr && boundaryCrs != nullptr && !boundaryCrs->IsSame(rasterCrs)) {
        OGRSpatialReference from(*boundaryCrs);
        OGRSpatialReference to(*rasterCrs);
        // Some systems, EPSG:4326 among them, define latitude as the first axis. The traditional
        // order keeps x as easting or longitude on both sides; it is set on copies, so the layer's
        // and the raster's own objects stay unchanged.
        from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        to.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        toRaster.reset(OGRCreateCoordinateTransformation(&from, &to));
        if (!toRaster) {
            result.problem =
                QStringLiteral(
                    "The boundary %1 cannot be moved into the raster's coordinate "
                    "system: %2")
                    .arg(name, errors.reason(QStringLiteral("no transformation is known")));
            return result;
        }
    }
    for (const auto& feature : *layer) {
        const OGRGeometry* geometry = feature->GetGeometryRef();
        if (geometry == nullptr) {
            continue;
        }
        // Both lists live for one feature only, since the rings point into a geometry that goes
        // away with it.
        std::vector<std::unique_ptr<OGRGeometry>> kept;
        std::vector<const OGRLinearRing*> rings;
        addGeometry(*geometry, kept, rings);
        for (const OGRLinearRing* ring : rings) {
            std::vector<CellPoint> points;
            points.reserve(static_cast<std::size_t>(ring->getNumPoints()));
            for (int i = 0; i < ring->getNumPoints(); ++i) {
                double x = ring->getX(i);
                double y = ring->getY(i);
                if (toRaster && !toRaster->Transform(1, &x, &y)) {
                    result.problem = QStringLiteral(
                                         "A point of the boundary %1 lies outside the raster's "
                                         "coordinate system.")
                                         .arg(name);
                    return result;
                }
                // With an origin of (500000, 4200000) and cells of 2 by -2, the point (500010,
                // 4199990) becomes column 5, row 5. The rotation terms 2 and 4 are not used.
                points.push_back({(x - geoTransform[0]) / geoTransform[1],
                                  (y - geoTransform[3]) / geoTransform[5]});
            }
            // Fewer than three points enclose no area.
            if (points.size() >= 3) {
                result.rings.push_back(std::move(points));
            }
        }
    }
    if (result.rings.empty()) {
        result.problem =
            QStringLiteral("The boundary %1 holds no polygon in its first layer.").arg(name);
    }
    return result;
}

}  // namespace tavmeli
