#include "island/strip/island_strip_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "capture/recording/testing/screen_recording_selector_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/testing/island_action_stage_fake.h"
#include "island/testing/island_capture_stage_fake.h"
#include "island/testing/island_strip_stage_fake.h"
#include "settings/testing/settings_fixture.h"
#include "tools/color_picker/testing/color_picker_service_sim.h"
#include "tools/timer/testing/timer_service_sim.h"

namespace korvane {
namespace {

using C = IslandStripContent;
using P = IslandPresentation;
using Log = std::vector<std::string>;

Countdown countdownIn(TimerStanding standing) {
    switch (standing) {
        case TimerStanding::running:
            return {300, 300, Countdown::Running{}};
        case TimerStanding::paused:
            return {300, 300, Countdown::Paused{120}};
        default:
            return {300, 300, Countdown::Finished{}};
    }
}

ScreenshotService::Status capturing(ScreenshotMode mode) {
    ScreenshotService::Status status;
    status.kind = ScreenshotService::Status::Kind::capturing;
    status.mode = mode;
    return status;
}

// The strip actions over sims of the capture services and the timer, in-memory stages with the
// island compact on the laptop display (display 0 of the capture stage), a real model and
// settings.
class IslandStripActionsTest : public ::testing::Test {
public:
    IslandStripActionsTest() { model.show(IslandTab::timer); }

    void setTimer(TimerStanding standing) {
        if (standing != TimerStanding::off)
            timer.countdown.set(countdownIn(standing));
    }
    const IslandDisplay& laptop() const { return island.knownDisplays[0]; }
    const IslandDisplay& external() const { return island.knownDisplays[1]; }

