#include "island/notices/timer_peek/island_finished_timer_peek.h"

#include <gtest/gtest.h>

#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

// The island as the peek asks it, answering what the test sets; it counts the full-screen rule's
// questions and keeps the display a peek showed on.
class TimerPeekStageFake final : public IslandTimerPeekStage {
public:
    bool started() const override { return isStarted; }
    IslandPresentation presentation() const override { return shown; }
    std::optional<IslandDisplay> activeScreenDisplay() const override { return screenDisplay; }
    bool allowsAppearance(const IslandDisplay&, bool showOverFullScreen) override {
        ++ruleAsked;
        askedWithShowOver = showOverFullScreen;
        return allowed;
    }
    void showTimerPeek(const IslandDisplay& display) override { peekedOn = display; }

    bool isStarted = false;
    IslandPresentation shown = IslandPresentation::hidden;
    std::optional<IslandDisplay> screenDisplay;
    bool allowed = false;
    int ruleAsked = 0;
    std::optional<bool> askedWithShowOver;
    std::optional<IslandDisplay> peekedOn;
};

TEST(IslandFinishedTimerPeekTest, PeeksOnlyWhenTheIslandMayComeOutOnItsOwn) {
    IslandDisplay screenDisplay;
    screenDisplay.frame = {0, 0, 1440, 900};
    struct Case {
        const char* what;
        bool stale;
        bool started;
        IslandPresentation presentation;
        IslandPosition position;
        bool hasDisplay;
        bool allowed;
        bool answer;
        bool peeks;
        bool asksRule;
    };
    using P = IslandPresentation;
    using Pos = IslandPosition;
    const Case cases[] = {
        {"peeks on the active screen", false, true, P::compact, Pos::top, true, true, true, true,
         true},
        {"noticed late", true, true, P::compact, Pos::top, true, true, false, false, false},
        {"not started", false, false, P::hidden, Pos::top, true, true, false, false, false},
        {"already open: shows it there", false, true, P::expanded, Pos::top, true, false, true,
         false, false},
        {"free position", false, true, P::hidden, Pos::free, true, true, false, false, false},
        {"no display", false, true, P::hidden, Pos::bottom, false, true, false, false, false},
        {"held back by a full-screen window", false, true, P::notice, Pos::bottom, true, false,
         false, false, true},
    };
    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    for (const Case& test : cases) {
        TimerPeekStageFake stage;
        stage.isStarted = test.started;
        stage.shown = test.presentation;
        stage.screenDisplay = test.hasDisplay ? std::optional(screenDisplay) : std::nullopt;
        stage.allowed = test.allowed;
        settings.islandPosition.set(test.position);
        IslandFinishedTimerPeek peek(stage, settings);
        EXPECT_EQ(peek.timerFinished(test.stale), test.answer) << test.what;
        EXPECT_EQ(stage.peekedOn.has_value(), test.peeks) << test.what;
        if (stage.peekedOn) {
            EXPECT_EQ(*stage.peekedOn, screenDisplay) << test.what;
        }
        EXPECT_EQ(stage.ruleAsked > 0, test.asksRule) << test.what;
    }
}

// The full-screen rule is asked with the user's setting of showing over full-screen windows.
TEST(IslandFinishedTimerPeekTest, AsksTheFullScreenRuleWithTheSetting) {
    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    settings.islandPosition.set(IslandPosition::top);
    for (const bool showOver : {true, false}) {
        settings.islandShowOverFullScreen.set(showOver);
        TimerPeekStageFake stage;
        stage.isStarted = true;
        stage.shown = IslandPresentation::compact;
        stage.screenDisplay = IslandDisplay{};
        stage.allowed = true;
        IslandFinishedTimerPeek(stage, settings).timerFinished(false);
        EXPECT_EQ(stage.askedWithShowOver, showOver);
    }
}

}  // namespace
}  // namespace korvane
