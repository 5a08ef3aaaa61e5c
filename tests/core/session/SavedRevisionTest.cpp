/*
 * Checks when SavedRevision reports unsaved changes, as curves are saved, edited and restored.
 */
#include "session/SavedRevision.h"

#include <gtest/gtest.h>

namespace tavmeli {
namespace {

TEST(SavedRevision, UnsavedIsTheCurvesRevisionAgainstTheSavedOne) {
    SavedRevision saved(7);
    // No file named yet: the starting curve has nothing to keep.
    EXPECT_FALSE(saved.hasUnsavedChanges(7));
    // A newer revision alone is not enough: before the first markSaved it does not count.
    EXPECT_FALSE(saved.hasUnsavedChanges(8));

    saved.markSaved(8, true);
    EXPECT_FALSE(saved.hasUnsavedChanges(8));
    EXPECT_TRUE(saved.hasUnsavedChanges(9));
    saved.markSaved(9, true);
    EXPECT_FALSE(saved.hasUnsavedChanges(9));
}

TEST(SavedRevision, ARestoredCurveIsUnsavedUntilItIsSaved) {
    SavedRevision saved(1);
    saved.markRestored(4);
    EXPECT_TRUE(saved.isRestored());
    // Revision 4 is the restored one itself, so equal numbers do not mean saved here.
    EXPECT_TRUE(saved.hasUnsavedChanges(4));
    saved.markSaved(5, true);
    EXPECT_FALSE(saved.isRestored());
    EXPECT_FALSE(saved.hasUnsavedChanges(5));
}

}  // namespace
}  // namespace tavmeli
