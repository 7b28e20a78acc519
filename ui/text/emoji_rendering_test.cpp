// The colour emoji font's drawing test over the installed Noto Color Emoji: single emoji, skin
// tones, joined sequences and flags pass; letters, two emoji side by side and a code point the
// font lacks do not; and on a system where fontconfig finds no font at all, nothing does.

#include "ui/text/emoji_rendering.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "core/testing/temp_folder.h"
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

// Qt reads the fonts once per process, so the test runs in a child of its own that starts under
// a fontconfig configuration naming no font folder.
TEST(EmojiRenderingDeathTest, WithoutAnyFontNothingRendersAsEmoji) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    korvane::testing::TempFolder folder;
    const auto configuration = folder.path() / "fonts.conf";
    std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>"
                                 << (folder.path() / "cache").string()
                                 << "</cachedir></fontconfig>\n";
    setenv("FONTCONFIG_FILE", configuration.c_str(), 1);
    EXPECT_EXIT(
        {
            testing::testApplication();
            const bool anyRenders = rendersAsEmoji("😀") || rendersAsEmoji("👩‍💻") ||
                                    rendersAsEmoji("A") || rendersAsEmoji("");
            // Out at once: the child's leak check and Qt's teardown are no part of the answer.
            ::_exit(anyRenders ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    unsetenv("FONTCONFIG_FILE");
}

}  // namespace
}  // namespace korvane::ui
