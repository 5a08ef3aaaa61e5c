#include "import/KeptLineNumbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavmeli {
namespace {

TEST(KeptLineNumbers, GivesBackEachNumberInOrder) {
    const std::vector<std::vector<std::size_t>> cases = {
        {},        {7}, {1, 2, 3, 4}, {3, 5, 6}, {2, 3, 9, 10, 11, 40},
        {5, 5, 6},  // a number repeated (never from a report, still kept as given)
    };
    for (const std::vector<std::size_t>& numbers : cases) {
        const KeptLineNumbers kept(numbers);
        ASSERT_EQ(kept.size(), numbers.size());
        EXPECT_EQ(kept.empty(), numbers.empty());
        EXPECT_EQ(kept.toVector(), numbers);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_EQ(kept.at(i), numbers[i]) << i;
        }
    }
}

TEST(KeptLineNumbers, AMillionLinesInBlocksBetweenHeadings) {
    // Fifty data lines, then three heading lines, as a report prints its pages.
    KeptLineNumbers kept;
    std::vector<std::size_t> numbers;
    for (std::size_t line = 1; numbers.size() < 1'000'000; ++line) {
        if (line % 53 < 50) {
            kept.add(line);
            numbers.push_back(line);
        }
    }
    ASSERT_EQ(kept.size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); i += 997) {
        ASSERT_EQ(kept.at(i), numbers[i]) << i;
    }
    EXPECT_EQ(kept.at(numbers.size() - 1), numbers.back());
}

}  // namespace
}  // namespace tavmeli
