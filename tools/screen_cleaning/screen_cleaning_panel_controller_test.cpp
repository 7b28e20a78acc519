#include "tools/screen_cleaning/screen_cleaning_panel_controller.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "platform/sim/display/screens_sim.h"
#include "tools/screen_cleaning/screen_cleaning_model.h"
#include "tools/screen_cleaning/testing/screen_cleaning_panels_sim.h"
#include "tools/system/testing/keyboard_lock_service_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using platform::Screen;
using platform::ScreenPoint;
using platform::ScreenRect;

const Screen kLeftDisplay{{0, 0, 1440, 900}, {0, 0, 1440, 840}};
const Screen kRightDisplay{{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}};

class ScreenCleaningPanelControllerTest : public ::testing::Test {
protected:
    ScreenCleaningPanelControllerTest() {
        screens.setScreens({kLeftDisplay, kRightDisplay});
        screens.setPointerLocation(ScreenPoint{2000, 500});
        controller = std::make_unique<ScreenCleaningPanelController>(ScreenCleaningEnvironment{
            .keyboardLock = lock,
            .mainQueue = mainQueue,
            .screens = screens,
            .panels = panels,
            .screenReaderRunning = [this] { return screenReader; },
        });
        lock.now = mainQueue.now();
    }

    void startCleaning() {
        ASSERT_TRUE(lock.lock(KeyboardLockDuration::untilUnlocked, true));
        mainQueue.runPending();
        ASSERT_NE(controller->model(), nullptr);
    }

    ManualScheduler mainQueue;
    testing::KeyboardLockServiceSim lock;
    platform::ScreensSim screens;
    testing::ScreenCleaningPanelsSim panels;
    bool screenReader = false;
    std::unique_ptr<ScreenCleaningPanelController> controller;
};

TEST_F(ScreenCleaningPanelControllerTest, BindingTwiceKeepsFourBindingsAndEachEventArrivesOnce) {
    EXPECT_EQ(controller->bindingCount(), 0u);
    controller->start();
    controller->bind();
    EXPECT_EQ(controller->bindingCount(), 4u);
    // The current session (none) and Escape value (none) arrive and change nothing.
    mainQueue.runPending();
    EXPECT_TRUE(panels.opened.empty());
    EXPECT_EQ(panels.focusReturns, 0);

    startCleaning();
    EXPECT_EQ(panels.opened.size(), 2u);
    EXPECT_EQ(panels.focusTakes, 1);
}

TEST_F(ScreenCleaningPanelControllerTest, ACleaningLockCoversEveryDisplayInALaterTurn) {
    korvane::testing::LogCapture log("ScreenCleaning");
    controller->bind();
    mainQueue.runPending();
    ASSERT_TRUE(lock.lock(KeyboardLockDuration::oneMinute, true));
    // Not inside the lock's own call: in a later turn of the main queue.
    EXPECT_TRUE(panels.opened.empty());
    mainQueue.runPending();

    ASSERT_EQ(panels.shown().size(), 2u);
    EXPECT_EQ(panels.shown()[0]->frame, kLeftDisplay.frame);
    EXPECT_EQ(panels.shown()[1]->frame, kRightDisplay.frame);
    for (const auto& panel : panels.shown()) {
        EXPECT_EQ(panel->opacity, 0);
        EXPECT_EQ(panel->fadingTo, 1);
        EXPECT_DOUBLE_EQ(panel->fadeSeconds, 0.3);
        EXPECT_EQ(panel->model, controller->model());
    }
    // The pointer is on the right display: its panel has the keyboard.
    EXPECT_FALSE(panels.shown()[0]->key);
    EXPECT_TRUE(panels.shown()[1]->key);
    EXPECT_EQ(panels.focusTakes, 1);
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Screen cleaning on 2 displays"});
}

TEST_F(ScreenCleaningPanelControllerTest, ALockThatDoesNotCleanShowsNothingAndItsKeysGoNowhere) {
    controller->bind();
    mainQueue.runPending();
    ASSERT_TRUE(lock.lock(KeyboardLockDuration::oneMinute, false));
    lock.pressKey();
    mainQueue.runPending();
    lock.unlock();
    mainQueue.runPending();
    EXPECT_TRUE(panels.opened.empty());
    EXPECT_EQ(panels.focusTakes, 0);
    EXPECT_EQ(panels.focusReturns, 0);
    EXPECT_EQ(panels.pointerShows, 0);
}

