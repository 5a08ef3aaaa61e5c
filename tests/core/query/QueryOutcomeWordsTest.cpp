/*
 * Pins the exact words for the outcomes of both queries, from level to volume and from volume to
 * level. Volume outcomes have two forms: the one for windows can quote the typed text and the
 * decimal sign, the one for the command line gets the outcome alone. Level outcomes have one form,
 * which can carry the description of a curve problem. A query that succeeded has no words.
 */
#include "query/QueryOutcomeWords.h"

#include <gtest/gtest.h>

#include <string>

namespace tavmeli {
namespace {

struct VolumeWordsCase {
    QueryOutcome outcome;
    const char* windowWords;
    const char* commandLineWords;
};

// The windows name the typed "1.5" and the decimal sign ","; the command line words every level
// that is no number alike.
TEST(QueryOutcomeWords, EachVolumeQueryOutcomeHasItsWordsInBothForms) {
    // Only the outcomes LevelNotANumberHere and LevelOutOfRange differ between the two forms, and
    // only the first of them names the decimal sign.
    const VolumeWordsCase cases[] = {
        {QueryOutcome::Volume, "", ""},
        {QueryOutcome::EmptyLevel, "Enter an elevation value!", "Enter an elevation value!"},
        {QueryOutcome::NoCurveData, "The curve table holds no data!",
         "The curve table holds no data!"},
        {QueryOutcome::BelowMinimum, "Value is less then Minimum!", "Value is less then Minimum!"},
        {QueryOutcome::AboveMaximum, "Value is more then Maximum!", "Value is more then Maximum!"},
        {QueryOutcome::LevelNotANumber, "Enter the elevation as a number!",
         "Enter the elevation as a number!"},
        {QueryOutcome::LevelNotANumberHere,
         "\"1.5\" is not a number here: the decimal sign is \",\"",
         "Enter the elevation as a number!"},
        {QueryOutcome::LevelOutOfRange, "\"1.5\" is too large a number for a level",
         "Enter the elevation as a number!"},
        {QueryOutcome::CurveNotANumber, "The curve table holds a value that is not a number!",
         "The curve table holds a value that is not a number!"},
    };
    for (const VolumeWordsCase& c : cases) {
        // Prints the outcome's number on a failure, since the compared words alone can belong to
        // more than one outcome.
        SCOPED_TRACE(static_cast<int>(c.outcome));
        EXPECT_EQ(volumeQueryWords(c.outcome, "1.5", ","), c.windowWords);
        EXPECT_EQ(commandLineVolumeQueryWords(c.outcome), c.commandLineWords);
    }
}

TEST(QueryOutcomeWords, EachLevelQueryOutcomeHasItsWords) {
    const std::pair<LevelOutcome, const char*> cases[] = {
        {LevelOutcome::Level, ""},
        {LevelOutcome::EmptyVolume, "Enter a volume value!"},
        {LevelOutcome::NoCurveData, "The curve table holds no data!"},
        {LevelOutcome::BelowMinimum, "Value is less then Minimum!"},
        {LevelOutcome::AboveMaximum, "Value is more then Maximum!"},
        {LevelOutcome::VolumeNotANumber, "Enter the volume as a number!"},
        {LevelOutcome::CurveNotANumber, "The curve table holds a value that is not a number!"},
        {LevelOutcome::CurveOutOfOrder, "The curve table is out of order: row 3 falls"},
    };
    for (const auto& [outcome, words] : cases) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // The problem text is passed with each outcome but may appear only for CurveOutOfOrder,
        // after the colon.
        EXPECT_EQ(levelQueryWords(outcome, "row 3 falls"), words);
    }
}

}  // namespace
}  // namespace tavmeli
