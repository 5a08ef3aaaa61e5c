/*
 * Checks that isNoCurveYet accepts noCurveYet() and a default StorageCurve, but not a curve with
 * one filled row or one starting at zero.
 */
#include "session/NoCurveYet.h"

#include <gtest/gtest.h>

namespace tavmeli {
namespace {

TEST(NoCurveYet, IsTheOneEmptyRowAndNothingElse) {
    EXPECT_TRUE(isNoCurveYet(noCurveYet()));
    EXPECT_TRUE(isNoCurveYet(StorageCurve()));
    StorageCurve oneRow;
    oneRow.append("10", "0");
    EXPECT_FALSE(isNoCurveYet(oneRow));
    EXPECT_FALSE(isNoCurveYet(StorageCurve::startingAtZero()));
}

}  // namespace
}  // namespace tavmeli
