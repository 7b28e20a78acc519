#include "tools/clipboard/clips/clip_color.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct ColorCase {
    const char* text;
    std::optional<std::string> hex;  // none: not a colour
};

TEST(ClipColor, ReadsTheCssNotations) {
    const ColorCase cases[] = {
        {"#FFF", "#FFFFFF"},
        {"#ff000080", "#FF000080"},
        {"  RGB(255, 0, 0)  ", "#FF0000"},
        {"rgb(100% 0% 0% / 0.5)", "#FF000080"},
        {"rgba(255,0,0,50%)", "#FF000080"},
        {"hsl(120 100% 50%)", "#00FF00"},
        {"hsl(-120deg 100% 50%)", "#0000FF"},
        {"hsla(0, 100%, 50%, 1)", "#FF0000"},
        {"#12345", std::nullopt},
        {"#GGG", std::nullopt},
        {"#", std::nullopt},
        {"rgb(256 0 0)", std::nullopt},
        {"rgb(255 0)", std::nullopt},
        {"rgba(255,0,0,1.5)", std::nullopt},
        {"rgb(255 0 0", std::nullopt},
        {"rgb(inf 0 0)", std::nullopt},
        {"hsl(120 1 0.5)", std::nullopt},
        {"red", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto color = ClipColor::fromText(c.text);
        if (!c.hex) {
            EXPECT_FALSE(color) << c.text;
            continue;
        }
        ASSERT_TRUE(color) << c.text;
        EXPECT_EQ(color->hexText(), *c.hex) << c.text;
    }
}

TEST(ClipColor, RefusesLongTextsWhateverTheyHold) {
    const std::string padded = "rgb(255 0 0" + std::string(60, ' ') + ")";
    EXPECT_GT(padded.size(), 64u);
    EXPECT_FALSE(ClipColor::fromText(padded));
    EXPECT_TRUE(ClipColor::fromText("rgb(255 0 0)"));
}

TEST(ClipColor, WritesHexAndRgbTexts) {
    const auto translucentRed = ClipColor::fromHex("ff000080");
    ASSERT_TRUE(translucentRed);
    EXPECT_DOUBLE_EQ(translucentRed->alpha, 128 / 255.0);
    EXPECT_EQ(translucentRed->rgbText(), "rgb(255 0 0 / 50%)");
    // 0.5 x 255 = 127.5 rounds away from zero.
    EXPECT_EQ((ClipColor{1, 0.5, 0, 1}).hexText(), "#FF8000");
    EXPECT_EQ((ClipColor{1, 0.5, 0, 1}).rgbText(), "rgb(255 128 0)");
    EXPECT_EQ((ClipColor{-0.2, 2, 0, 1}).hexText(), "#00FF00");
}

}  // namespace
}  // namespace korvane
