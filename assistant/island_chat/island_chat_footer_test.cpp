#include "assistant/island_chat/island_chat_footer.h"

#include <gtest/gtest.h>

#include "settings/shortcuts/shortcut.h"

namespace korvane {
namespace {

using FooterKind = IslandChatFooter::Kind;

Shortcut footerDictationShortcut() {
    Shortcut shortcut;
    shortcut.keyCode = 49;
    shortcut.modifiers = {HotKeyModifier::command, HotKeyModifier::option};
    shortcut.keyDisplay = "Space";
    return shortcut;
}

TEST(IslandChatFooterTest, TheFirstNoticeThatAppliesWins) {
    const std::optional<std::string> warning = "Up to 4 images per question.";
    const struct {
        bool busy, attaching;
        std::optional<std::string> message;
        bool clipboardHasImage;
        FooterKind kind;
        std::string text;
    } cases[] = {
        {true, true, warning, true, FooterKind::busy, "Korvane is finishing another answer…"},
        {false, true, warning, true, FooterKind::attaching, "Adding the image…"},
        {false, false, warning, true, FooterKind::warning, *warning},
        {false, false, std::nullopt, true, FooterKind::hints, ""},
    };
    for (const auto& c : cases) {
        const IslandChatFooter footer = IslandChatFooter::of(
            c.busy, c.attaching, c.message, c.clipboardHasImage, footerDictationShortcut());
        EXPECT_EQ(footer.kind, c.kind) << c.text;
        EXPECT_EQ(footer.text, c.text);
        EXPECT_EQ(footer.hints.empty(), c.kind != FooterKind::hints) << c.text;
    }
}

TEST(IslandChatFooterTest, HintsNameTheProgramsKeysAndAddImageOnlyWithAClipboardImage) {
    const std::vector<IslandChatKeyHint> base = {
        {"Enter", "Ask", {"Enter"}},
        {"Esc", "Close", {"Esc"}},
        {"Ctrl+Alt+Space", "Dictate", {"Ctrl", "Alt", "Space"}}};
    EXPECT_EQ(
        IslandChatFooter::of(false, false, std::nullopt, false, footerDictationShortcut()).hints,
        base);
    std::vector<IslandChatKeyHint> withImage = base;
    withImage.push_back({"Ctrl+V", "Add image", {"Ctrl", "V"}});
    EXPECT_EQ(
        IslandChatFooter::of(false, false, std::nullopt, true, footerDictationShortcut()).hints,
        withImage);
}

TEST(IslandChatFooterTest, ADoubleTapDictationShortcutShowsItsOwnKeyCaps) {
    const IslandChatFooter footer =
        IslandChatFooter::of(false, false, std::nullopt, false, Shortcut::doubleTapCommand());
    ASSERT_EQ(footer.hints.size(), 3u);
    EXPECT_EQ(footer.hints[2].key, "Ctrl \u00D72");
    EXPECT_EQ(footer.hints[2].caps, (std::vector<std::string>{"Ctrl", "\u00D72"}));
}

}  // namespace
}  // namespace korvane
