/*
 * Checks how SettingsModel changes its two column ends by typing and by scrolling, and when it
 * counts them as changed. A typed number out of range is refused and the old end stays, while a
 * scrolled position is pulled into the range. Completing a reading clears the change mark; ending
 * it also forgets that the ends were read.
 */
#include "settings/SettingsModel.h"

#include <gtest/gtest.h>

#include <string_view>

#include "settings/SettingsFormat.h"

namespace tavmeli {
namespace {

struct TypedCase {
    std::string_view text;
    SettingsModel::TypedColumnEnd verdict;
    std::int16_t kept;  // column 1 afterwards, which held 7
};

class TypedColumnEndTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedColumnEndTest, FollowsTheNumberBoxRule) {
    const TypedCase& c = GetParam();
    SettingsModel model;
    // Set directly, the ends do not count as changed, so a refused text must leave the mark clear.
    // No accepted case gives 7, so a text wrongly ignored shows.
    model.columnEnds = {7, 9};
    EXPECT_EQ(model.typeColumnEnd(1, c.text), c.verdict);
    EXPECT_EQ(model.columnEnd(1), c.kept);
    EXPECT_EQ(model.columnEnd(2), 9);
    EXPECT_EQ(model.columnEndsChanged(), c.verdict == SettingsModel::TypedColumnEnd::Accepted);
}

// Text without a number counts as 0 and a fraction is dropped. The limit itself, 80, is still
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedColumnEndTest,
    ::testing::Values(TypedCase{"33", SettingsModel::TypedColumnEnd::Accepted, 33},
                      TypedCase{"80", SettingsModel::TypedColumnEnd::Accepted, 80},
                      TypedCase{"12.5", SettingsModel::TypedColumnEnd::Accepted, 12},
                      TypedCase{"abc", SettingsModel::TypedColumnEnd::Accepted, 0},
                      TypedCase{"", SettingsModel::TypedColumnEnd::Accepted, 0},
                      TypedCase{"81", SettingsModel::TypedColumnEnd::TooBig, 7},
                      TypedCase{"-1", SettingsModel::TypedColumnEnd::Negative, 7}));

TEST(ScrolledColumnEndTest, ChangesOnlyWhatItMovesAndHoldsTheBarsRange) {
    SettingsModel model;
    model.columnEnds = {15, 27};
    // Scrolling to the position already held is no change.
    EXPECT_FALSE(model.scrollColumnEnd(2, 27));
    EXPECT_FALSE(model.columnEndsChanged());
    EXPECT_TRUE(model.scrollColumnEnd(2, 200));
    EXPECT_EQ(model.columnEnds, (ColumnEnds{15, kMaxColumnEnd}));
    EXPECT_TRUE(model.scrollColumnEnd(1, -4));
    EXPECT_EQ(model.columnEnds, (ColumnEnds{0, kMaxColumnEnd}));
    EXPECT_TRUE(model.columnEndsChanged());
}

TEST(ColumnEndsReadingTest, ACompleteReadingClearsTheChangeAndItsEndForgetsIt) {
    SettingsModel model;
    EXPECT_FALSE(model.columnEndsRead());
    model.beginColumnEndsReading();
    model.scrollColumnEnd(1, 15);
    EXPECT_TRUE(model.columnEndsChanged());
    model.completeColumnEndsReading();
    EXPECT_TRUE(model.columnEndsRead());
    EXPECT_FALSE(model.columnEndsChanged());
    // This change is made after the reading was complete, so the mark is set again and only the
    // end of the reading clears it.
    model.typeColumnEnd(2, "40");
    model.endColumnEndsReading();
    EXPECT_FALSE(model.columnEndsRead());
    EXPECT_FALSE(model.columnEndsChanged());
    // The values stay for the run.
    EXPECT_EQ(model.columnEnds, (ColumnEnds{15, 40}));
}

}  // namespace
}  // namespace tavmeli
