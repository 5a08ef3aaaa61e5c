// tavmeli-cli terrain: the curve of a terrain model written by GDAL, its CSV with the areas, and
// the models and options it refuses without writing anything.
#include <gtest/gtest.h>

#include <QString>

#include "../platform/terrain/TerrainRasters.h"
#include "CliRun.h"
#include "CliScratchTest.h"

namespace tavmeli::testing {
namespace {

// Runs the terrain subcommand on small rasters built in code, whose volumes can be worked out by
// hand, and on the shipped example model. The fixture writes a model into the test's scratch
// folder and returns its path, which then goes to the program as an argument. Accepted runs are
// checked through the files or standard output they produce; refused runs through the exit code,
// the message and an existing output file that must stay as it was.
bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A box of 6 × 6 cells of 2 m: a floor of 4 × 4 cells at 100 m (64 m²) inside a rim at 110 m,
// in metres or in feet.
TestRaster boxRaster(double unit = 1.0) {
    TestRaster raster;
    raster.width = 6;
    raster.height = 6;
    raster.geoTransform = {500000.0, 2.0, 0.0, 4000000.0, 0.0, -2.0};
    raster.elevation = [unit](double x, double y) {
        // Cell centres lie 1, 3 or 5 m from the middle of the grid along each axis, so the limit
        // of 4 keeps the inner four columns and rows as floor. Dividing by the unit stores the
        // same heights in feet when it is 0.3048.
        const double dx = x - 500006.0;
        const double dy = y - 3999994.0;
        return (std::abs(dx) < 4.0 && std::abs(dy) < 4.0 ? 100.0 : 110.0) / unit;
    };
    return raster;
}

class CliTerrain : public CliScratchTest {
  protected:
    std::string raster(const std::string& name, const TestRaster& model) const {
        // A failed write marks the test as failed but does not stop it, so the path is returned
        // either way.
        EXPECT_TRUE(writeTestRaster(QString::fromStdString(path(name)), model));
        return path(name);
    }
};

TEST_F(CliTerrain, writesTheCurveAndTheCsvOfTheModel) {
    struct Case {
        std::vector<std::string> options;
        double unit;
        std::string acv;
        std::string csv;
    };
    // Water stays below the rim at 110 m, so each volume is the depth times 64 m²: 0.5 m gives 32.
    // Three rows up to 104 m mean steps of 2 m, hence 128 and 256. The area is 0 at the floor's
    // own height and 64 above it. The third model is stored in feet, while its options and results
    // stay in metres.
    const Case cases[] = {
        {{"--step", "0.5", "--top", "101"},
         1.0,
         "100,0,\r\n100.5,32,\r\n101,64,\r\n",
         "elevation,area,volume\n100,0,0\n100.5,64,32\n101,64,64\n"},
        {{"--rows", "3", "--top", "104"},
         1.0,
         "100,0,\r\n102,128,\r\n104,256,\r\n",
         "elevation,area,volume\n100,0,0\n102,64,128\n104,64,256\n"},
        {{"--step=0.25", "--top=100.5", "--vertical-unit", "ft"},
         0.3048,
         "100,0,\r\n100.25,16,\r\n100.5,32,\r\n",
         "elevation,area,volume\n100,0,0\n100.25,64,16\n100.5,64,32\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"terrain", raster("box.tif", boxRaster(c.unit)),
                                              "-o",      path("box.acv"),
                                              "--csv",   path("box.csv")};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(fileText(path("box.acv")), c.acv);
        EXPECT_EQ(fileText(path("box.csv")), c.csv);
        // The rim cells count too, so the summary names all 36 cells and not just the 16 of the
        // floor.
        EXPECT_TRUE(holds(run.out, "36 cells of 4 m² (WGS 84 / UTM zone 33N), 3 rows from 100 m"))
            << run.out;
    }
}

TEST_F(CliTerrain, writesTheCurveToStandardOutputWithoutTheSummary) {
    const CliRun run = runCli(
        {"terrain", raster("box.tif", boxRaster()), "-o", "-", "--rows", "2", "--top", "101"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "100,0,\r\n101,64,\r\n");
}

TEST_F(CliTerrain, refusesAndWritesNothing) {
    TestRaster geographic = boxRaster();
    // Only the coordinate system and the grid position change; the program has to refuse the model
    // because its cells are measured in degrees.
    geographic.epsg = 4326;
    geographic.geoTransform = {15.0, 0.0001, 0.0, 45.0, 0.0, -0.0001};
    const std::string box = raster("box.tif", boxRaster());
    const std::string degrees = raster("degrees.tif", geographic);
    const std::string notes = file("notes.tif", "not a raster\n");
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    };
    // Exit code 1 goes with a model, boundary or top that does not work out once the files are
    // looked at, and 2 with options that are wrong in themselves, including a CSV output that
    // names the input model.
    const Case cases[] = {
        {{degrees}, 1, "is a geographic coordinate system in degrees; reproject it"},
        {{notes}, 1, "Cannot read the terrain model notes.tif: "},
        {{box, "--top", "90"}, 1, "The top (90 m) lies below the lowest counted cell (100 m)."},
        {{box, "--boundary", notes}, 1, "Cannot read the boundary notes.tif"},
        {{box, "--step", "0"}, 2, "--step takes a positive number of metres"},
        {{box, "--step", "x"}, 2, "--step takes a positive number of metres"},
        {{box, "--rows", "1"}, 2, "--rows takes a whole number from 2"},
        {{box, "--rows", "3", "--step", "1"}, 2, "give either --step or --rows, not both"},
        {{box, "--top", "high"}, 2, "--top takes an elevation in metres"},
        {{box, "--vertical-unit", "yd"}, 2, "--vertical-unit takes m or ft"},
        {{box, "--csv", box}, 2, "is a file to read"},
    };
    // The output exists beforehand, so a refusal that had already opened it for writing would show
    // up as lost content.
    const std::string kept = file("kept.acv", "kept,1,\r\n");
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"terrain", "-o", kept};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_TRUE(holds(run.err, c.message)) << run.err;
        EXPECT_EQ(fileText(kept), "kept,1,\r\n");
        EXPECT_EQ(run.out, "");
    }
    const CliRun withoutOutput = runCli({"terrain", box});
    EXPECT_EQ(withoutOutput.exitCode, 2);
    EXPECT_TRUE(holds(withoutOutput.err, "give the terrain model DEM.tif and -o CURVE.acv"));
}

// The examples the README walks through print what the README shows.
TEST_F(CliTerrain, theShippedExamplesPrintWhatTheReadmeShows) {
    const std::string readme = fileText(TAVMELI_SOURCE "/README.md");
    const std::vector<std::vector<std::string>> examples = {
        {},
        {"--boundary", TAVMELI_EXAMPLES "/reservoir_boundary.geojson", "--step", "0.5"},
    };
    for (const auto& options : examples) {
        std::vector<std::string> arguments = {"terrain", TAVMELI_EXAMPLES "/reservoir_terrain.tif",
                                              "-o", path("reservoir.acv")};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_FALSE(run.out.empty());
        // The search text joins a line break, four spaces and the program's complete output, so
        // the README has to show the summary as an indented line with the same wording and
        // numbers.
        EXPECT_TRUE(holds(readme, "\n    " + run.out)) << run.out;
    }
}

}  // namespace
}  // namespace tavmeli::testing
