/*
 * Checks how a chunk of received text is cut at CR LF pairs, what is then added to the capture,
 * and how much of a long capture exceeds its bound. Each table entry runs as a test of its own and
 * gives the same read to both functions, so the pieces and the appended text can be compared side
 * by side.
 */
#include <gtest/gtest.h>

#include "gauge/CaptureBuffer.h"

namespace tavmeli {
namespace {

// The appended text is the pieces with CR LF after each. A read ending in CR LF has an empty last
// piece and so gains a second pair, while an empty read has no pieces and adds nothing.
struct AppendCase {
    const char* name;
    std::string read;
    std::vector<std::string> pieces;
    std::string appended;
};

class CaptureAppend : public ::testing::TestWithParam<AppendCase> {};

TEST_P(CaptureAppend, cutsAtCrLfPairsOnlyAndClosesEachPiece) {
    const AppendCase& c = GetParam();
    std::vector<std::string> pieces;
    for (const std::string_view piece : cutAtCrLf(c.read)) {
        pieces.emplace_back(piece);
    }
    EXPECT_EQ(pieces, c.pieces);
    EXPECT_EQ(captureAppendText(c.read), c.appended);
}

// The last case passes explicit lengths because its zero byte would otherwise end the string. The
// case names become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Reads, CaptureAppend,
    ::testing::Values(AppendCase{"empty", "", {}, ""},
                      AppendCase{"lineAndStartOfNext", "A 1\r\nB", {"A 1", "B"}, "A 1\r\nB\r\n"},
                      AppendCase{"endsInCrLf", "A 1\r\n", {"A 1", ""}, "A 1\r\n\r\n"},
                      AppendCase{"loneLfAndCrStayInside", "a\nb\rc", {"a\nb\rc"}, "a\nb\rc\r\n"},
                      AppendCase{"onlyCrLf", "\r\n", {"", ""}, "\r\n\r\n"},
                      AppendCase{"crCrLf", "x\r\r\ny", {"x\r", "y"}, "x\r\r\ny\r\n"},
                      AppendCase{"eightBitBytes",
                                 std::string("\xB0\x00z", 3),
                                 {std::string("\xB0\x00z", 3)},
                                 std::string("\xB0\x00z\r\n", 5)}),
    [](const ::testing::TestParamInfo<AppendCase>& info) { return info.param.name; });

TEST(CaptureBound, excessIsWhatLiesBeyondTheBound) {
    EXPECT_EQ(captureExcess(100, 100), 0u);
    // A length below the bound gives 0; a plain unsigned 99 - 100 would wrap round to a huge
    // count.
    EXPECT_EQ(captureExcess(99, 100), 0u);
    EXPECT_EQ(captureExcess(150, 100), 50u);
    EXPECT_EQ(captureExcess(kCaptureKeptCharacters + 1), 1u);
}

}  // namespace
}  // namespace tavmeli
