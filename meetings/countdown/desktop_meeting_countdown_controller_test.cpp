#include "meetings/countdown/desktop_meeting_countdown_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "meetings/testing/meeting_countdown_panel_sim.h"
#include "platform/sim/display/desktop_appearance_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/system/system_events_sim.h"

namespace korvane {
namespace {

using Countdown = MeetingCountdownController::Countdown;
using Actions = MeetingCountdownController::Actions;
using Answer = MeetingCountdownController::Answer;
using State = MeetingCountdownView::State;
using Reason = MeetingStopPolicy::Reason;
using Controller = DesktopMeetingCountdownController;

struct CountdownFixture {
    CountdownFixture()
        : controller({mainQueue, screens, appearance, systemEvents, panels.maker()}),
          published(
              controller.state.subscribe([this](const State& state) { states.push_back(state); })) {
    }

    void advance(double seconds) { mainQueue.advanceBy(korvane::seconds(seconds)); }
    testing::MeetingCountdownPanelSim& panel() { return *panels.panel; }
    void reduceMotion() { appearance.setDisplayAccessibility({.reduceMotion = true}); }

    ManualScheduler mainQueue;
    platform::ScreensSim screens;
    platform::DesktopAppearanceSim appearance;
    platform::SystemEventsSim systemEvents;
    testing::MeetingCountdownPanelMaker panels;
    Controller controller;
    std::vector<State> states;
    Subscription published;
};

TEST(DesktopMeetingCountdownControllerTest, CountdownTicksOncePerQuarterSecondUntilItsDeadline) {
    CountdownFixture f;
    int expired = 0;
    f.controller.startCountdown(Countdown::start("Standup"), {.expire = [&] { ++expired; }}, 5);
    ASSERT_EQ(f.states.size(), 1u);
    EXPECT_EQ(f.states.back(), State::counting("Standup", 5, 5));
    EXPECT_EQ(f.states.back().detail(), "Starting in 0:05 — say if you want this recorded");
    ASSERT_TRUE(f.panels.panel && f.panel().shown);

    // Ticks at 0.25 and 0.5 s keep 0:05 (4.75 and 4.5 left round up); 0.75 s shows 0:04.
    std::vector<std::string> clocks;
    std::vector<double> fractions;
    for (int tick = 1; tick <= 3; ++tick) {
        f.advance(0.25);
        ASSERT_EQ(f.states.size(), static_cast<std::size_t>(1 + tick)) << "one publish per tick";
        clocks.push_back(MeetingCountdownView::clockText(f.states.back().remaining));
        fractions.push_back(MeetingCountdownView::look(f.states.back()).ringFraction);
    }
    EXPECT_EQ(clocks, (std::vector<std::string>{"0:05", "0:05", "0:04"}));
    EXPECT_GT(1.0, fractions[0]);
    EXPECT_GT(fractions[0], fractions[1]);
    EXPECT_GT(fractions[1], fractions[2]);

    const std::size_t before = f.states.size();
    f.advance(5);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(f.controller.countdown, std::nullopt);
    EXPECT_EQ(f.mainQueue.pendingTimerCount(), 0u) << "the ticker stops at the deadline";
    // Nothing is published at expiry: the last counting state stays until the next showing.
    EXPECT_EQ(f.states.back().kind, State::Kind::counting);
    EXPECT_GT(f.states.back().remaining, 0);
    f.advance(10);
    EXPECT_EQ(expired, 1);
    EXPECT_LE(f.states.size(), before + 20);
}

TEST(DesktopMeetingCountdownControllerTest, AStopCountdownThatRunsOutStopsTheRecordingOnce) {
    CountdownFixture f;
    int stops = 0;
    int expired = 0;
    f.controller.startCountdown(Countdown::stop("Standup", Reason::longSession),
                                {.stop = [&] { ++stops; }, .expire = [&] { ++expired; }}, 60);
    EXPECT_EQ(f.states.back(), State::stopping("Standup", 60, 60, Reason::longSession));
    f.advance(61);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(expired, 0);
    EXPECT_EQ(f.mainQueue.pendingTimerCount(), 0u);
}

TEST(DesktopMeetingCountdownControllerTest, AnswersRunOnlyTheActionsOfTheCurrentShowing) {
    CountdownFixture f;
    std::vector<std::string> ran;
    f.controller.startCountdown(Countdown::stop("Standup", Reason::meetingEnded),
                                {.stop = [&] { ran.push_back("stop"); },
                                 .keep =
                                     [&] {
                                         ran.push_back("keep");
                                         // The handler shows the next state, replacing the actions.
                                         f.controller.showKept("Standup");
                                     }},
                                60);
    f.controller.answer(Answer::record);  // this question has no Record now
    f.controller.answer(Answer::keep);
    f.controller.answer(Answer::keep);  // the outcome dropped the actions
    EXPECT_EQ(ran, std::vector<std::string>{"keep"});
    EXPECT_EQ(f.states.back(), State::kept("Standup"));
}

TEST(DesktopMeetingCountdownControllerTest, EachOutcomeHidesAfterItsOwnDelay) {
    struct Case {
        const char* name;
        std::function<void(Controller&)> show;
        double delay;
    };
    const Case cases[] = {
        {"skipped", [](Controller& c) { c.showSkipped("A"); }, 1},
        {"unanswered", [](Controller& c) { c.showUnanswered("A"); }, 4},
        {"kept", [](Controller& c) { c.showKept("A"); }, 2.4},
        {"stopped", [](Controller& c) { c.showStopped("A", false); }, 2.4},
        {"stopped, series taught", [](Controller& c) { c.showStopped("A", true); }, 1.6},
        {"recording", [](Controller& c) { c.showRecording("A", true, 10, {}); }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountdownFixture f;
        f.reduceMotion();
        c.show(f.controller);
        ASSERT_TRUE(f.panel().shown);
        f.advance(c.delay - 0.05);
        EXPECT_TRUE(f.panel().shown);
        f.advance(0.1);
        EXPECT_FALSE(f.panel().shown);
        EXPECT_EQ(f.controller.pendingHide, std::nullopt);
        EXPECT_EQ(f.mainQueue.pendingTimerCount(), 0u) << "nothing runs while idle";
    }
}

TEST(DesktopMeetingCountdownControllerTest, AnOutcomeUnderThePointerWaitsAndGoesSoonAfterItLeaves) {
    struct Case {
        const char* name;
        std::function<void(Controller&)> show;
        double afterLeaving;
    };
    const Case cases[] = {
        {"unanswered goes 1.5 s after leaving", [](Controller& c) { c.showUnanswered("A"); }, 1.5},
        {"skipped keeps its shorter delay", [](Controller& c) { c.showSkipped("A"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountdownFixture f;
        f.reduceMotion();
        c.show(f.controller);
        f.controller.setHovered(true);
        f.advance(30);
        EXPECT_TRUE(f.panel().shown) << "never hidden under the pointer";
        f.controller.setHovered(false);
        f.advance(c.afterLeaving - 0.05);
        EXPECT_TRUE(f.panel().shown);
        f.advance(0.1);
        EXPECT_FALSE(f.panel().shown);
    }
}

TEST(DesktopMeetingCountdownControllerTest, ANewQuestionDuringTheFadeKeepsThePanel) {
    CountdownFixture f;
    f.controller.showSkipped("A");
    f.advance(1.01);
    ASSERT_TRUE(f.panel().fadeDone) << "hiding fades the panel out";
    EXPECT_DOUBLE_EQ(f.panel().fadeSeconds, 0.35);
    f.controller.startCountdown(Countdown::start("B"), {}, 30);
    EXPECT_DOUBLE_EQ(f.panel().opacity, 1);
    f.panel().finishFade();
    EXPECT_TRUE(f.panel().shown) << "the old fade's end leaves the new showing";
    EXPECT_EQ(f.panels.made, 1) << "the panel is made once";

    // A fade that ends in its own generation orders the panel out and restores its opacity.
    f.controller.showKept("B");
    f.advance(2.5);
    f.panel().finishFade();
    EXPECT_FALSE(f.panel().shown);
    EXPECT_DOUBLE_EQ(f.panel().opacity, 1);
}

TEST(DesktopMeetingCountdownControllerTest, ShowingOnTheIslandAndHidingThere) {
    CountdownFixture f;
    testing::MeetingCountdownSurfaceSim island;
    f.controller.surface = &island;
    f.controller.joinURL = "https://meet.example.com/abc";
    f.controller.startCountdown(Countdown::start("A"), {}, 30);
    EXPECT_TRUE(f.controller.isOnSurface);
    EXPECT_TRUE(island.carriesPrompt);
    EXPECT_EQ(f.panels.made, 0) << "no panel while the island carries the prompt";

    f.controller.showSkipped("A");
    f.advance(1.01);
    EXPECT_FALSE(island.carriesPrompt);
    EXPECT_FALSE(f.controller.isOnSurface);
    EXPECT_EQ(f.controller.joinURL, std::nullopt) << "hiding on the island clears the link";

    // The island refuses: the panel; hiding the panel keeps the link, dismiss() clears it.
    island.takesPrompt = false;
    f.controller.joinURL = "https://meet.example.com/abc";
    f.reduceMotion();
    f.controller.showSkipped("A");
    ASSERT_TRUE(f.panels.panel && f.panel().shown);
    f.advance(1.01);
    EXPECT_FALSE(f.panel().shown);
    EXPECT_EQ(f.controller.joinURL, "https://meet.example.com/abc");
    f.controller.dismiss();
    EXPECT_EQ(f.controller.joinURL, std::nullopt);
}

TEST(DesktopMeetingCountdownControllerTest, DismissEndsEverythingButKeepsThePublishedState) {
    CountdownFixture f;
    testing::MeetingCountdownSurfaceSim island;
    f.controller.surface = &island;
    int expired = 0;
    f.controller.startCountdown(Countdown::start("A"), {.expire = [&] { ++expired; }}, 5);
    f.controller.dismiss();
    EXPECT_EQ(island.promptEnds, 1);
    EXPECT_FALSE(f.controller.isOnSurface);
    EXPECT_EQ(f.mainQueue.pendingTimerCount(), 0u);
    f.advance(10);
    EXPECT_EQ(expired, 0);
    EXPECT_EQ(f.states.back(), State::counting("A", 5, 5));
}

TEST(DesktopMeetingCountdownControllerTest, ThePanelSitsCentredAboveTheBottomOfTheActiveScreen) {
    CountdownFixture f;
    // Two displays side by side, each with a 60-pixel dock at the bottom; the pointer on the
    // second.
    f.screens.setScreens(
        {{{0, 0, 1440, 900}, {0, 0, 1440, 840}}, {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1020}}});
    f.screens.setPointerLocation(platform::ScreenPoint{2000, 500});
    f.controller.showSkipped("A");
    // Program coordinates: y up from the primary display's bottom edge, where the second
    // display's work area starts at 900 - 1020 = -120.
    EXPECT_EQ(f.panel().frame(), (Rect{1440 + 960 - 200, -120 + 142 - 38, 400, 76}));

    // Presenting again re-centres the panel on the screen the user now works on.
    f.screens.setPointerLocation(platform::ScreenPoint{100, 100});
    f.controller.showKept("A");
    EXPECT_EQ(f.panel().frame(), (Rect{720 - 200, 60 + 142 - 38, 400, 76}));

    // Without a screen the panel keeps its place and still shows.
    f.screens.setScreens({});
    f.controller.showKept("B");
    EXPECT_EQ(f.panel().frame(), (Rect{720 - 200, 60 + 142 - 38, 400, 76}));
    EXPECT_TRUE(f.panel().shown);
}

TEST(DesktopMeetingCountdownControllerTest, TheScreenIsAvailableOnlyWhenSomethingShownCanBeSeen) {
    using Session = platform::LoginSessionState;
    struct Case {
        const char* name;
        std::vector<platform::Screen> screens;
        std::optional<Session> session;
        bool expected;
    };
    const platform::Screen visible{{0, 0, 1440, 900}, {0, 0, 1440, 840}};
    const platform::Screen noArea{{0, 0, 1440, 900}, {0, 0, 0, 900}};
    const Case cases[] = {
        {"a screen, session unknown", {visible}, std::nullopt, true},
        {"a screen, unlocked and active", {visible}, Session{false, true}, true},
        {"locked", {visible}, Session{true, true}, false},
        {"another session is on the console", {visible}, Session{false, false}, false},
        {"no screen", {}, Session{false, true}, false},
        {"no screen with a visible area", {noArea}, std::nullopt, false},
        {"one of two screens with an area", {noArea, visible}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountdownFixture f;
        f.screens.setScreens(c.screens);
        f.systemEvents.sessionState = c.session;
        EXPECT_EQ(f.controller.isScreenAvailable(), c.expected);
    }
}

TEST(DesktopMeetingCountdownControllerTest, TimersOfAGoneControllerDoNothing) {
    ManualScheduler mainQueue;
    platform::ScreensSim screens;
    platform::DesktopAppearanceSim appearance;
    platform::SystemEventsSim systemEvents;
    testing::MeetingCountdownPanelMaker panels;
    std::function<void()> fadeDone;
    {
        Controller controller({mainQueue, screens, appearance, systemEvents, panels.maker()});
        controller.startCountdown(Countdown::start("A"), {}, 5);
        controller.showSkipped("A");
        mainQueue.advanceBy(seconds(1.01));
        fadeDone = panels.panel->fadeDone;
    }
    mainQueue.advanceBy(seconds(10));
    ASSERT_TRUE(fadeDone);
    fadeDone();  // after the controller (and its panel) went: nothing to touch
}

}  // namespace
}  // namespace korvane
