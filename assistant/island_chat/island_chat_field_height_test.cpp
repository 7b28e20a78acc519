// The chat field's height: lines as the field wraps them, one line at least, six at most, the
// crossing of the limit told once per crossing, and the cache by text and width.

#include "assistant/island_chat/island_chat_field_height.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/text_measurer.h"

namespace korvane {
namespace {

// Every byte 10 points wide; counts its calls.
class TenPointMeasurer final : public TextMeasurer {
public:
    double width(std::string_view text) const override {
        ++calls;
        return 10.0 * static_cast<double>(text.size());
    }
    mutable int calls = 0;
};

std::string lines(int count) {
    std::string text = "line";
    for (int i = 1; i < count; ++i)
        text += "\nline";
    return text;
}

TEST(IslandChatFieldHeightTest, TextWrapsAtWordsAndBreaksLongWords) {
    TenPointMeasurer measurer;
    IslandChatFieldHeight field(measurer, 17);
    struct Case {
        const char* text;
        double width;
        int lines;
    } cases[] = {
        {"", 200, 1},
        {"abc def", 70, 1},
        {"abc def", 60, 2},
        {"abc def ghi", 80, 2},
        {"abcdefghijklmnopqrstuvwxy", 100, 3},
        {"ab abcdefghijkl", 100, 3},
        {"\n\n", 200, 3},
        {"one\ntwo", 200, 2},
        {"abc", 0, 3},
        {"abc", 0.4, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(field.height(c.text, c.width).height, 17 * c.lines)
            << '"' << c.text << "\" at " << c.width;
}

TEST(IslandChatFieldHeightTest, SixLinesFitAndTheSeventhScrollsFlashingOncePerCrossing) {
    TenPointMeasurer measurer;
    IslandChatFieldHeight field(measurer, 16.4);
    const auto one = field.height("", 300);
    EXPECT_EQ(one.height, 17) << "rounded up to a whole point";
    const auto six = field.height(lines(6), 300);
    EXPECT_EQ(six.height, 99);
    EXPECT_FALSE(six.overflows);
    EXPECT_FALSE(six.crossedLimit);
    const auto seven = field.height(lines(7), 300);
    EXPECT_EQ(seven.height, 99) << "the field stops growing at six lines";
    EXPECT_TRUE(seven.overflows);
    EXPECT_TRUE(seven.crossedLimit);
    EXPECT_FALSE(field.height(lines(7), 300).crossedLimit) << "asked again: no new crossing";
    EXPECT_FALSE(field.height(lines(20), 300).crossedLimit) << "still over the limit";
    EXPECT_FALSE(field.height(lines(5), 300).overflows);
    EXPECT_TRUE(field.height(lines(8), 300).crossedLimit) << "crossing again flashes again";
}

TEST(IslandChatFieldHeightTest, TheSameTextAtTheSameWidthIsMeasuredOnce) {
    TenPointMeasurer measurer;
    IslandChatFieldHeight field(measurer, 17);
    field.height("a question about the meeting", 120);
    const int calls = measurer.calls;
    EXPECT_EQ(field.height("a question about the meeting", 120).height, 17 * 3);
    EXPECT_EQ(measurer.calls, calls);
    EXPECT_EQ(field.measurementsForTest(), 1);
    field.height("a question about the meeting", 121);
    field.height("a question about the meeting!", 121);
    EXPECT_EQ(field.measurementsForTest(), 3) << "a new width or text measures again";
}

}  // namespace
}  // namespace korvane
