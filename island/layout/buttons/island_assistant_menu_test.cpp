#include "island/layout/buttons/island_assistant_menu.h"

#include <gtest/gtest.h>

#include "island/layout/buttons/island_pop_out.h"

namespace korvane {
namespace {

using enum AssistantMode;
using Kind = IslandAssistantAction::Kind;

TEST(IslandAssistantMenuTest, PlacesTheCardBesideTheButtonInsideTheArea) {
    struct Case {
        const char* name;
        Rect anchor;
        Size area;
        IslandEdge edge;
        IslandPopOutPlacement placement;
    };
    const Case cases[] = {
        {"under a button near the leading side",
         {100, 10, 28, 28},
         {700, 300},
         IslandEdge::top,
         {0, 46, true, 114, true}},
        {"centred under a button in the middle",
         {300, 10, 28, 28},
         {700, 300},
         IslandEdge::top,
         {142, 46, true, 172, true}},
        {"stopped at W - 344 near the trailing side",
         {650, 10, 28, 28},
         {700, 300},
         IslandEdge::top,
         {356, 46, true, 308, true}},
        {"pushed up to H - 70 in a short area",
         {300, 10, 28, 28},
         {700, 100},
         IslandEdge::top,
         {142, 30, true, 172, false}},
        {"no lower than 0 when H is under 70",
         {300, 10, 28, 28},
         {700, 50},
         IslandEdge::top,
         {142, 0, true, 172, false}},
        {"at x 0 in an area narrower than the card",
         {100, 10, 28, 28},
         {300, 300},
         IslandEdge::top,
         {0, 46, true, 114, true}},
        {"above the button at the bottom edge",
         {300, 250, 28, 28},
         {700, 300},
         IslandEdge::bottom,
         {142, 158, false, 172, true}},
        {"up to 14 above the area at the bottom edge",
         {300, 20, 28, 28},
         {700, 300},
         IslandEdge::bottom,
         {142, -14, false, 172, false}},
        {"no lower than H - 84 at the bottom edge",
         {300, 290, 28, 28},
         {700, 300},
         IslandEdge::bottom,
         {142, 198, false, 172, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IslandPopOutPlacement placed =
            placeIslandPopOut(c.anchor, c.area, kIslandAssistantMenuSize, c.edge);
        EXPECT_DOUBLE_EQ(placed.x, c.placement.x);
        EXPECT_DOUBLE_EQ(placed.y, c.placement.y);
        EXPECT_EQ(placed.pointsUp, c.placement.pointsUp);
        EXPECT_DOUBLE_EQ(placed.pointerX, c.placement.pointerX);
        EXPECT_EQ(placed.showsPointer, c.placement.showsPointer);
    }
}

TEST(IslandAssistantMenuTest, ModeButtonsStopWhatListensAndStartTheRest) {
    struct Case {
        std::set<AssistantMode> listening;
        IslandAssistantModeButton live;
        IslandAssistantModeButton meeting;
    };
    const IslandAssistantModeButton liveIdle{
        liveAnswers, false, "Assist", "wand.and.stars", {Kind::listen, liveAnswers}};
    const IslandAssistantModeButton liveOn{
        liveAnswers, true, "Stop Assist", "stop.fill", {Kind::stop, liveAnswers}};
    const IslandAssistantModeButton meetingIdle{
        meetingNotes, false, "Meeting Notes", "list.clipboard", {Kind::listen, meetingNotes}};
    const IslandAssistantModeButton meetingOn{
        meetingNotes, true, "Stop Meeting Notes", "stop.fill", {Kind::stop, meetingNotes}};
    const Case cases[] = {
        {{}, liveIdle, meetingIdle},
        {{meetingNotes}, liveIdle, meetingOn},
        {{liveAnswers, meetingNotes}, liveOn, meetingOn},
        {{chat}, liveIdle, meetingIdle},
    };
    for (const Case& c : cases) {
        const auto buttons = islandAssistantModeButtons(c.listening);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0], c.live) << c.listening.size();
        EXPECT_EQ(buttons[1], c.meeting) << c.listening.size();
    }
}

TEST(IslandAssistantMenuTest, TheButtonsFaceFollowsTheListening) {
    EXPECT_EQ(islandAssistantButtonSymbol(true), "bubble.left.and.text.bubble.right.fill");
    EXPECT_EQ(islandAssistantButtonSymbol(false), "bubble.left.and.text.bubble.right");
    EXPECT_EQ(islandAssistantButtonHelp(true), "AI Assistant is listening — hold to stop");
    EXPECT_EQ(islandAssistantButtonHelp(false), "AI Assistant — hold to start listening");
    EXPECT_EQ(islandAssistantButtonValue(true), "Listening");
    EXPECT_EQ(islandAssistantButtonValue(false), "Off");
}

}  // namespace
}  // namespace korvane