TEST_F(ScreenCleaningPanelControllerTest, EveryKeyPressShowsTheGuideBeforeTheSendReturns) {
    controller->bind();
    startCleaning();
    ScreenCleaningModel& model = *controller->model();
    mainQueue.advanceBy(10s);
    EXPECT_FALSE(model.showsGuide.get());
    EXPECT_EQ(panels.pointerHides, 1);

    lock.pressKey();
    EXPECT_TRUE(model.showsGuide.get());
    EXPECT_EQ(model.lastActivity(), mainQueue.now());
    EXPECT_TRUE(model.isFadeArmed());
}

TEST_F(ScreenCleaningPanelControllerTest, ASessionChangeActsOnlyWhenCleaningStartsOrStops) {
    controller->bind();
    startCleaning();
    const ScreenCleaningModel* model = controller->model();
    // A cleaning session replaced by another: nothing.
    ASSERT_TRUE(lock.lock(KeyboardLockDuration::fiveMinutes, true));
    mainQueue.runPending();
    EXPECT_EQ(controller->model(), model);
    EXPECT_EQ(panels.opened.size(), 2u);

    // Replaced by a lock that does not clean: the panels go while the keyboard stays locked.
    ASSERT_TRUE(lock.lock(KeyboardLockDuration::fiveMinutes, false));
    mainQueue.runPending();
    EXPECT_TRUE(lock.isLocked());
    EXPECT_EQ(controller->model(), nullptr);
    EXPECT_EQ(panels.pointerShows, 1);
    EXPECT_EQ(panels.focusReturns, 1);
    for (const auto& panel : panels.opened) {
        EXPECT_EQ(panel->fadingTo, 0);
        EXPECT_DOUBLE_EQ(panel->fadeSeconds, 0.25);
        EXPECT_FALSE(panel->closed);
    }
    panels.finishFades();
    mainQueue.runPending();
    EXPECT_TRUE(panels.shown().empty());
}

TEST_F(ScreenCleaningPanelControllerTest, TheEscapeHoldReachesTheModelOncePerChange) {
    controller->bind();
    startCleaning();
    ScreenCleaningModel& model = *controller->model();
    const WallTime pressed = mainQueue.now();
    int changes = 0;
    auto watch = model.escapeHeldSince.subscribe([&](const auto&) { ++changes; });

    lock.holdEscape(pressed);
    lock.escapeHeldSince.assign(pressed);
    mainQueue.runPending();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.escapeHeldSince.get(), pressed);
    EXPECT_FALSE(model.letGoEarly.get());

    // Let go early while still cleaning: the guide marks it.
    lock.releaseEscape();
    mainQueue.runPending();
    EXPECT_EQ(model.escapeHeldSince.get(), std::nullopt);
    EXPECT_TRUE(model.letGoEarly.get());
    EXPECT_TRUE(model.showsGuide.get());
}

TEST_F(ScreenCleaningPanelControllerTest, AHoldThatEndsTheLockHidesAndNeverPassesStillCleaning) {
    controller->bind();
    startCleaning();
    const WallTime pressed = mainQueue.now();
    lock.holdEscape(pressed);
    mainQueue.runPending();
    // The panels fading out still hold the model of the run.
    const ScreenCleaningModel* model = panels.opened.front()->model;
    // The completed hold: the session goes first, then the Escape value.
    lock.unlock();
    mainQueue.runPending();
    EXPECT_EQ(controller->model(), nullptr);
    EXPECT_EQ(panels.focusReturns, 1);
    // The release arrived after the run ended: the model never heard of it, so no early release.
    EXPECT_EQ(model->escapeHeldSince.get(), pressed);
    EXPECT_FALSE(model->letGoEarly.get());
}

