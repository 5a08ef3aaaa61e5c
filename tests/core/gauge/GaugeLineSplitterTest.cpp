/*
 * Feeds text in arbitrary pieces to a GaugeLineSplitter and collects the lines it reports through
 * its callback. Between calls the splitter remembers the line begun so far and whether the last
 * character was a CR, so that a CR LF divided between two pieces still ends one line. Tests that
 * depend on this memory pass the same splitter to several split calls; the others start with a new
 * one. Overlong lines come out cut to the limit and marked.
 */
#include "gauge/GaugeLineSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavmeli {
namespace {

struct Line {
    std::string text;
    bool tooLong;
    friend bool operator==(const Line&, const Line&) = default;
};

// The splitter is taken by reference, so a started line carries over to the next call.
std::vector<Line> split(GaugeLineSplitter& splitter, const std::vector<std::string>& pieces) {
    std::vector<Line> lines;
    for (const std::string& piece : pieces) {
        splitter.feed(piece, [&](std::string_view text, bool tooLong) {
            // The text is copied into a string, so the collected lines do not depend on the
            // splitter's buffer after the callback.
            lines.push_back({std::string(text), tooLong});
        });
    }
    return lines;
}

std::vector<Line> split(const std::vector<std::string>& pieces) {
    GaugeLineSplitter splitter;
    return split(splitter, pieces);
}

// Expected lines that are all within the limit.
std::vector<Line> lines(std::initializer_list<const char*> texts) {
    std::vector<Line> result;
    for (const char* text : texts) {
        result.push_back({text, false});
    }
    return result;
}

TEST(GaugeLineSplitter, EveryLineEndEndsALine) {
    struct Case {
        std::vector<std::string> pieces;
        std::vector<Line> expected;
    };
    // An empty piece between CR and LF must not make the splitter forget the CR. With "a\r" and
    // then "\r\n", the second CR ends an empty line and the LF belongs to that one, giving "a" and
    // "".
    const std::vector<Case> cases{
        {{"a\r\nb\r\n"}, lines({"a", "b"})},
        {{"a\nb\n"}, lines({"a", "b"})},
        {{"a\rb\r"}, lines({"a", "b"})},
        {{"a\r\n\r\nb\n"}, lines({"a", "", "b"})},
        {{"a\n\rb\r"}, lines({"a", "", "b"})},  // LF CR is two line ends
        {{"a\r\rb\n"}, lines({"a", "", "b"})},
        {{"a"}, lines({})},  // no end yet
        {{""}, lines({})},
        // A line in pieces.
        {{"ID:01 TIME:20/11", "/2009 09:29:00", " D(m)= 3.152\r\n"},
         lines({"ID:01 TIME:20/11/2009 09:29:00 D(m)= 3.152"})},
        // CR at the end of one piece and LF at the start of the next: one line end.
        {{"a\r", "\nb\r\n"}, lines({"a", "b"})},
        {{"a\r", "", "\nb\n"}, lines({"a", "b"})},
        {{"a\r", "\r\n"}, lines({"a", ""})},
        {{"a\r", "b\n"}, lines({"a", "b"})},
        {{"a\n", "\nb\n"}, lines({"a", "", "b"})},
        {{"a", "\r", "\n", "b", "\r"}, lines({"a", "b"})},
        {{"\n"}, lines({""})},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& piece : c.pieces) {
            trace += "[" + piece + "]";
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(split(c.pieces), c.expected);
    }
}

TEST(GaugeLineSplitter, TooLongLinesAreMarkedAndKeptBounded) {
    const std::string limit(kGaugeLineLimit, 'x');
    EXPECT_EQ(split({limit + "\n"}), (std::vector<Line>{{limit, false}}));
    // One character beyond the limit sets the mark and is itself dropped from the text. The pair
    // below repeats this with the line arriving in pieces.
    EXPECT_EQ(split({limit + "y\n"}), (std::vector<Line>{{limit, true}}));
    EXPECT_EQ(split({limit.substr(0, 1000), limit.substr(1000) + "\n"}),
              (std::vector<Line>{{limit, false}}));
    EXPECT_EQ(split({limit.substr(0, 1000), limit.substr(1000), "y\n"}),
              (std::vector<Line>{{limit, true}}));

    // A megabyte without a line end keeps no more than a line's worth, and the next line is whole.
    GaugeLineSplitter splitter;
    const std::string chunk(4096, 'z');
    // 256 chunks of 4096 characters make 1,048,576. No line may be reported meanwhile, and the
    // pending text may exceed the limit by one character at most.
    for (int i = 0; i < 256; ++i) {
        EXPECT_TRUE(split(splitter, {chunk}).empty());
        ASSERT_LE(splitter.pending().size(), kGaugeLineLimit + 1);
    }
    EXPECT_EQ(split(splitter, {"\r\n3.152\r\n"}),
              (std::vector<Line>{{std::string(kGaugeLineLimit, 'z'), true}, {"3.152", false}}));
}

TEST(GaugeLineSplitter, ResetForgetsAStartedLine) {
    GaugeLineSplitter splitter;
    EXPECT_TRUE(split(splitter, {"half a li"}).empty());
    splitter.reset();
    EXPECT_EQ(split(splitter, {"3.152\n"}), lines({"3.152"}));
    EXPECT_EQ(split(splitter, {"a\r"}), lines({"a"}));
    splitter.reset();
    // The CR before the reset would have swallowed this LF and left only "b". Once it is
    // forgotten, the LF ends an empty line of its own.
    EXPECT_EQ(split(splitter, {"\nb\n"}), lines({"", "b"}));
}

}  // namespace
}  // namespace tavmeli
