#include "island/strip/island_assistant_surface.h"

#include <gtest/gtest.h>

#include "assistant/testing/assistant_coordinator_sim.h"

namespace korvane {
namespace {

using enum AssistantMode;
using Kind = IslandAssistantAction::Kind;

TEST(IslandAssistantSurfaceTest, ModeSymbols) {
    EXPECT_EQ(islandAssistantModeSymbol(liveAnswers), "wand.and.stars");
    EXPECT_EQ(islandAssistantModeSymbol(meetingNotes), "list.clipboard");
    EXPECT_EQ(islandAssistantModeSymbol(chat), "text.bubble");
    EXPECT_EQ(islandAssistantModeSymbol(std::nullopt), "bubble.left.and.text.bubble.right.fill");
}

TEST(IslandAssistantSurfaceTest, StripSymbolShrinksOnlyBelow28) {
    const std::pair<double, double> cases[] = {{24, 9}, {27, 12}, {28, 13}, {32, 13}, {40, 13}};
    for (const auto& [height, size] : cases)
        EXPECT_DOUBLE_EQ(islandAssistantStripSymbolSize(height), size) << height;
}

TEST(IslandAssistantSurfaceTest, PeekControlsFollowTheLeadingMode) {
    const IslandMeetingFocus recording{IslandMeetingFocus::Recording{}};
    struct Case {
        const char* name;
        std::set<AssistantMode> listening;
        std::string_view openSymbol;
        AssistantMode opened;
        std::optional<AssistantMode> stopped;
        bool tapShowsMeetings;
    };
    const Case cases[] = {
        {"live answers", {liveAnswers}, "macwindow", liveAnswers, liveAnswers, false},
        {"meeting notes", {meetingNotes}, "list.clipboard", meetingNotes, meetingNotes, true},
        {"both", {liveAnswers, meetingNotes}, "list.clipboard", meetingNotes, meetingNotes, true},
        {"chat", {chat}, "list.clipboard", chat, chat, false},
        {"nothing", {}, "list.clipboard", meetingNotes, std::nullopt, false},
    };
    testing::IslandAssistantGlanceSim glance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glance.modes.set(c.listening);
        const IslandAssistantPeekControls controls = islandAssistantPeekControls(glance);
        EXPECT_EQ(controls.openSymbol, c.openSymbol);
        EXPECT_EQ(controls.open, (IslandAssistantAction{Kind::open, c.opened}));
        if (c.stopped)
            EXPECT_EQ(controls.stop, (IslandAssistantAction{Kind::stop, *c.stopped}));
        else
            EXPECT_EQ(controls.stop, std::nullopt) << "Stop does nothing without a mode";
        ASSERT_EQ(controls.cardTap.has_value(), c.tapShowsMeetings);
        if (c.tapShowsMeetings) {
            EXPECT_EQ(controls.cardTap->kind, IslandMeetingAction::Kind::showPage);
            EXPECT_EQ(controls.cardTap->focus, recording);
        }
    }
}

TEST(IslandAssistantSurfaceTest, MicrophoneCapsuleReadsTheMute) {
    testing::IslandAssistantGlanceSim glance;
    glance.modes.set({meetingNotes});
    glance.isMicMuted.set(true);
    IslandAssistantPeekControls controls = islandAssistantPeekControls(glance);
    EXPECT_EQ(controls.microphoneTitle, "Mic Off");
    EXPECT_EQ(controls.microphoneSymbol, "mic.slash.fill");
    glance.isMicMuted.set(false);
    controls = islandAssistantPeekControls(glance);
    EXPECT_EQ(controls.microphoneTitle, "Mic On");
    EXPECT_EQ(controls.microphoneSymbol, "mic.fill");
}

}  // namespace
}  // namespace korvane
