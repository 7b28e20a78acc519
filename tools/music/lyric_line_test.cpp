#include "tools/music/lyric_line.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

using Lines = std::vector<LyricLine>;

TEST(LyricLineParse, ReadsTimeTagsAndTheirText) {
    const struct {
        const char* lrc;
        Lines lines;
    } cases[] = {
        {"[00:12.50]Hello", {{12.5, "Hello"}}},
        {"[00:12.5]  Hello \t", {{12.5, "Hello"}}},
        {"[00:10][00:40]Chorus", {{10, "Chorus"}, {40, "Chorus"}}},
        {"[01:02:50]Three fields", {{62.5, "Three fields"}}},
        {"[00:07]", {{7, ""}}},
        // Metadata, lengths and plain text give nothing.
        {"[ar:Someone]\n[length:03:20]\nplain text", {}},
        // No minutes, bad seconds, negative minutes and letters are no time tags.
        {"[00:61.00]a\n[-1:00.00]b\n[aa:10]c\n[:30]d\n[01:]e\n[00: 5]f", {}},
        // Other tags after a time are skipped; an unclosed bracket is text.
        {"[00:05][x]Hi", {{5, "Hi"}}},
        {"[00:05][Hi", {{5, "[Hi"}}},
        // Tags count only at the very start of a line, and a space ends them.
        {" [00:05]Hi", {}},
        {"[00:05] [00:10]Hi", {{5, "[00:10]Hi"}}},
        // Out of order in, sorted out; equal times keep their order.
        {"[00:20]b\n[00:10]a\n[00:20]c", {{10, "a"}, {20, "b"}, {20, "c"}}},
        {"", {}},
        // Every line break counts: CR LF once, VT, FF, NEL, LS and PS.
        {"[00:01]a\r\n[00:02]b\r[00:03]c\v[00:04]d\f[00:05]e\xc2\x85[00:06]f\xe2\x80\xa8"
         "[00:07]g\xe2\x80\xa9[00:08]h",
         {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}, {8, "h"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LyricLine::parse(c.lrc), c.lines) << c.lrc;
}

TEST(LyricLineParse, AnOffsetMovesEveryLineWhereverItStands) {
    EXPECT_EQ(LyricLine::parse("[00:00.30]a\n[offset:+500]"), (Lines{{0, "a"}}));
    EXPECT_EQ(LyricLine::parse("[offset:-1500]\n[00:01]a\n[00:02]b"),
              (Lines{{2.5, "a"}, {3.5, "b"}}));
    EXPECT_EQ(LyricLine::parse("[OFFSET: 250 ]\n[00:01]a"), (Lines{{0.75, "a"}}));
    // The last readable offset counts; an unreadable one is skipped.
    EXPECT_EQ(LyricLine::parse("[offset:1000]\n[offset:2000]\n[offset:x]\n[00:05]a"),
              (Lines{{3, "a"}}));
}

TEST(LyricLineParse, MalformedAndHugeTextReadsWithoutFailing) {
    EXPECT_EQ(LyricLine::parseTimeTag("99999999999999999999:00"), std::nullopt);
    EXPECT_EQ(LyricLine::parseTimeTag("00:nan"), std::nullopt);
    EXPECT_EQ(LyricLine::parseTimeTag("00:inf"), std::nullopt);
    EXPECT_EQ(LyricLine::parseTimeTag("+1:00"), 60.0);

    // Five megabytes of brackets and text: every line gives one lyric line.
    std::string big;
    for (int i = 0; big.size() < 5'000'000; ++i)
        big += "[01:0" + std::to_string(i % 10) + ".00][[[[ some words ]]]\n";
    const Lines lines = LyricLine::parse(big);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().time, 60);
    // The second bracket opens a tag that runs to the first "]": what follows it is the text.
    EXPECT_EQ(lines.front().text, "]]");
}

TEST(LyricLineCurrentIndex, FindsTheLastLineAtOrBeforeThePosition) {
    const Lines lines = {{1, "a"}, {5, "b"}, {5, "c"}};
    EXPECT_EQ(LyricLine::currentIndex(lines, 0.5), std::nullopt);
    EXPECT_EQ(LyricLine::currentIndex(lines, 1), 0u);
    EXPECT_EQ(LyricLine::currentIndex(lines, 4.9), 0u);
    EXPECT_EQ(LyricLine::currentIndex(lines, 5), 2u);
    EXPECT_EQ(LyricLine::currentIndex(lines, 500), 2u);
    EXPECT_EQ(LyricLine::currentIndex({}, 3), std::nullopt);
    EXPECT_EQ(LyricLine::currentIndex(lines, std::numeric_limits<double>::quiet_NaN()),
              std::nullopt);
}

}  // namespace
}  // namespace korvane
