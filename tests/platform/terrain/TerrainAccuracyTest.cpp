/*
 * Checks the flooded area and volume worked out from a terrain raster against shapes whose
 * geometry is known by formula. rasterOf turns a case into a raster, which is written as a GeoTIFF
 * and read back by readTerrainModel; the cells and cell area then go to capacityTable, and its
 * rows at five levels are compared with the formula. The formulas are in metres while a raster may
 * be in feet, so a wrong unit conversion shows as a wrong area or volume. The cases share one
 * folder and overwrite model.tif in turn.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>
#include <optional>

#include "TerrainRasters.h"
#include "platform/terrain/TerrainModelReader.h"
#include "terrain/CapacityTable.h"

namespace tavmeli {
namespace {

using std::numbers::pi;

constexpr double usSurveyFoot = 1200.0 / 3937.0;
constexpr double foot = 0.3048;

// A surface of revolution about the grid's centre with its closed-form flooded area and volume
// (metres) at a level h above its lowest point.
struct Surface {
    // Null marks a box: rasterOf then draws floor and rim itself, and the test compares to 1e-9
    // instead of 0.5 %.
    double (*elevation)(double r);
    double (*area)(double h);
    double (*volume)(double h);
};

// An inverted cone of slope 1 and a paraboloid bowl z = r² / 400.
const Surface cone{[](double r) { return r; }, [](double h) { return pi * h * h; },
                   [](double h) { return pi * h * h * h / 3.0; }};
// At level h the water's edge is at r² = 400 h, which gives the area; the volume is its integral
// over h. At h = 10 m that is about 12566 m² and 62832 m³.
const Surface bowl{[](double r) { return r * r / 400.0; }, [](double h) { return pi * 400.0 * h; },
                   [](double h) { return pi * 200.0 * h * h; }};

// A flat-bottomed box: a floor of 48 × 48 cells of 2 m at 0 m, a rim at 10 m around it, and in
// one case a hole of nodata five cells wide through the floor.
const Surface boxFloor{nullptr, [](double /*h*/) { return 48.0 * 48.0 * 4.0; },
                       [](double h) { return 48.0 * 48.0 * 4.0 * h; }};
const Surface boxWithHole{nullptr, [](double /*h*/) { return 43.0 * 48.0 * 4.0; },
                          [](double h) { return 43.0 * 48.0 * 4.0 * h; }};

struct Case {
    const char* name;
    Surface surface;
    int epsg = 32633;
    double cellSize = 1.0;       // in the raster's horizontal unit
    // Has to match `epsg`: the reader is not given this factor, and the test uses it to draw the
    // shape and to predict the cell area.
    double metresPerUnit = 1.0;  // of the raster's horizontal unit
    VerticalUnit verticalUnit = VerticalUnit::Metres;
    enum class Boundary { None, WestHalf, WestHalfInDegrees } boundary = Boundary::None;
    bool hole = false;
};

constexpr int radialCells = 400;
// 48 floor cells and one rim cell on either side. Centres lie at odd metres from the middle, so 47
// is floor and 49 is rim.
constexpr int boxCells = 50;

TestRaster rasterOf(const Case& c) {
    TestRaster raster;
    const int cells = c.surface.elevation != nullptr ? radialCells : boxCells;
    raster.width = cells;
    raster.height = cells;
    raster.epsg = c.epsg;
    const double origin[2] = {c.epsg == 2263 ? 1000000.0 : 500000.0,
                              c.epsg == 2263 ? 200000.0 : 4000000.0};
    raster.geoTransform = {origin[0], c.cellSize, 0.0, origin[1], 0.0, -c.cellSize};
    const double centreX = origin[0] + cells * c.cellSize / 2.0;
    const double centreY = origin[1] - cells * c.cellSize / 2.0;
    const double verticalMetres = c.verticalUnit == VerticalUnit::Feet ? foot : 1.0;
    raster.nodata = -9999.0;
    // Captures the case by value, as the function is called after rasterOf has returned. Heights
    // are divided into the raster's vertical unit: 30.48 m is stored as 100 in feet.
    raster.elevation = [c, centreX, centreY, verticalMetres](double x, double y) {
        const double dx = (x - centreX) * c.metresPerUnit;
        const double dy = (y - centreY) * c.metresPerUnit;
        if (c.surface.elevation != nullptr) {
            return c.surface.elevation(std::hypot(dx, dy)) / verticalMetres;
        }
        // Tested before the rim, so the hole runs the full height of the grid. It takes the
        // columns with centres at 11, 13, 15, 17 and 19 m, leaving 43 of 48 floor columns.
        if (c.hole && dx > 10.0 && dx < 20.0) {
            return -9999.0;
        }
        return std::abs(dx) < 48.0 && std::abs(dy) < 48.0 ? 0.0 : 10.0;
    };
    return raster;
}

