/*
 * Checks that two installation numbers can be written as a small text with a section heading and
 * read back, and that reading gives both values or nothing at all.
 */
#include "gauge/InstallationValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavmeli {
namespace {

TEST(InstallationValues, WrittenTextReadsBackToTheSameValues) {
    // Two thirds needs enough digits to come back unchanged, and 1e6 and 1e-6 are values that many
    // formatters would write with an exponent.
    const std::vector<InstallationValues> cases{
        {12.5, 8.0}, {0.0, 0.0}, {-3.25, 0.1}, {104.123456789, 2.0 / 3.0}, {1e6, 1e-6}};
    for (const InstallationValues& values : cases) {
        const std::string text = formatInstallationValues(values);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find(','), std::string::npos);
        EXPECT_EQ(text.find("e-"), std::string::npos);
        EXPECT_EQ(text.find("e+"), std::string::npos);
        // An empty result never equals a value, so this also checks that the reading succeeded.
        EXPECT_EQ(readInstallationValues(text), values);
    }
    EXPECT_EQ(formatInstallationValues({12.5, 8.0}),
              "[ReducedDepth]\nTbmReducedLevel=12.5\nCableLength=8\n");
}

TEST(InstallationValues, ReadingIsForgivingAboutLayoutButNotAboutNumbers) {
    struct Case {
        std::string text;
        std::optional<InstallationValues> expected;
    };
    // Order, line ends and blanks around "=" are free, but keys count only inside the exactly
    // spelled section: CableLength=1 under [Other] is ignored and 8 is taken. One missing or
    // malformed number makes the whole result empty.
    const std::vector<Case> cases{
        {"[ReducedDepth]\r\nTbmReducedLevel=12.5\r\nCableLength=8\r\n",
         InstallationValues{12.5, 8}},
        {"[ReducedDepth]\rCableLength = 8\r TbmReducedLevel =\t12.5", InstallationValues{12.5, 8}},
        {"; kept by Tavmeli\n[Other]\nCableLength=1\n[ReducedDepth]\n\n# note\nSomething=3\n"
         "TbmReducedLevel=12.5\nCableLength=8\n",
         InstallationValues{12.5, 8}},
        {"", std::nullopt},
        {"[ReducedDepth]\nTbmReducedLevel=12.5\n", std::nullopt},
        {"[ReducedDepth]\nTbmReducedLevel=12,5\nCableLength=8\n", std::nullopt},
        {"[ReducedDepth]\nTbmReducedLevel=\nCableLength=8\n", std::nullopt},
        {"[ReducedDepth]\nTbmReducedLevel=12.5 m\nCableLength=8\n", std::nullopt},
        {"TbmReducedLevel=12.5\nCableLength=8\n", std::nullopt},  // outside the section
        {"[reduceddepth]\nTbmReducedLevel=12.5\nCableLength=8\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readInstallationValues(c.text), c.expected);
    }
}

}  // namespace
}  // namespace tavmeli
