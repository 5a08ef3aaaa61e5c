/*
 * Puts small report texts through the line filter and compares the kept text exactly. A line stays
 * when it holds a ">", loses its outer spaces but not its tabs, and comes out ended by CR LF
 * whichever line end it had.
 */
#include <gtest/gtest.h>

#include "import/ReportParser.h"

namespace tavmeli {
namespace {

TEST(ReportLines, keepsMarkedLinesTrimmedOfSpacesOnly) {
    const std::string report =
        "Volume report\r\n"
        "\r\n"
        "   12.5 > 13.0   40.1  \r\n"
        "Total 1234.5\r\n"
        "\t7 > 8\t\r"
        "note: > heading\n"
        "no marker";
    EXPECT_EQ(keepReportLines(report), "12.5 > 13.0   40.1\r\n\t7 > 8\t\r\nnote: > heading\r\n");
}

TEST(ReportLines, lastLineWithoutLineEndCounts) {
    EXPECT_EQ(keepReportLines("1 > 2\r\n3 > 4"), "1 > 2\r\n3 > 4\r\n");
    EXPECT_EQ(keepReportLines(""), "");
    EXPECT_EQ(keepReportLines("no data\r\n\r\n"), "");
}

TEST(ReportLines, piecesOfAnySizeGiveTheSameLines) {
    const std::string report = " a > b \r\n\r\nc>d\r\rx\ne > f\r\n";
    const std::string whole = keepReportLines(report);
    EXPECT_EQ(whole, "a > b\r\nc>d\r\ne > f\r\n");
    // Size 1 parts each CR LF between two feeds, which must still count as one line end.
    for (std::size_t size = 1; size <= 4; ++size) {
        ReportLineFilter filter;
        for (std::size_t i = 0; i < report.size(); i += size) {
            filter.feed(std::string_view(report).substr(i, size));
        }
        filter.finish();
        EXPECT_EQ(filter.kept(), whole) << "pieces of " << size;
    }
}

}  // namespace
}  // namespace tavmeli
