#include "island/notices/island_escape_watch.h"

#include <gtest/gtest.h>

#include "platform/input/key_codes.h"
#include "platform/sim/input/event_monitors_sim.h"

namespace korvane {
namespace {

using platform::MonitoredEvent;
using platform::MonitoredEventType;

MonitoredEvent keyDown(std::int64_t keyCode) {
    return {MonitoredEventType::keyDown, {}, keyCode, 7, 0};
}

TEST(IslandEscapeWatchTest, EscapeAnywhereEndsTheNoticeAndOnlyAUsedOwnEscapeIsSwallowed) {
    platform::EventMonitorsSim monitors;
    int calls = 0;
    bool endsNotice = true;
    auto watch = watchEscapeKey(monitors, [&] {
        ++calls;
        return endsNotice;
    });
    EXPECT_EQ(monitors.monitorCount(), 2);

    monitors.sendToOtherApplication(keyDown(platform::key_code::escape));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(monitors.sendToOwnWindow(keyDown(platform::key_code::escape)));
    EXPECT_EQ(calls, 2);
    endsNotice = false;
    EXPECT_TRUE(monitors.sendToOwnWindow(keyDown(platform::key_code::escape)));
    EXPECT_EQ(calls, 3);
    // Other keys pass untouched.
    EXPECT_TRUE(monitors.sendToOwnWindow(keyDown(platform::key_code::escape + 1)));
    monitors.sendToOtherApplication(keyDown(platform::key_code::escape + 1));
    EXPECT_EQ(calls, 3);

    watch.reset();
    EXPECT_EQ(monitors.monitorCount(), 0);
    monitors.sendToOtherApplication(keyDown(platform::key_code::escape));
    EXPECT_EQ(calls, 3);
}

TEST(IslandEscapeWatchTest, TheNoticeItEndsMayDropTheWatchWhileItRuns) {
    platform::EventMonitorsSim monitors;
    Subscription watch;
    watch = watchEscapeKey(monitors, [&] {
        watch.reset();
        return true;
    });
    EXPECT_FALSE(monitors.sendToOwnWindow(keyDown(platform::key_code::escape)));
    EXPECT_EQ(monitors.monitorCount(), 0);

    // Without monitors (no X server) the watch is an empty promise, never a failure.
    monitors.refuseMonitors(true);
    auto none = watchEscapeKey(monitors, [] { return true; });
    EXPECT_EQ(monitors.monitorCount(), 0);
}

}  // namespace
}  // namespace korvane