TEST_F(ScreenCleaningPanelControllerTest, ADisplayChangeDuringCleaningLaysThePanelsOutAgain) {
    controller->bind();
    mainQueue.runPending();
    // Without a run a change opens nothing.
    screens.setScreens({kLeftDisplay});
    mainQueue.runPending();
    EXPECT_TRUE(panels.opened.empty());

    startCleaning();
    ASSERT_EQ(panels.shown().size(), 1u);
    const ScreenCleaningModel* model = controller->model();
    screens.setScreens({kLeftDisplay, kRightDisplay});
    mainQueue.runPending();
    const auto shown = panels.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(panels.opened.front()->closed);
    for (const auto& panel : shown) {
        EXPECT_EQ(panel->opacity, 1);
        EXPECT_EQ(panel->model, model);
    }
    EXPECT_TRUE(shown[1]->key);
    EXPECT_EQ(controller->model(), model);
}

TEST_F(ScreenCleaningPanelControllerTest, OnceTheControllerIsGoneEveryHandlerDoesNothing) {
    controller->bind();
    mainQueue.runPending();
    ASSERT_TRUE(lock.lock(KeyboardLockDuration::oneMinute, true));
    screens.setScreens({kLeftDisplay});
    controller.reset();
    lock.pressKey();
    mainQueue.runPending();
    EXPECT_TRUE(panels.opened.empty());
    EXPECT_EQ(lock.session.subscriberCount(), 0u);
}

TEST(ScreenCleaningModelTest, TheGuideFadesAfterAQuietSpellUnlessAScreenReaderKeepsIt) {
    ManualScheduler mainQueue;
    ScreenCleaningModel model(mainQueue, false);
    int fades = 0;
    model.onFade = [&] { ++fades; };
    // Without activity it fades 6 s after the start; a key press at 5 s keeps it until 8 s.
    mainQueue.advanceBy(5s);
    EXPECT_TRUE(model.showsGuide.get());
    model.noteActivity();
    mainQueue.advanceBy(2s);
    EXPECT_TRUE(model.showsGuide.get()) << "at 7 s";
    mainQueue.advanceBy(1s);
    EXPECT_FALSE(model.showsGuide.get()) << "at 8 s";
    EXPECT_EQ(fades, 1);
    EXPECT_FALSE(model.isFadeArmed());
    // Faded, a key brings it back for at least 3 s.
    model.noteActivity();
    EXPECT_TRUE(model.showsGuide.get());
    mainQueue.advanceBy(2900ms);
    EXPECT_TRUE(model.showsGuide.get());
    mainQueue.advanceBy(100ms);
    EXPECT_FALSE(model.showsGuide.get());

    // While Escape is held the guide stays, and no fade waits until the release.
    model.noteActivity();
    model.escapeHoldChanged(mainQueue.now(), true);
    mainQueue.advanceBy(10s);
    EXPECT_TRUE(model.showsGuide.get()) << "held through the fade's date";
    EXPECT_FALSE(model.isFadeArmed());
    model.escapeHoldChanged(std::nullopt, true);
    EXPECT_TRUE(model.letGoEarly.get());
    mainQueue.advanceBy(3s);
    EXPECT_FALSE(model.showsGuide.get()) << "3 s after letting go early";
    EXPECT_EQ(fades, 3);

    ScreenCleaningModel kept(mainQueue, true);
    mainQueue.advanceBy(60s);
    kept.noteActivity();
    mainQueue.advanceBy(60s);
    EXPECT_TRUE(kept.showsGuide.get());
    EXPECT_FALSE(kept.isFadeArmed());
}

TEST(ScreenCleaningModelTest, EscapeReleasedWithoutAHoldOrAfterCleaningChangesNothing) {
    ManualScheduler mainQueue;
    ScreenCleaningModel model(mainQueue, true);
    model.escapeHoldChanged(std::nullopt, true);
    EXPECT_FALSE(model.letGoEarly.get());
    model.escapeHoldChanged(mainQueue.now(), true);
    model.escapeHoldChanged(std::nullopt, false);
    EXPECT_FALSE(model.letGoEarly.get());
    EXPECT_EQ(model.escapeHeldSince.get(), std::nullopt);
}

}  // namespace
}  // namespace korvane
