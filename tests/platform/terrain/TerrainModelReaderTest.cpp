/*
 * Tests readTerrainModel from file to result, with small rasters and boundaries written into a
 * temporary folder. A successful reading is expected to carry a model, a refused one a problem
 * text without a model, and a cancelled one neither. Most tests start from tiltedPlane, change one
 * property and pass it to the fixture's read(), so a difference in the result comes from that
 * property. The rest check GDAL's own error texts, reading on several threads and the progress
 * callback.
 */
#include "platform/terrain/TerrainModelReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "TerrainRasters.h"

namespace tavmeli {
namespace {

// A small tilted plane of 20 × 10 cells of 5 m, 100 m at its west edge, rising 1 m a cell east.
TestRaster tiltedPlane() {
    // The function is sampled at cell centres, so column 0 holds 100.5 and column 19 holds 119.5,
    // although the west edge itself is at 100.
    TestRaster raster;
    raster.width = 20;
    raster.height = 10;
    raster.geoTransform = {500000.0, 5.0, 0.0, 4000000.0, 0.0, -5.0};
    raster.elevation = [](double x, double /*y*/) { return 100.0 + (x - 500000.0) / 5.0; };
    return raster;
}

// Gives each test its own folder, as GoogleTest builds a new fixture per test, so the fixed file
// names used here do not clash between tests.
class TerrainModelReaderTest : public ::testing::Test {
  protected:
    QString path(const char* name) const { return m_folder.filePath(QString::fromUtf8(name)); }

    // Writes the raster as model.tif, replacing an earlier one, and reads it with an optional
    // boundary. The write is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    TerrainReading read(const TestRaster& raster, const QString& boundary = {}) {
        TerrainRequest request;
        request.rasterPath = path("model.tif");
        request.boundaryPath = boundary;
        EXPECT_TRUE(writeTestRaster(request.rasterPath, raster));
        return readTerrainModel(request);
    }

