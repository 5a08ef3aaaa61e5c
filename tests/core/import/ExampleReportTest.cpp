// The shipped sample report imports to the shipped curve.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "import/CumulativeCurveBuilder.h"
#include "import/DepthSlicer.h"
#include "import/ReportParser.h"

namespace tavmeli {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(ExampleReport, importsToTheSampleCurve) {
    const std::string report = readFile(TAVMELI_EXAMPLES "/reservoir_volume_report.txt");
    ASSERT_FALSE(report.empty());
    std::vector<DepthSlice> slices;
    ASSERT_EQ(buildDepthSlices(keepReportLines(report), {15, 29}, slices), SliceBuild::Built);
    EXPECT_EQ(slices.size(), 25u);
    StorageCurve built;
    ASSERT_TRUE(buildCumulativeCurve(built, slices, NumberSeparators::point()));
    // A project file: one line per row, each cell followed by a comma.
    std::string curve;
    for (const CurveRowView row : built) {
        curve += std::string(row.elevation) + "," + std::string(row.volume) + ",\r\n";
    }
    EXPECT_EQ(curve, readFile(TAVMELI_EXAMPLES "/reservoir_volume_report.acv"));
}

}  // namespace
}  // namespace tavmeli
