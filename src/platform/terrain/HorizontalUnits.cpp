/*
 * Finds out how many metres one horizontal unit of a raster is, or explains why the raster cannot
 * be measured in lengths. Systems in degrees are turned down first, with a gdalwarp command that
 * names the UTM zone at the raster's centre; then whatever is neither projected nor local; then
 * units that are not a positive finite length. A caller has to look at `problem` before it uses
 * metresPerUnit.
 */
#include "platform/terrain/HorizontalUnits.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace tavmeli {
namespace {

// The EPSG code of the WGS 84 UTM zone around a longitude and latitude.
int utmZoneCode(double longitude, double latitude) {
    // Zones are 6 degrees wide and start at -180: longitude 13.4 gives floor(193.4 / 6) + 1 = 33,
    // so code 32633 in the north and 32733 in the south. Longitude 180 would give 61, which the
    // clamp brings back to 60.
    const int zone = std::clamp(static_cast<int>(std::floor((longitude + 180.0) / 6.0)) + 1, 1, 60);
    return (latitude < 0.0 ? 32700 : 32600) + zone;
}

// The raster's centre in longitude and latitude, when its system can say.
std::optional<std::array<double, 2>> centreInDegrees(GDALDataset& raster,
                                                     const OGRSpatialReference& crs) {
    std::array<double, 6> transform{};
    if (raster.GetGeoTransform(transform.data()) != CE_None) {
        return std::nullopt;
    }
    // Half the columns and half the rows from the origin, with the rotation terms, so the centre
    // is also right for a rotated raster.
    double x = transform[0] + transform[1] * raster.GetRasterXSize() / 2.0 +
               transform[2] * raster.GetRasterYSize() / 2.0;
    double y = transform[3] + transform[4] * raster.GetRasterXSize() / 2.0 +
               transform[5] * raster.GetRasterYSize() / 2.0;
    // The geographic system underlying `crs` itself, so no change of datum is involved. The clone
    // belongs to the caller.
    std::unique_ptr<OGRSpatialReference> geographic(crs.CloneGeogCS());
    if (!geographic) {
        return std::nullopt;
    }
    OGRSpatialReference source(crs);
    // Keeps longitude in x and latitude in y, the order in which utmZoneCode() takes them.
    source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    geographic->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toDegrees(
        OGRCreateCoordinateTransformation(&source, geographic.get()));
    if (!toDegrees || !toDegrees->Transform(1, &x, &y)) {
        return std::nullopt;
    }
    return std::array<double, 2>{x, y};
}

}  // namespace

HorizontalUnits horizontalUnits(GDALDataset& raster, const QString& fileName) {
    HorizontalUnits units;
    const OGRSpatialReference* crs = raster.GetSpatialRef();
    // A raster without a system is accepted as metres: no problem is written and metresPerUnit
    // keeps its default.
    if (crs == nullptr || crs->IsEmpty()) {
        units.unitName = QStringLiteral("metre (the raster names no coordinate system)");
        return units;
    }
    units.crsName = QString::fromUtf8(crs->GetName() != nullptr ? crs->GetName() : "");
    if (crs->IsGeographic()) {
        const auto centre = centreInDegrees(raster, *crs);
        // The code only fills in the example command, so a fixed zone will do when the centre
        // cannot be worked out.
        const int code = centre ? utmZoneCode((*centre)[0], (*centre)[1]) : 32633;
        units.problem =
            QStringLiteral(
                "The coordinate system of %1, %2, is a geographic coordinate system in degrees; "
                "reproject it to a projected one, for example: gdalwarp -t_srs EPSG:%3 in.tif "
                "out.tif")
                .arg(fileName, units.crsName)
                .arg(code);
        return units;
    }
    // Local systems pass because they too can carry a unit of length.
    if (!crs->IsProjected() && !crs->IsLocal()) {
        units.problem = QStringLiteral(
                            "The coordinate system of %1, %2, is not a projected one in metres or "
                            "feet; reproject it, for example: gdalwarp -t_srs EPSG:32633 in.tif "
                            "out.tif")
                            .arg(fileName, units.crsName);
        return units;
    }
    const char* name = nullptr;
    // Gives the metres in one unit, such as 0.3048 for the international foot, and points `name`
    // at the unit's name.
    units.metresPerUnit = crs->GetLinearUnits(&name);
    units.unitName = QString::fromUtf8(name != nullptr ? name : "metre");
    // The finite check is needed for NaN, which `<= 0.0` alone would let through.
    if (!std::isfinite(units.metresPerUnit) || units.metresPerUnit <= 0.0) {
        units.problem = QStringLiteral(
                            "The coordinate system of %1, %2, has no usable unit of "
                            "length.")
                            .arg(fileName, units.crsName);
    }
    return units;
}

}  // namespace tavmeli