// A rectangle over the western half of the grid, just past its edges.
std::vector<std::pair<double, double>> westHalf() {
    const double west = 500000.0 - 10.0;
    // x = 500200 is the edge between columns 199 and 200, so no cell centre lies on the cut and
    // exactly half the columns are kept.
    const double middle = 500000.0 + radialCells / 2.0;
    const double north = 4000000.0 + 10.0;
    const double south = 4000000.0 - radialCells - 10.0;
    return {{west, north}, {middle, north}, {middle, south}, {west, south}};
}

TEST(TerrainAccuracy, AreaAndVolumeAgreeWithTheClosedForm) {
    using Boundary = Case::Boundary;
    const Case cases[] = {
        {"box", boxFloor, 32633, 2.0},
        {"box with a nodata hole", boxWithHole, 32633, 2.0, 1.0, VerticalUnit::Metres,
         Boundary::None, true},
        {"cone", cone},
        {"bowl", bowl},
        {"bowl in vertical feet", bowl, 32633, 1.0, 1.0, VerticalUnit::Feet},
        {"bowl on a grid in US survey feet", bowl, 2263, 3.0, usSurveyFoot},
        {"bowl cut in half by a boundary", bowl, 32633, 1.0, 1.0, VerticalUnit::Metres,
         Boundary::WestHalf},
        {"bowl cut by a boundary in degrees", bowl, 32633, 1.0, 1.0, VerticalUnit::Metres,
         Boundary::WestHalfInDegrees},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TerrainRequest request;
        request.rasterPath = folder.filePath(QStringLiteral("model.tif"));
        request.verticalUnit = c.verticalUnit;
        ASSERT_TRUE(writeTestRaster(request.rasterPath, rasterOf(c)));
        if (c.boundary != Boundary::None) {
            request.boundaryPath = folder.filePath(QStringLiteral("boundary.geojson"));
            const bool inDegrees = c.boundary == Boundary::WestHalfInDegrees;
            ASSERT_TRUE(writeTestBoundary(
                request.boundaryPath,
                inDegrees ? transformedPoints(westHalf(), 32633, 4326) : westHalf(),
                inDegrees ? 4326 : 32633));
        }
        const TerrainReading reading = readTerrainModel(request);
        ASSERT_TRUE(reading.model) << reading.problem.toStdString();
        const TerrainModel& model = *reading.model;
        EXPECT_NEAR(model.cellArea, std::pow(c.cellSize * c.metresPerUnit, 2), 1e-9);
        const CapacityTableResult table = capacityTable(model.cells, model.cellArea, {});
        ASSERT_TRUE(table.problem.empty()) << table.problem;
        const double share = c.boundary == Boundary::None ? 1.0 : 0.5;
        const bool exact = c.surface.elevation == nullptr;
        const double tolerance = exact ? 1e-9 : 0.005;
        // Keeps the water inside the grid: 0.45 of a 400 m width is a radius of 180 m, short of
        // the edge at 200 m, so the bowl is tested up to 95 % of 81 m. The box stays below its 10
        // m rim.
        const double span =
            exact ? 10.0 : c.surface.elevation(radialCells * c.cellSize * c.metresPerUnit * 0.45);
        for (const double fraction : {0.2, 0.4, 0.6, 0.8, 0.95}) {
            // Counts on rows 0.1 m apart. The index only picks a row near the wanted level; the
            // formula gets that row's own elevation, so rounding here adds no error.
            const auto index = static_cast<std::size_t>(std::lround(fraction * span / 0.1));
            ASSERT_LT(index, table.rows.size());
            const CapacityRow& row = table.rows[index];
            const double h = row.elevation;
            EXPECT_NEAR(row.area, share * c.surface.area(h), share * c.surface.area(h) * tolerance)
                << "at " << h;
            EXPECT_NEAR(row.volume, share * c.surface.volume(h),
                        share * c.surface.volume(h) * tolerance)
                << "at " << h;
        }
    }
}

}  // namespace
}  // namespace tavmeli
