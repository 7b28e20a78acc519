// The screen-lock watcher hears the session's lock and unlock as the desktop reports them, and
// reads the session's state, taking an unknown state as unlocked and on the console.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sim/system/system_events_sim.h"
#include "tools/system/screen_lock_watcher.h"

namespace korvane {
namespace {

using platform::LoginSessionState;
using platform::SystemEvent;

TEST(ScreenLockWatcherTest, HearsTheLockAndTheUnlockUntilItGoes) {
    platform::SystemEventsSim events;
    std::vector<bool> heard;
    {
        ScreenLockWatcher watcher(events, [&](bool locked) { heard.push_back(locked); });
        events.post(SystemEvent::screenLocked);
        events.post(SystemEvent::screensDidSleep);
        events.post(SystemEvent::screenUnlocked);
    }
    events.post(SystemEvent::screenLocked);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(events.observerCount(), 0);
}

TEST(ScreenLockWatcherTest, ReadsTheSessionStateWithUnknownAsUnlockedOnTheConsole) {
    struct Case {
        std::optional<LoginSessionState> state;
        bool locked, onConsole;
    };
    const Case cases[] = {
        {std::nullopt, false, true},
        {LoginSessionState{false, true}, false, true},
        {LoginSessionState{true, true}, true, true},
        {LoginSessionState{true, false}, true, false},
        {LoginSessionState{false, false}, false, false},
    };
    for (const Case& c : cases) {
        platform::SystemEventsSim events;
        events.sessionState = c.state;
        ScreenLockWatcher watcher(events, [](bool) {});
        EXPECT_EQ(watcher.isLocked(), c.locked);
        EXPECT_EQ(watcher.isOnConsole(), c.onConsole);
    }
}

}  // namespace
}  // namespace korvane
