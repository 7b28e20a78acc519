// The widgets over the lock screen as the controller puts them up and takes them down: on a lock
// of the console's session, over the first-run Home list, on the primary display; nothing when
// the switch is off, the session is elsewhere or no widget may show; a layer that refuses the
// panel leaves none behind. An action asked for under the lock runs once, after an unlock within
// 60 seconds on the monotonic clock, even when the wall clock was set back.

#include "island/lock_screen/watching_island_lock_screen_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "island/presentation/island_metrics.h"
#include "island/island_model.h"
#include "island/testing/island_lock_screen_panels_sim.h"
#include "platform/sim/display/lock_screen_space_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/system/system_events_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace lock_screen_controller_test {

using namespace std::chrono_literals;
using platform::SystemEvent;

// The main queue whose wall clock the test can set back; its timers and monotonic time are the
// manual scheduler's.
class WallSetBackQueue final : public Scheduler, public Clock {
public:
    explicit WallSetBackQueue(ManualScheduler& inner) : inner_(inner) {}
    void post(std::function<void()> task) override { inner_.post(std::move(task)); }
    Subscription after(Duration delay, std::function<void()> task) override {
        return inner_.after(delay, std::move(task));
    }
    Subscription every(Duration interval, std::function<void()> task) override {
        return inner_.every(interval, std::move(task));
    }
    const Clock& clock() const override { return *this; }
    WallTime now() const override { return inner_.now() - setBack; }
    MonotonicTime monotonicNow() const override { return inner_.monotonicNow(); }

    Duration setBack{};

private:
    ManualScheduler& inner_;
};

class LockScreenControllerTest : public ::testing::Test {
public:
    LockScreenControllerTest() {
        settings.islandHomeWidgets.set(IslandHomeWidgets::standard());
        settings.islandWeatherEnabled.set(true);
        settings.islandLockScreenWidgetsEnabled.set(true);
        events.sessionState = platform::LoginSessionState{false, true};
        screens.setScreens({{{0, 0, 1512, 982}, {0, 25, 1512, 957}}});
        model.features.set(IslandFeatures{true, false});
    }

    void start() {
        controller.start(
            [this]() -> std::optional<IslandWidgetContext> {
                if (!offersContext)
                    return std::nullopt;
                IslandWidgetContext context;
                context.model = &model;
                context.settings = &settings;
                context.placement = IslandWidgetPlacement::lockScreen;
                return context;
            },
            [this](IslandTab tab) { opened.push_back(tab); });
    }
    void lock() {
        events.sessionState->locked = true;
        events.post(SystemEvent::screenLocked);
        clock.runPending();
    }
    void unlock() {
        events.sessionState->locked = false;
        events.post(SystemEvent::screenUnlocked);
        clock.runPending();
    }
    IslandLockScreenHandoff& handoff() { return panels.last()->content.handoff; }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler clock;
    WallSetBackQueue queue{clock};
    platform::SystemEventsSim events;
    platform::ScreensSim screens;
    platform::LockScreenSpaceSim space;
    testing::IslandLockScreenPanelsSim panels;
    IslandModel model{IslandMetrics{}, clock};
    bool offersContext = true;
    std::vector<IslandTab> opened;
    WatchingIslandLockScreenController controller{
        IslandLockScreenEnvironment{settings, queue, events, screens, space, panels}};
};

