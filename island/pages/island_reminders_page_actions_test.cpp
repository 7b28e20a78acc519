#include "island/pages/island_reminders_page_actions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/pages/island_reminders_navigation.h"
#include "island/testing/island_reminders_window_controller_sim.h"
#include "tools/reminders/testing/reminders_service_harness.h"

namespace korvane {
namespace {

// The page actions over the reminders service (its store never asked for access yet), the window
// sim and a manual main queue; the dictation
// toggle writes "toggle" into `steps`, and the focus request and the window write what they saw.
struct RemindersPageRig {
    RemindersPageRig() {
        harness.store.setAuthorization(platform::ReminderStoreAuthorization::notDetermined);
        harness.service = std::make_unique<RemindersService>(harness.environment());
        focus = navigation.focusRequest.subscribe([this](const std::int64_t& request) {
            steps.push_back("focus " + std::to_string(request));
        });
    }

    std::unique_ptr<IslandRemindersPageActions> make() {
        return std::make_unique<IslandRemindersPageActions>(*harness.service, navigation, window,
                                                            queue,
                                                            [this] { steps.push_back("toggle"); });
    }

    ManualScheduler queue;
    testing::RemindersServiceHarness harness;
    IslandRemindersNavigation navigation;
    testing::IslandRemindersWindowControllerSim window;
    std::vector<std::string> steps;
    Subscription focus;
};

TEST(IslandRemindersPageActionsTest, ConnectAsksForAccessOnTheNextTurnOfTheMainQueue) {
    RemindersPageRig rig;
    auto actions = rig.make();
    actions->connect();
    EXPECT_EQ(rig.harness.store.accessRequests, 0);
    rig.queue.runPending();
    EXPECT_EQ(rig.harness.store.accessRequests, 1);

    actions->connect();
    actions.reset();
    rig.queue.runPending();
    EXPECT_EQ(rig.harness.store.accessRequests, 1) << "a task left by actions that are gone does nothing";
}

TEST(IslandRemindersPageActionsTest, DictateFocusesTheFieldThenTogglesTheDictation) {
    for (const bool windowOpen : {true, false}) {
        SCOPED_TRACE(windowOpen ? "window open" : "window closed");
        RemindersPageRig rig;
        rig.window.presented = windowOpen;
        auto actions = rig.make();

        actions->dictate();
        EXPECT_EQ(rig.window.calls, windowOpen ? std::vector<std::string>{"makeKeyAndOrderFront"}
                                               : std::vector<std::string>{});
        rig.queue.advanceBy(std::chrono::milliseconds(99));
        EXPECT_EQ(rig.steps, std::vector<std::string>{"focus 1"});
        rig.queue.advanceBy(std::chrono::milliseconds(1));
        EXPECT_EQ(rig.steps, (std::vector<std::string>{"focus 1", "toggle"}));
    }
}

TEST(IslandRemindersPageActionsTest, EveryDictateTogglesOnceAndNoneAfterTheActionsAreGone) {
    RemindersPageRig rig;
    auto actions = rig.make();
    actions->dictate();
    rig.queue.advanceBy(std::chrono::milliseconds(50));
    actions->dictate();
    rig.queue.advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(rig.steps, (std::vector<std::string>{"focus 1", "focus 2", "toggle", "toggle"}));

    actions->dictate();
    actions.reset();
    rig.queue.advanceBy(std::chrono::seconds(1));
    EXPECT_EQ(rig.steps.back(), "focus 3");
    EXPECT_EQ(rig.queue.pendingTimerCount(), 0u);
}

}  // namespace
}  // namespace korvane
