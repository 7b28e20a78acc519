#include "dictation/hud/recording_hud_content.h"

#include <gtest/gtest.h>

#include "core/text/text_characters.h"
#include "core/text/text_measurer.h"
#include "core/text/text_wrap.h"

namespace korvane {
namespace {

using RecordingHUDContentHeader = RecordingHUDContent::Header;

HUDStyle styleWith(bool translating, std::string label, std::optional<std::string> source,
                   bool cleanup, bool editing, bool reminding) {
    HUDStyle style;
    style.translating = translating;
    style.label = std::move(label);
    style.sourceLabel = std::move(source);
    style.cleanup = cleanup;
    style.editing = editing;
    style.reminding = reminding;
    return style;
}

TEST(RecordingHUDContentTest, TheHeaderSaysWhatKindOfDictationThisIs) {
    struct Case {
        const char* what;
        HUDStyle style;
        RecordingHUDContentHeader header;
        std::string symbol;
        std::optional<std::string> source;
        std::string chipText;
        std::string instruction;
    };
    const Case cases[] = {
        {"a voice edit: the pencil and the quoted instruction",
         styleWith(false, "make it formal", std::nullopt, true, true, false),
         RecordingHUDContentHeader::glyph, "pencil", std::nullopt, "",
         "\u201Cmake it formal\u201D"},
        {"a voice edit before its instruction is known",
         styleWith(false, "", std::nullopt, false, true, false), RecordingHUDContentHeader::glyph,
         "pencil", std::nullopt, "", ""},
        {"a reminder", styleWith(false, "German", std::nullopt, false, false, true),
         RecordingHUDContentHeader::chip, "checklist", std::nullopt, "Reminder", ""},
        {"a translation without a source: only the target",
         styleWith(true, "French", std::nullopt, false, false, false),
         RecordingHUDContentHeader::chip, "", std::nullopt, "French", ""},
        {"a translation with a source and clean-up",
         styleWith(true, "French", "Detect Automatically", true, false, false),
         RecordingHUDContentHeader::chip, "sparkles", "Detect Automatically", "French", ""},
        {"clean-up without a label: the glyph, not a chip",
         styleWith(false, "", std::nullopt, true, false, false), RecordingHUDContentHeader::glyph,
         "sparkles", std::nullopt, "", ""},
        {"the default style: no header", HUDStyle{}, RecordingHUDContentHeader::none, "",
         std::nullopt, "", ""},
    };
    for (const Case& test : cases) {
        const RecordingHUDContent content =
            RecordingHUDContent::of(RecordingHUDMode::recording(), test.style);
        EXPECT_EQ(content.header, test.header) << test.what;
        EXPECT_EQ(content.symbol, test.symbol) << test.what;
        EXPECT_EQ(content.chipSource, test.source) << test.what;
        EXPECT_EQ(content.chipText, test.chipText) << test.what;
        EXPECT_EQ(content.instruction, test.instruction) << test.what;
        EXPECT_EQ(content.tint, test.style.tint()) << test.what;
    }
}

TEST(RecordingHUDContentTest, AMessageIsWideAndBarsAndDotsAreNarrow) {
    EXPECT_EQ(RecordingHUDContent::of(RecordingHUDMode::message("x"), {}).indicatorWidth, 440);
    EXPECT_EQ(RecordingHUDContent::of(RecordingHUDMode::recording(), {}).indicatorWidth, 200);
    EXPECT_EQ(RecordingHUDContent::of(RecordingHUDMode::processing(), {}).indicatorWidth, 200);
    EXPECT_EQ(RecordingHUDContent::of(RecordingHUDMode::processing(), {}).tint, (HudColor{1, 1, 1}))
        << "the default style draws white";
}

// Every character is 7 pixels wide, about Noto Sans semibold at 13 pixels.
class SevenPerCharacter final : public TextMeasurer {
public:
    double width(std::string_view text) const override {
        return 7.0 * static_cast<double>(characterCount(text));
    }
};

// A long message wraps between words into lines no wider than the capsule allows, and is
// shortened at a word once it needs more lines than the HUD has room for; a short one keeps its
// own width.
TEST(RecordingHUDContentTest, MessagesWrapBetweenWordsAndSizeToTheirText) {
    const SevenPerCharacter measurer;
    const std::string longMessage =
        "The text could not be typed; it is on the clipboard. Paste it with Ctrl+V where you "
        "wanted it, or open the history to find it again later when you need it.";
    const WrappedText wrapped = RecordingHUDContent::messageLines(longMessage, measurer);
    ASSERT_EQ(wrapped.lines.size(), RecordingHUDContent::kMessageLines);
    EXPECT_TRUE(wrapped.shortened);
    EXPECT_TRUE(wrapped.lines.back().ends_with("\u2026"));
    std::string shownWords;
    for (const std::string& line : wrapped.lines) {
        EXPECT_LE(measurer.width(line), RecordingHUDContent::kMessageTextWidth) << line;
        shownWords += (shownWords.empty() ? "" : " ") + line;
    }
    shownWords.resize(shownWords.size() - std::string_view("\u2026").size());
    EXPECT_TRUE(longMessage.starts_with(shownWords)) << shownWords;
    EXPECT_EQ(longMessage[shownWords.size()], ' ') << "cut mid-word: " << shownWords;

    const WrappedText shortOne = RecordingHUDContent::messageLines("No speech detected.", measurer);
    EXPECT_EQ(shortOne.lines, std::vector<std::string>{"No speech detected."});
    EXPECT_EQ(shortOne.width, 7.0 * 19);
}

}  // namespace
}  // namespace korvane