TEST_F(LockScreenControllerTest, ALockPutsTheAllowedHomeWidgetsUpAndTheUnlockTakesThemDown) {
    korvane::testing::LogCapture log("LockScreen");
    settings.hideFromScreenSharing.set(true);
    start();
    EXPECT_TRUE(panels.made.empty()) << "nothing while the screen is unlocked";
    events.sessionState->locked = true;
    events.post(SystemEvent::screenLocked);

    ASSERT_EQ(panels.made.size(), 1u);
    auto& made = *panels.last();
    // 832 x 312 at x 340, y 429 from the display's bottom: 241 below its top.
    EXPECT_EQ(made.frame, (platform::ScreenRect{340, 241, 832, 312}));
    EXPECT_EQ(made.content.rows, 2);
    EXPECT_EQ(made.content.context.placement, IslandWidgetPlacement::lockScreen);
    EXPECT_TRUE(made.hideFromSharing);
    EXPECT_TRUE(made.inFront);
    EXPECT_EQ(space.windows, (std::vector<std::uint64_t>{1}));
    EXPECT_FALSE(controller.model().isShown.get()) << "the view fades in on the next turn";
    clock.runPending();
    EXPECT_TRUE(controller.model().isShown.get());
    EXPECT_EQ(log.messages(), (std::vector<std::string>{"Widgets on the lock screen: 6, in 2 rows"}));

    events.post(SystemEvent::screenLocked);
    EXPECT_EQ(panels.made.size(), 1u) << "a panel already up stays the one";

    unlock();
    EXPECT_TRUE(made.orderedOut);
    EXPECT_FALSE(controller.panelUpForTest());
    EXPECT_FALSE(controller.model().isShown.get());
    EXPECT_EQ(space.tearDowns, 1);
}

TEST_F(LockScreenControllerTest, ALockShowsNothingAndLogsNothingWhereNoWidgetMayShow) {
    struct Case {
        const char* what;
        std::function<void(LockScreenControllerTest&)> arrange;
    };
    const Case cases[] = {
        {"the switch is off",
         [](auto& t) { t.settings.islandLockScreenWidgetsEnabled.set(false); }},
        {"another session has the console", [](auto& t) { t.events.sessionState->active = false; }},
        {"the island gives no context", [](auto& t) { t.offersContext = false; }},
        {"there is no display", [](auto& t) { t.screens.setScreens({}); }},
        {"Home shows only dictate and the clipboard",
         [](auto& t) {
             IslandHomeWidgets widgets = IslandHomeWidgets::standard();
             for (auto& item : widgets.items)
                 item.isVisible =
                     item.widget == IslandWidget::dictate || item.widget == IslandWidget::clipboard;
             t.settings.islandHomeWidgets.set(widgets);
         }},
    };
    for (const Case& c : cases) {
        LockScreenControllerTest& t = *this;
        korvane::testing::LogCapture log("LockScreen");
        settings.islandHomeWidgets.set(IslandHomeWidgets::standard());
        settings.islandLockScreenWidgetsEnabled.set(true);
        events.sessionState = platform::LoginSessionState{false, true};
        offersContext = true;
        screens.setScreens({{{0, 0, 1512, 982}, {0, 25, 1512, 957}}});
        c.arrange(t);
        start();
        lock();
        EXPECT_TRUE(panels.made.empty()) << c.what;
        EXPECT_TRUE(log.messages().empty()) << c.what;
        unlock();
    }
}

TEST_F(LockScreenControllerTest, ALayerThatRefusesThePanelLeavesNoneBehindAndTheNextLockTriesAgain) {
    space.available = false;
    start();
    lock();
    ASSERT_EQ(panels.made.size(), 1u);
    EXPECT_TRUE(panels.last()->orderedOut);
    EXPECT_FALSE(controller.panelUpForTest());
    EXPECT_FALSE(controller.model().isShown.get());
    unlock();

    space.available = true;
    lock();
    ASSERT_EQ(panels.made.size(), 2u);
    EXPECT_TRUE(controller.panelUpForTest());
}

