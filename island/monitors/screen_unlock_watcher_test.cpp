#include "island/monitors/screen_unlock_watcher.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/system/system_events_sim.h"

namespace korvane {
namespace {

using platform::SystemEvent;

TEST(ScreenUnlockWatcherTest, EachUnlockRunsTheHandlerAfterTheTurnThatReportedIt) {
    platform::SystemEventsSim events;
    ManualScheduler mainQueue;
    int runs = 0;
    ScreenUnlockWatcher watcher(events, mainQueue, [&] { ++runs; });

    events.post(SystemEvent::screenUnlocked);
    EXPECT_EQ(runs, 0) << "not inside the report";
    mainQueue.runPending();
    EXPECT_EQ(runs, 1);

    events.post(SystemEvent::screensDidWake);
    events.post(SystemEvent::sessionDidBecomeActive);
    mainQueue.runPending();
    EXPECT_EQ(runs, 1) << "wake and session are not unlocks";

    events.post(SystemEvent::screenUnlocked);
    events.post(SystemEvent::screenUnlocked);
    mainQueue.runPending();
    EXPECT_EQ(runs, 3);
}

TEST(ScreenUnlockWatcherTest, AGoneWatcherNeitherWatchesNorRunsAPendingUnlock) {
    platform::SystemEventsSim events;
    ManualScheduler mainQueue;
    int runs = 0;
    auto watcher = std::make_optional<ScreenUnlockWatcher>(events, mainQueue, [&] { ++runs; });
    events.post(SystemEvent::screenUnlocked);
    watcher.reset();
    mainQueue.runPending();
    events.post(SystemEvent::screenUnlocked);
    mainQueue.runPending();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(events.observerCount(), 0);
}

}  // namespace
}  // namespace korvane
