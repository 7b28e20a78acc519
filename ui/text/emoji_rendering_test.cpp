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
        {"😀", true},  {"👋🏽", true}, {"👩‍💻", true}, {"🇩🇪", true},
        {"A", false}, {"😀😀", false},      {"\U0001FAFF", false},  // unassigned
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rendersAsEmoji(c.text), c.renders);
    }
}

}  // namespace
}  // namespace korvane::ui
