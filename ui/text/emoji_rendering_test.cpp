// The colour emoji font's drawing test over the installed Noto Color Emoji: single emoji, skin
// tones, joined sequences and flags pass; letters, two emoji side by side and a code point the
// font lacks do not.

#include "ui/text/emoji_rendering.h"

#include <gtest/gtest.h>

#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

TEST(EmojiRenderingTest, PassesOnlyWhatTheColourFontDrawsAsOneGlyph) {
    testing::testApplication();
    const struct {
        const char* text;
        bool renders;
    } cases[] = {
        {"😀", true},
        {"👋🏽", true},
        {"👩‍💻", true},
        {"🇩🇪", true},
        // Joined sequences whose parts carry the emoji presentation selector.
        {"❤️‍🔥", true},
        {"👩‍❤️‍👩", true},
        {"⛹️‍♀️", true},
        {"A", false},
        {"😀😀", false},
        {"\U0001FAFF", false},  // unassigned
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rendersAsEmoji(c.text), c.renders);
    }
}

TEST(EmojiRenderingTest, AJoinedSequenceIsDrawnWithoutItsPresentationSelectors) {
    EXPECT_EQ(emojiDrawnText("\u2764\uFE0F\u200D\U0001F525"),
              QString::fromUtf8("\u2764\u200D\U0001F525"));
    EXPECT_EQ(emojiDrawnText("\u2764\uFE0F"), QString::fromUtf8("\u2764\uFE0F"))
        << "a lone emoji keeps the selector that makes it colour";
}

}  // namespace
}  // namespace korvane::ui