    QTemporaryDir m_folder;
};

// Gives each cell a height that tells its place, 100 + column + row / 2, so swapped axes or a
// flipped row order would fail. Index 20 * 9 + 1 is row 9, column 1: 100 + 1 + 4.5 = 105.5. The
// heights are exact in a float, so they are compared without a tolerance.
TEST_F(TerrainModelReaderTest, ReadsCellsRowByRowWithTheirSizeAndSystem) {
    TestRaster raster = tiltedPlane();
    raster.nodata = -32768.0;
    raster.elevation = [](double x, double y) {
        // A centre lies half a cell in, so the quotient is column + 0.5 and the cast drops the
        // half: 500022.5 gives 4.5, column 4. Rows count southwards from the top edge in the same
        // way.
        const int column = static_cast<int>((x - 500000.0) / 5.0);
        const int row = static_cast<int>((4000000.0 - y) / 5.0);
        return row == 3 && column == 4 ? -32768.0 : 100.0 + column + row * 0.5;
    };
    const TerrainReading reading = read(raster);
    ASSERT_TRUE(reading.model) << reading.problem.toStdString();
    const TerrainModel& model = *reading.model;
    EXPECT_EQ(model.width, 20);
    EXPECT_EQ(model.height, 10);
    ASSERT_EQ(model.cells.size(), 200U);
    EXPECT_EQ(model.cells[0], 100.0F);
    EXPECT_EQ(model.cells[19], 119.0F);
    EXPECT_EQ(model.cells[20 * 9 + 1], 105.5F);
    EXPECT_TRUE(std::isnan(model.cells[20 * 3 + 4]));
    // One cell of 200 is nodata; it must become NaN and stay out of the count and of the lowest
    // value, which would otherwise be -32768.
    EXPECT_EQ(model.countedCells, 199U);
    EXPECT_EQ(model.lowest, 100.0F);
    EXPECT_EQ(model.highest, 123.5F);
    EXPECT_EQ(model.cellWidth, 5.0);
    EXPECT_EQ(model.cellHeight, 5.0);
    EXPECT_EQ(model.cellArea, 25.0);
    EXPECT_EQ(model.crsName, QStringLiteral("WGS 84 / UTM zone 33N"));
    EXPECT_EQ(model.horizontalUnit, QStringLiteral("metre"));
    EXPECT_TRUE(model.boundaryRings.empty());
}

// No nodata value is set, so the mask alone decides. Column 9 has its centre at 500047.5 and is
// the last valid one, with the highest value 109.5; index 10 is the first masked cell.
TEST_F(TerrainModelReaderTest, HonoursTheRastersOwnMaskOfValidCells) {
    TestRaster raster = tiltedPlane();
    // The eastern half masked out.
    raster.valid = [](double x, double /*y*/) { return x < 500050.0; };
    const TerrainReading reading = read(raster);
    ASSERT_TRUE(reading.model) << reading.problem.toStdString();
    EXPECT_EQ(reading.model->countedCells, 100U);
    EXPECT_EQ(reading.model->highest, 109.5F);
    EXPECT_TRUE(std::isnan(reading.model->cells[10]));
}

TEST_F(TerrainModelReaderTest, TakesARasterWithoutCoordinateSystemAsMetresAndSaysSo) {
    TestRaster raster = tiltedPlane();
    raster.epsg.reset();
    const TerrainReading reading = read(raster);
    ASSERT_TRUE(reading.model) << reading.problem.toStdString();
    EXPECT_EQ(reading.model->cellArea, 25.0);
    EXPECT_TRUE(
        reading.model->horizontalUnit.contains(QStringLiteral("names no coordinate system")));
}

// Only the horizontal side is checked: 5 US survey feet are about 1.524 m, so a cell is about
// 2.3226 m². The elevations still count from x = 500000 and are meaningless at this origin.
TEST_F(TerrainModelReaderTest, TurnsAGridInFeetIntoMetresAndNamesItsUnit) {
    TestRaster raster = tiltedPlane();
    raster.epsg = 2263;
    raster.geoTransform = {1000000.0, 5.0, 0.0, 200000.0, 0.0, -5.0};
    const TerrainReading reading = read(raster);
    ASSERT_TRUE(reading.model) << reading.problem.toStdString();
    const double metres = 5.0 * 1200.0 / 3937.0;
    EXPECT_DOUBLE_EQ(reading.model->cellWidth, metres);
    EXPECT_DOUBLE_EQ(reading.model->cellArea, metres * metres);
    EXPECT_EQ(reading.model->horizontalUnit, QStringLiteral("US survey foot"));
    EXPECT_TRUE(reading.model->crsName.contains(QStringLiteral("New York Long Island")));
}

// Each case spoils one property of a plane that is otherwise readable. The problem must contain
// all the listed parts, the command that would repair the raster among them where one is expected.
TEST_F(TerrainModelReaderTest, RefusesWhatItCannotMeasureWithTheReason) {
    struct Case {
        const char* name;
        void (*change)(TestRaster&);
        std::vector<const char*> problemHas;
    };
    const Case cases[] = {
        {"geographic",
         [](TestRaster& r) {
             // The suggested system is the UTM zone at the raster's place. Longitude 15 gives (15
             // + 180) / 6 = 32.5, so zone 33, and north of the equator the code is 32600 + 33.
             r.epsg = 4326;
             r.geoTransform = {15.0, 0.0001, 0.0, 45.0, 0.0, -0.0001};
         },
         {"WGS 84", "geographic coordinate system in degrees", "gdalwarp -t_srs EPSG:32633"}},
        {"south of the equator",
         [](TestRaster& r) {
             // Longitude -70 gives 110 / 6 = 18.3, so zone 19; the southern codes start at 32700,
             // hence 32719.
             r.epsg = 4326;
             r.geoTransform = {-70.0, 0.0001, 0.0, -33.0, 0.0, -0.0001};
         },
         {"gdalwarp -t_srs EPSG:32719"}},
        {"rotated",
         [](TestRaster& r) { r.geoTransform = {500000.0, 5.0, 0.5, 4000000.0, 0.5, -5.0}; },
         {"rotated grid", "gdalwarp"}},
        {"two bands", [](TestRaster& r) { r.bands = 2; }, {"2 bands", "gdal_translate -b 1"}},
        {"all nodata",
         [](TestRaster& r) {
             r.nodata = -9999.0;
             r.elevation = [](double, double) { return -9999.0; };
         },
         {"every cell is nodata"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRaster raster = tiltedPlane();
        c.change(raster);
        const TerrainReading reading = read(raster);
        EXPECT_FALSE(reading.model);
        for (const char* part : c.problemHas) {
            EXPECT_TRUE(reading.problem.contains(QString::fromUtf8(part)))
                << reading.problem.toStdString();
        }
    }
}

// Covers a file that exists but is no raster and one that does not exist. The problem has to keep
// GDAL's own wording behind the reader's opening words, so the two can be told apart.
TEST_F(TerrainModelReaderTest, AFileGdalCannotOpenGivesGdalsReason) {
    QFile text(path("notes.tif"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a raster at all\n");
    // Closing flushes the text to disk before the reader opens the file by name.
    text.close();
    struct Case {
        QString file;
        const char* reason;
    };
    for (const Case& c : {Case{path("notes.tif"), "not recognized as a supported file format"},
                          Case{path("missing.tif"), "No such file or directory"}}) {
        const TerrainReading reading = readTerrainModel({c.file, {}, VerticalUnit::Metres});
        EXPECT_FALSE(reading.model);
        EXPECT_TRUE(reading.problem.startsWith(QStringLiteral("Cannot read the terrain model")));
        EXPECT_TRUE(reading.problem.contains(QString::fromUtf8(c.reason)))
            << reading.problem.toStdString();
    }
}

// Readings on worker threads at once: each gets its own model, or GDAL's reason for its own file.
TEST_F(TerrainModelReaderTest, ReadsOnSeveralThreadsAtOnce) {
    // Both files are complete before the first thread starts, and the threads only read them.
    ASSERT_TRUE(writeTestRaster(path("model.tif"), tiltedPlane()));
    QFile text(path("notes.tif"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a raster at all\n");
    text.close();
    // Sized once and never resized while the threads run. Each thread writes only its own element,
    // so no lock is needed.
    std::vector<TerrainReading> readings(8);
    {
        // Leaving this block destroys the jthreads, which joins them; the results below must not
        // be looked at before that.
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < readings.size(); ++i) {
            // The index is captured by value because the loop goes on changing it while the
            // threads run.
            threads.emplace_back([this, i, &readings] {
                const char* name = i % 2 == 0 ? "model.tif" : "notes.tif";
                for (int round = 0; round < 5; ++round) {
                    readings[i] = readTerrainModel({path(name), {}, VerticalUnit::Metres});
                }
            });
        }
    }
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (i % 2 == 0) {
            ASSERT_TRUE(readings[i].model) << readings[i].problem.toStdString();
            EXPECT_EQ(readings[i].model->countedCells, 200U);
        } else {
            EXPECT_FALSE(readings[i].model);
            // Checks the file name as well as the reason, so an error text picked up from another
            // thread's reading would not pass unnoticed.
            EXPECT_TRUE(readings[i].problem.contains(QStringLiteral("notes.tif")))
                << readings[i].problem.toStdString();
            EXPECT_TRUE(readings[i].problem.contains(QStringLiteral("not recognized")))
                << readings[i].problem.toStdString();
        }
    }
}

// Runs the same triangle through three formats and expects the same cells and ring from each. Its
// corners are the cell corners (0, 0), (10, 0) and (0, 10), since 50 m are ten cells.
TEST_F(TerrainModelReaderTest, BoundaryKeepsTheCellsWhoseCentreIsInsideAndGivesItsRings) {
    // A triangle over the plane's western half, in the raster's own system, in each format.
    const std::vector<std::pair<double, double>> triangle = {
        {500000.0, 4000000.0}, {500050.0, 4000000.0}, {500000.0, 3999950.0}};
    struct Case {
        const char* driver;
        const char* name;
    };
    for (const Case c : {Case{nullptr, "boundary.geojson"}, Case{"GPKG", "boundary.gpkg"},
                         Case{"ESRI Shapefile", "boundary.shp"}}) {
        SCOPED_TRACE(c.name);
        const QString boundary = path(c.name);
        ASSERT_TRUE(c.driver == nullptr ? writeTestBoundary(boundary, triangle, 32633)
                                        : writeTestBoundaryAs(c.driver, boundary, triangle, 32633));
        const TerrainReading reading = read(tiltedPlane(), boundary);
        ASSERT_TRUE(reading.model) << reading.problem.toStdString();
        const TerrainModel& model = *reading.model;
        std::size_t inside = 0;
        for (int row = 0; row < model.height; ++row) {
            for (int column = 0; column < model.width; ++column) {
                // The centre is at column + 0.5, row + 0.5, and the hypotenuse is where the two
                // add up to 10. Column 5, row 3 gives 9 and is in; column 5, row 4 gives 10,
                // exactly on the line, and counts as outside. That leaves 45 cells.
                const bool expected = column + row + 1 < 10;  // centre left of the hypotenuse
                const float z = model.cells[(static_cast<std::size_t>(row) *
                                             static_cast<std::size_t>(model.width)) +
                                            static_cast<std::size_t>(column)];
                EXPECT_EQ(!std::isnan(z), expected) << column << "," << row;
                inside += expected ? 1 : 0;
            }
        }
        EXPECT_EQ(model.countedCells, inside);
        ASSERT_EQ(model.boundaryRings.size(), 1U);
        const std::vector<QPointF>& ring = model.boundaryRings.front();
        // A lower bound, so the ring may or may not repeat its first point at the end.
        ASSERT_GE(ring.size(), 3U);
        // The ring's vertices in cell coordinates, whichever way round the format stores it.
        for (const QPointF corner : {QPointF(0.0, 0.0), QPointF(10.0, 0.0), QPointF(0.0, 10.0)}) {
            EXPECT_NE(std::find(ring.begin(), ring.end(), corner), ring.end())
                << corner.x() << "," << corner.y();
        }
    }
}

TEST_F(TerrainModelReaderTest, RefusesABoundaryWithoutPolygonsOrOutsideTheModel) {
    struct Case {
        const char* name;
        const char* text;
        const char* problemHas;
    };
    // The raster is good in each case, so the refusal comes from the boundary. The texts name no
    // coordinate system, which GDAL takes as WGS 84 degrees; the square from 0 to 10 degrees is
    // then far from the plane near 15° E, 36° N.
    const Case cases[] = {
        {"points only",
         R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
         R"("geometry":{"type":"Point","coordinates":[500010,3999990]}}]})",
         "holds no polygon"},
        {"elsewhere",
         R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
         R"("geometry":{"type":"Polygon","coordinates":[[[0,0],[10,0],[10,10],[0,0]]]}}]})",
         "lies inside the boundary"},
        {"not a vector file", "{ this is not json", "Cannot read the boundary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path("boundary.geojson"));
        // The cases share one file name, so the previous text is cut off first.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        const TerrainReading reading = read(tiltedPlane(), file.fileName());
        EXPECT_FALSE(reading.model);
        EXPECT_TRUE(reading.problem.contains(QString::fromUtf8(c.problemHas)))
            << reading.problem.toStdString();
    }
}

// The fractions may repeat but not fall, and the last one must be exactly 1. The callback's return
// value decides whether the reading goes on.
TEST_F(TerrainModelReaderTest, ReportsProgressAndStopsWhenCancelled) {
    TestRaster raster = tiltedPlane();
    ASSERT_TRUE(writeTestRaster(path("model.tif"), raster));
    const TerrainRequest request{path("model.tif"), {}, VerticalUnit::Metres};
    std::vector<double> fractions;
    const TerrainReading whole = readTerrainModel(request, [&](double fraction) {
        fractions.push_back(fraction);
        return true;
    });
    ASSERT_TRUE(whole.model);
    ASSERT_FALSE(fractions.empty());
    EXPECT_EQ(fractions.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));

    // Refuses at the first report. The empty problem is how a caller tells a cancelled reading
    // from a failed one.
    const TerrainReading cancelled = readTerrainModel(request, [](double) { return false; });
    EXPECT_FALSE(cancelled.model);
    EXPECT_TRUE(cancelled.problem.isEmpty());
}

}  // namespace
}  // namespace tavmeli