TEST_F(LockScreenControllerTest, AnActionAskedUnderTheLockRunsOnceAfterAnUnlockWithinAMinute) {
    start();
    lock();
    int weather = 0, timer = 0;
    handoff().continueAfterUnlock(IslandWidget::weather, [&] { ++weather; });
    EXPECT_EQ(controller.model().hint.get(), IslandWidget::weather);
    clock.advanceBy(1s);
    // A newer request takes the hint and replaces the action; its hint stays 2.5 s from it.
    handoff().continueAfterUnlock(IslandWidget::timer, [&] { ++timer; });
    EXPECT_EQ(controller.model().hint.get(), IslandWidget::timer);
    clock.advanceBy(2s);
    EXPECT_EQ(controller.model().hint.get(), IslandWidget::timer);
    clock.advanceBy(600ms);
    EXPECT_EQ(controller.model().hint.get(), std::nullopt);
    EXPECT_TRUE(controller.requestPendingForTest()) << "the request outlives its hint";

    clock.advanceBy(26s);
    unlock();
    EXPECT_FALSE(controller.panelUpForTest());
    EXPECT_EQ(timer, 0) << "not before the desktop is back";
    clock.advanceBy(500ms);
    EXPECT_EQ(timer, 1);
    EXPECT_EQ(weather, 0);
    lock();
    unlock();
    clock.advanceBy(1s);
    EXPECT_EQ(timer, 1) << "an action runs at most once";
}

TEST_F(LockScreenControllerTest, AnOldRequestStaysStaleWhenTheWallClockIsSetBack) {
    start();
    lock();
    int ran = 0;
    handoff().continueAfterUnlock(IslandWidget::timer, [&] { ++ran; });
    clock.advanceBy(61s);
    // Set back an hour: by the wall the request would seem to come from the future.
    queue.setBack = std::chrono::hours(1);
    unlock();
    clock.advanceBy(1s);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(controller.requestPendingForTest());
}

TEST_F(LockScreenControllerTest, SwitchingToAnotherSessionDropsTheRequestAndThePanel) {
    start();
    lock();
    int ran = 0;
    handoff().continueAfterUnlock(IslandWidget::battery, [&] { ++ran; });
    events.post(SystemEvent::sessionDidResignActive);
    EXPECT_FALSE(controller.panelUpForTest());
    EXPECT_FALSE(controller.requestPendingForTest());
    unlock();
    clock.advanceBy(1s);
    EXPECT_EQ(ran, 0);
}

TEST_F(LockScreenControllerTest, ADisplayChangeRebuildsThePanelOnlyWhenThePrimaryFrameMoved) {
    start();
    lock();
    events.post(SystemEvent::screenParametersChanged);
    EXPECT_EQ(panels.made.size(), 1u) << "the same primary display";

    screens.setScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    events.post(SystemEvent::screenParametersChanged);
    ASSERT_EQ(panels.made.size(), 2u);
    EXPECT_TRUE(panels.made[0]->orderedOut);
    // 1080 high leaves room for 3 rows; the six widgets pack into 2.
    EXPECT_EQ(panels.last()->frame, (platform::ScreenRect{544, 268, 832, 312}));
}

TEST_F(LockScreenControllerTest, AfterWakeAPanelFoundOffTheScreenIsBuiltAgain) {
    korvane::testing::LogCapture log("LockScreen");
    start();
    lock();
    events.post(SystemEvent::screensDidSleep);
    EXPECT_TRUE(controller.model().displaysAsleep.get());
    events.post(SystemEvent::screensDidWake);
    EXPECT_FALSE(controller.model().displaysAsleep.get());
    clock.advanceBy(500ms);
    EXPECT_EQ(panels.made.size(), 1u) << "still on screen";

    panels.last()->onScreen = false;
    events.post(SystemEvent::screensDidWake);
    clock.advanceBy(500ms);
    ASSERT_EQ(panels.made.size(), 2u);
    EXPECT_TRUE(panels.made[0]->orderedOut);
    EXPECT_TRUE(controller.panelUpForTest());
    const auto messages = log.messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "The lock screen's widgets were up but not on screen: building them again"),
              messages.end());
}

TEST_F(LockScreenControllerTest, AStartWhileLockedShowsAtOnceAndASecondStartDoesNothing) {
    events.sessionState->locked = true;
    start();
    EXPECT_EQ(panels.made.size(), 1u);
    start();
    events.post(SystemEvent::screenParametersChanged);
    EXPECT_EQ(panels.made.size(), 1u);
    handoff().openPage(IslandTab::weather);
    EXPECT_EQ(opened, (std::vector<IslandTab>{IslandTab::weather}));
}

}  // namespace lock_screen_controller_test
}  // namespace korvane
