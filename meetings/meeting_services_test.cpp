#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/manual_scheduler.h"
#include "meetings/meeting_nudge_service.h"
#include "meetings/meeting_stop_service.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"

namespace korvane {
namespace {

// Both meeting services check once when started and then every 60 seconds.
template <class Service>
class MeetingServiceTest : public ::testing::Test {};

using MeetingServices = ::testing::Types<MeetingNudgeService, MeetingStopService>;
TYPED_TEST_SUITE(MeetingServiceTest, MeetingServices);

TYPED_TEST(MeetingServiceTest, ChecksAtOnceThenEverySixtySeconds) {
    ManualScheduler mainQueue;
    TypeParam service(mainQueue);
    service.start();
    EXPECT_EQ(service.checkCountForTest(), 1u);

    mainQueue.advanceBy(seconds(59));
    EXPECT_EQ(service.checkCountForTest(), 1u);
    mainQueue.advanceBy(seconds(1));
    EXPECT_EQ(service.checkCountForTest(), 2u);
    mainQueue.advanceBy(seconds(120));
    EXPECT_EQ(service.checkCountForTest(), 4u);

    service.start();
    EXPECT_EQ(service.checkCountForTest(), 4u) << "a second start adds no check and no timer";
    EXPECT_EQ(mainQueue.pendingTimerCount(), 1u);
}

TEST(MeetingStopServiceTest, AnUnwatchedStopIsAlertedOnTheIslandOnlyWhenItCanCarryIt) {
    struct Case {
        const char* name;
        bool hasCountdown;
        bool hasSurface;
        bool islandCanShow;
        bool expectOnIsland;
    };
    const Case cases[] = {
        {"island takes it", true, true, true, true},
        {"island cannot show prompts", true, true, false, false},
        {"no surface", true, false, true, false},
        {"no countdown", false, true, true, false},
    };
    ManualScheduler mainQueue;
    const IslandMeetingFocus focus{IslandMeetingFocus::Recording{}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::MeetingCountdownSurfaceSim island;
        island.takesPrompt = c.islandCanShow;
        testing::MeetingCountdownControllerSim countdown;
        if (c.hasSurface) countdown.surface = &island;
        MeetingStopService stop(mainQueue);
        if (c.hasCountdown) stop.countdown = &countdown;

        const IslandMeetingAlert alert{IslandMeetingAlert::StoppedUnwatched{"meetingEnded"},
                                       "Standup", focus};
        EXPECT_EQ(stop.alertOnIsland("meetingEnded", "Standup", focus), c.expectOnIsland);
        EXPECT_EQ(island.alerts,
                  c.expectOnIsland ? std::vector{alert} : std::vector<IslandMeetingAlert>{});
    }
}

}  // namespace
}  // namespace korvane
