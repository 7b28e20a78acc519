// The dictation surfaces' faces: the peek's title by phase and style, the Dictate button by
// phase and page, the strip's marks and their sizes (never below 0 on a low strip), and the
// badge's parts.

#include "island/strip/island_dictation_surface.h"

#include <gtest/gtest.h>

#include "core/time/iso8601.h"

namespace korvane {
namespace {

using Phase = DictationPhase;
using Strip = IslandDictationStripFace;
using Badge = IslandDictationBadgeFace;
using Button = IslandDictateButtonFace;

const Phase kRecording = Phase::recording(*parseIso8601("2026-06-11T09:30:00Z"));

HUDStyle editing(std::string label) {
    HUDStyle style;
    style.editing = true;
    style.label = std::move(label);
    return style;
}

HUDStyle translation(std::optional<std::string> source, std::string label) {
    HUDStyle style;
    style.translating = true;
    style.sourceLabel = std::move(source);
    style.label = std::move(label);
    return style;
}

TEST(IslandDictationSurfaceTest, ThePeeksTitleFollowsThePhaseThenTheStyle) {
    HUDStyle reminder;
    reminder.reminding = true;
    HUDStyle both = editing("");
    both.reminding = true;
    HUDStyle cleanup;
    cleanup.cleanup = true;
    struct Case {
        Phase phase;
        HUDStyle style;
        const char* title;
    } cases[] = {
        {kRecording, editing("x"), "Listening"},
        {Phase::succeeded(), reminder, "Done"},
        {Phase::processing(), both, "Editing\u2026"},
        {Phase::idle(), reminder, "Adding Reminder\u2026"},
        {Phase::processing(), translation("English", "German"), "Translating\u2026"},
        {Phase::processing(), cleanup, "Transcribing\u2026"},
        {Phase::idle(), {}, "Transcribing\u2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dictationTitle(c.phase, c.style), c.title);
}

TEST(IslandDictationSurfaceTest, TheButtonIsADiscInTheTintWhileADictationRuns) {
    struct Case {
        Phase phase;
        bool quickControls;
        Button::Mark mark;
        Button::Fill fill;
        bool black;
        bool selected;
        const char* help;
        const char* value;
    } cases[] = {
        {Phase::idle(), false, Button::Mark::waveform, Button::Fill::clear, false, false,
         "Dictate \u2014 hold for Quick Controls", "Off"},
        {Phase::idle(), true, Button::Mark::waveform, Button::Fill::white, true, true,
         "Dictate \u2014 hold for Quick Controls", "Off"},
        {kRecording, true, Button::Mark::bars, Button::Fill::tint, true, false,
         "Listening \u2014 click to stop", "Listening"},
        {Phase::processing(), false, Button::Mark::dots, Button::Fill::tint, true, false,
         "Transcribing\u2026", "Transcribing\u2026"},
        {Phase::succeeded(), false, Button::Mark::checkmark, Button::Fill::tint, true, false,
         "Dictate \u2014 hold for Quick Controls", "Off"},
    };
    for (const Case& c : cases) {
        const Button face = islandDictateButtonFace(c.phase, c.quickControls);
        EXPECT_EQ(face.mark, c.mark) << c.help;
        EXPECT_EQ(face.fill, c.fill) << c.help;
        EXPECT_EQ(face.blackSymbol, c.black) << c.help;
        EXPECT_EQ(face.selected, c.selected) << c.help;
        EXPECT_EQ(face.help, c.help);
        EXPECT_EQ(face.accessibilityValue, c.value);
    }
}

TEST(IslandDictationSurfaceTest, TheStripShowsTheMarkOfThePhaseAndTheModeWhileProcessing) {
    HUDStyle cleanup;
    cleanup.cleanup = true;
    HUDStyle reminder;
    reminder.reminding = true;
    struct Case {
        const char* name;
        Phase phase;
        HUDStyle style;
        bool muted;
        Strip face;
    } cases[] = {
        {"bars",
         kRecording,
         {},
         false,
         {Strip::Leading::bars, 14, Strip::Trailing::elapsed, 0, false}},
        {"muted",
         kRecording,
         {},
         true,
         {Strip::Leading::mutedMicrophone, 13, Strip::Trailing::elapsed, 0, false}},
        {"muted while processing shows nothing of it",
         Phase::processing(),
         {},
         true,
         {Strip::Leading::dots, 0, Strip::Trailing::none, 0, false}},
        {"globe",
         Phase::processing(),
         translation(std::nullopt, ""),
         false,
         {Strip::Leading::dots, 0, Strip::Trailing::globe, 12, false}},
        {"a labelled translation has room and no globe",
         Phase::processing(),
         translation("English", "German"),
         false,
         {Strip::Leading::dots, 0, Strip::Trailing::none, 0, true}},
        {"sparkles",
         Phase::processing(),
         cleanup,
         false,
         {Strip::Leading::dots, 0, Strip::Trailing::sparkles, 12, false}},
        {"a reminder's right column stays empty",
         Phase::processing(),
         reminder,
         false,
         {Strip::Leading::dots, 0, Strip::Trailing::none, 0, true}},
        {"an edit's too",
         Phase::processing(),
         editing(""),
         false,
         {Strip::Leading::dots, 0, Strip::Trailing::none, 0, true}},
        {"tick",
         Phase::succeeded(),
         {},
         false,
         {Strip::Leading::checkmark, 15, Strip::Trailing::none, 0, false}},
        {"idle", Phase::idle(), {}, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(islandDictationStripFace(c.phase, c.style, c.muted, 32), c.face) << c.name;
}

TEST(IslandDictationSurfaceTest, SizesFromALowStripNeverDropBelowZero) {
    struct Case {
        double height;
        double bars, muted, tick, globe;
    } cases[] = {{32, 14, 13, 15, 12}, {24, 12, 9, 12, 8}, {16, 4, 1, 4, 0},
                 {12, 0, 0, 0, 0},     {0, 0, 0, 0, 0},    {-8, 0, 0, 0, 0}};
    const HUDStyle globe = translation(std::nullopt, "");
    for (const Case& c : cases) {
        EXPECT_EQ(islandDictationStripFace(kRecording, {}, false, c.height).leadingSize, c.bars)
            << c.height;
        EXPECT_EQ(islandDictationStripFace(kRecording, {}, true, c.height).leadingSize, c.muted)
            << c.height;
        EXPECT_EQ(islandDictationStripFace(Phase::succeeded(), {}, false, c.height).leadingSize,
                  c.tick)
            << c.height;
        EXPECT_EQ(
            islandDictationStripFace(Phase::processing(), globe, false, c.height).trailingSize,
            c.globe)
            << c.height;
    }
}

TEST(IslandDictationSurfaceTest, TheBadgeSaysWhatKindOfDictationRuns) {
    HUDStyle reminder = editing("make it shorter");
    reminder.reminding = true;
    HUDStyle cleanup;
    cleanup.cleanup = true;
    cleanup.label = "English";
    HUDStyle cleanTranslation = translation("English", "German");
    cleanTranslation.cleanup = true;
    struct Case {
        const char* name;
        HUDStyle style;
        bool muted;
        Badge badge;
    } cases[] = {
        {"muted wins",
         reminder,
         true,
         {Badge::Kind::muted, "mic.slash.fill", std::nullopt, "Your microphone is muted"}},
        {"reminder",
         reminder,
         false,
         {Badge::Kind::reminder, "checklist", std::nullopt, "Reminder"}},
        {"edit without label",
         editing(""),
         false,
         {Badge::Kind::editing, "pencil", std::nullopt, "Edit Selection"}},
        {"edit with label",
         editing("make it shorter"),
         false,
         {Badge::Kind::editing, "pencil", std::nullopt, "\u201Cmake it shorter\u201D"}},
        {"clean-up", cleanup, false, {Badge::Kind::plain, "sparkles", std::nullopt, "English"}},
        {"translation with a source",
         cleanTranslation,
         false,
         {Badge::Kind::plain, "", "English", "German"}},
        {"plain dictation is empty", {}, false, {Badge::Kind::plain, "", std::nullopt, ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(islandDictationBadgeFace(c.style, c.muted), c.badge) << c.name;
}

}  // namespace
}  // namespace korvane
