#include "query/CurveElevationIndex.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "curve/CurvePoints.h"
#include "support/CurveTable.h"

namespace tavmeli {
namespace {

using testing::curveOf;
using testing::CurveRows;

// The index searches a curve's kept numbers as it searches the texts it reads itself: the same
// row or the same refusal for every level, whether the elevations rise, stay level, fall back or
// meet a text.
TEST(CurveElevationIndex, keptNumbersGiveTheSameSearchAsTheTexts) {
    const std::vector<CurveRows> curves{
        {},
        {{"10", "0"}},
        {{"10", "0"}, {"20", "100"}, {"30", "300"}},
        {{"10", "0"}, {"20", "100"}, {"20", "150"}, {"20", "170"}, {"30", "300"}},
        {{"10", "0"}, {"25", "100"}, {"15", "150"}, {"30", "300"}},  // falls back
        {{"10", "0"}, {"20", "100"}, {"x", "150"}, {"30", "300"}},   // a text
        {{"x", "0"}, {"20", "100"}},
        {{"10", "0"}, {"20", "100"}, {"", ""}},
        {{"-5.5", "0"}, {"-0.25", "10"}, {"1e2", "20"}},
    };
    const std::vector<double> levels{-10.0,
                                     -5.5,
                                     -1.0,
                                     0.0,
                                     9.99,
                                     10.0,
                                     15.0,
                                     19.99,
                                     20.0,
                                     25.0,
                                     30.0,
                                     31.0,
                                     std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::quiet_NaN()};
    const NumberSeparators format = NumberSeparators::point();
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const StorageCurve texts = curveOf(curves[c]);
        StorageCurve kept = curveOf(curves[c]);
        kept.keepNumbers(format, readCurveNumbers(kept, format));
        CurveElevationIndex fromTexts;
        CurveElevationIndex fromNumbers;
        fromTexts.update(texts, format);
        fromNumbers.update(kept, format);
        for (const double level : levels) {
            SCOPED_TRACE(::testing::Message() << "curve " << c << ", level " << level);
            const CurveElevationIndex::Search expected = fromTexts.firstRowAbove(level);
            const CurveElevationIndex::Search found = fromNumbers.firstRowAbove(level);
            EXPECT_EQ(found.kind, expected.kind);
            EXPECT_EQ(found.row, expected.row);
        }
    }
}

// The index follows the curve it is given: a new revision or another number format is read
// afresh, and the curve it searched may go away meanwhile.
TEST(CurveElevationIndex, readsAgainForANewCurveOrFormat) {
    const NumberSeparators point = NumberSeparators::point();
    const NumberSeparators comma = NumberSeparators::comma();
    CurveElevationIndex index;
    {
        StorageCurve first = curveOf({{"1.5", "0"}, {"2.5", "10"}});
        first.keepNumbers(point, readCurveNumbers(first, point));
        index.update(first, point);
        first.append("3.5", "20");
        first = StorageCurve();
        EXPECT_EQ(index.firstRowAbove(2.0).row, 1u);  // the numbers it searches are its to keep
        first = curveOf({{"1.5", "0"}, {"2.5", "10"}});
        index.update(first, comma);  // "1.5" is no number with a decimal comma
        EXPECT_EQ(index.firstRowAbove(2.0).kind, CurveElevationIndex::Kind::NotANumber);
    }
    StorageCurve second = curveOf({{"1,5", "0"}, {"2,5", "10"}, {"3,5", "20"}});
    second.keepNumbers(comma, readCurveNumbers(second, comma));
    index.update(second, comma);
    EXPECT_EQ(index.firstRowAbove(3.0).row, 2u);
    EXPECT_EQ(index.firstRowAbove(3.5).kind, CurveElevationIndex::Kind::NoneAbove);
}

}  // namespace
}  // namespace tavmeli
