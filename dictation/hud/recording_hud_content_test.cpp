#include "dictation/hud/recording_hud_content.h"

#include <gtest/gtest.h>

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
         styleWith(true, "French", "Auto-detect", true, false, false),
         RecordingHUDContentHeader::chip, "sparkles", "Auto-detect", "French", ""},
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

}  // namespace
}  // namespace korvane