    ManualScheduler scheduler;
    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    IslandModel model{IslandMetrics{}, scheduler};
    testing::ScreenRecordingSelectorSim selector;
    testing::ScreenshotServiceSim screenshots;
    testing::ColorPickerServiceSim colorPicker;
    testing::TimerServiceSim timer;
    testing::IslandCaptureStageFake island;
    testing::IslandActionStageFake actionStage;
    testing::IslandStripStageFake stripStage;
    IslandStripActions actions{model,  settings,    {selector, screenshots, colorPicker, timer},
                               island, actionStage, stripStage};
};

TEST_F(IslandStripActionsTest, AClickOnTheStripAnswersWithItsPeekOrOpensTheIsland) {
    struct Case {
        const char* name;
        std::optional<C> strip;
        TimerStanding timer;
        Log shows;
        IslandTab page;
    };
    const Log peek = {"show peek 0 entered animated"};
    const Log open = {"show expanded 0 entered animated"};
    const std::vector<Case> cases = {
        {"dictation", C::dictation, TimerStanding::off, peek, IslandTab::timer},
        {"recording", C::recording, TimerStanding::off, peek, IslandTab::timer},
        {"assistant", C::assistant, TimerStanding::off, peek, IslandTab::timer},
        {"muted microphone", C::microphoneMuted, TimerStanding::off, peek, IslandTab::timer},
        {"meeting soon", C::meetingSoon, TimerStanding::off, peek, IslandTab::timer},
        {"song", C::song, TimerStanding::off, peek, IslandTab::timer},
        {"finished timer", C::timer, TimerStanding::finished, peek, IslandTab::timer},
        {"running timer", C::timer, TimerStanding::running, open, IslandTab::timer},
        {"paused timer", C::timer, TimerStanding::paused, open, IslandTab::timer},
        {"stopwatch keeps the current page", C::stopwatch, TimerStanding::off, open,
         IslandTab::timer},
        {"keyboard lock", C::keyboardLock, TimerStanding::off, open, IslandTab::timer},
        {"screenshot countdown", C::screenshot, TimerStanding::off, open, IslandTab::timer},
        {"download opens the Downloads page", C::download, TimerStanding::off, open,
         IslandTab::downloads},
        {"no strip content", std::nullopt, TimerStanding::off, open, IslandTab::timer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.show(IslandTab::timer);
        timer.countdown.set(std::nullopt);
        setTimer(c.timer);
        stripStage.content = c.strip;
        island.shownPresentation = P::compact;
        island.log.clear();

        actions.stripClicked();

        EXPECT_EQ(island.log, c.shows);
        EXPECT_EQ(model.tab.get(), c.page);
    }
}

TEST_F(IslandStripActionsTest, AClickOpensOnlyTheCompactIslandOnItsDisplay) {
    const struct {
        const char* name;
        P presentation;
        bool hasDisplay;
        Log shows;
    } cases[] = {
        {"compact on the external display", P::compact, true, {"show expanded 1 entered animated"}},
        {"compact without a display", P::compact, false, {}},
        {"hidden", P::hidden, true, {}},
        {"showing a notice", P::notice, true, {}},
        {"peeking", P::peek, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        island.shownPresentation = c.presentation;
        island.islandDisplay = c.hasDisplay ? std::optional(external()) : std::nullopt;
        island.log.clear();
        actions.stripClicked();
        EXPECT_EQ(island.log, c.shows);
    }
}

TEST_F(IslandStripActionsTest, CapturesBeingSetUpAndColourPicksHoldTheStripBack) {
    const struct {
        const char* name;
        std::function<void(IslandStripActionsTest&)> set;
        bool opens;
    } cases[] = {
        {"recording selection open", [](auto& t) { t.selector.selecting = true; }, false},
        {"choosing a screenshot area",
         [](auto& t) { t.screenshots.status.set(capturing(ScreenshotMode::selection)); }, false},
        {"choosing a screenshot window",
         [](auto& t) { t.screenshots.status.set(capturing(ScreenshotMode::window)); }, false},
        {"choosing the text area",
         [](auto& t) { t.screenshots.status.set(capturing(ScreenshotMode::text)); }, false},
        {"capturing the whole screen",
         [](auto& t) { t.screenshots.status.set(capturing(ScreenshotMode::screen)); }, true},
        {"picking a colour", [](auto& t) { t.colorPicker.isPicking.set(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selector.selecting = false;
        screenshots.status.set({});
        colorPicker.isPicking.set(false);
        island.log.clear();
        c.set(*this);
        // A peeking strip is held back as well.
        stripStage.content = C::dictation;
        actions.openFromStrip(laptop());
        stripStage.content = C::stopwatch;
        actions.openFromStrip(laptop());
        const Log opened = {"show peek 0 entered animated", "show expanded 0 entered animated"};
        EXPECT_EQ(island.log, c.opens ? opened : Log{});
    }
}

TEST_F(IslandStripActionsTest, AFullScreenWindowKeepsTheIslandClosedButNotTheActivityPeek) {
    const struct {
        const char* name;
        bool showOverFullScreen;
        std::optional<C> strip;
        TimerStanding timer;
        Log shows;
    } cases[] = {
        {"stopwatch, setting off", false, C::stopwatch, TimerStanding::off, {}},
        {"download, setting off", false, C::download, TimerStanding::off, {}},
        {"running timer, setting off", false, C::timer, TimerStanding::running, {}},
        {"dictation peeks, setting off",
         false,
         C::dictation,
         TimerStanding::off,
         {"show peek 0 entered animated"}},
        {"finished timer peeks, setting off",
         false,
         C::timer,
         TimerStanding::finished,
         {"show peek 0 entered animated"}},
        {"stopwatch, setting on",
         true,
         C::stopwatch,
         TimerStanding::off,
         {"show expanded 0 entered animated"}},
    };
    island.fullScreenDisplays = {laptop()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.islandShowOverFullScreen.set(c.showOverFullScreen);
        timer.countdown.set(std::nullopt);
        setTimer(c.timer);
        stripStage.content = c.strip;
        island.log.clear();
        actions.openFromStrip(laptop());
        EXPECT_EQ(island.log, c.shows);
        EXPECT_EQ(model.tab.get(), IslandTab::timer);
    }
    // The full-screen window on the laptop does not hold the island back on the external display.
    settings.islandShowOverFullScreen.set(false);
    stripStage.content = C::stopwatch;
    island.log.clear();
    actions.openFromStrip(external());
    EXPECT_EQ(island.log, Log{"show expanded 1 entered animated"});
}

TEST_F(IslandStripActionsTest, HoverArmsTheDwellOverTheStripAsDrawnWhenHoverOpens) {
    using Dwell = testing::IslandStripStageFake::Dwell;
    const struct {
        const char* name;
        bool hoverToOpen;
        P presentation;
        bool hasDisplay;
        std::vector<Dwell> dwells;
    } cases[] = {
        {"compact", true, P::compact, true, {{island.knownDisplays[0], stripStage.frame}}},
        {"hover to open off", false, P::compact, true, {}},
        {"hidden", true, P::hidden, true, {}},
        {"no display", true, P::compact, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.islandHoverToOpen.set(c.hoverToOpen);
        island.shownPresentation = c.presentation;
        island.islandDisplay = c.hasDisplay ? std::optional(laptop()) : std::nullopt;
        stripStage.dwells.clear();
        actions.stripHovered();
        EXPECT_EQ(stripStage.dwells, c.dwells);
    }
}

TEST_F(IslandStripActionsTest, ExpandOpensHomeOnTheIslandsDisplay) {
    island.shownPresentation = P::compact;
    island.islandDisplay = external();
    actions.expandIsland();
    EXPECT_EQ(island.log, Log{"show expanded 1 animated"});
    EXPECT_EQ(model.tab.get(), IslandTab::home);

    model.show(IslandTab::timer);
    island.islandDisplay.reset();
    island.log.clear();
    actions.expandIsland();
    EXPECT_EQ(island.log, Log{});
    EXPECT_EQ(model.tab.get(), IslandTab::timer);
}

TEST_F(IslandStripActionsTest, TheDragAndMoveFlags) {
    actions.appsDragging(true);
    EXPECT_TRUE(actionStage.isDraggingOut);
    actions.appsDragging(false);
    EXPECT_FALSE(actionStage.isDraggingOut);

    const struct {
        IslandPosition position;
        bool moving;
    } cases[] = {
        {IslandPosition::free, true},
        {IslandPosition::top, false},
        {IslandPosition::bottom, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        stripStage.isMovingIsland = !c.moving;
        settings.islandPosition.set(c.position);
        actions.moveIsland();
        EXPECT_EQ(stripStage.isMovingIsland, c.moving);
    }
}

}  // namespace
}  // namespace korvane
