#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/scheduling/manual_scheduler.h"
#include "meetings/services/meeting_nudge_service.h"

namespace korvane {
namespace {

// The meeting nudge checks once when started and then every 60 seconds.
template <class Service>
class MeetingServiceTest : public ::testing::Test {};

using MeetingServices = ::testing::Types<MeetingNudgeService>;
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

}  // namespace
}  // namespace korvane
