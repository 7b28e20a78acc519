#include "island/views/meetings/prompt/island_meeting_soon_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/icu_defaults.h"
#include "island/actions/island_page_actions.h"
#include "island/meetings/island_meeting_requests.h"
#include "meetings/testing/meeting_soon_service_sim.h"

namespace korvane {
namespace island_meeting_soon_model_test {

using std::chrono::seconds;

class SoonMeetingRequests final : public IslandMeetingRequests {
public:
    void meeting(const IslandMeetingAction& action) override { actions.push_back(action); }
    std::vector<IslandMeetingAction> actions;
};

class IslandMeetingSoonModelTest : public ::testing::Test {
protected:
    CalendarEvent meetingIn(seconds fromNow) const {
        CalendarEvent event;
        event.seriesID = "series-7";
        event.title = "Design review";
        event.start = timers.now() + fromNow;
        event.end = event.start + seconds(1800);
        return event;
    }

    korvane::testing::ScopedIcuDefaults icu{"en_US", "UTC"};
    ManualScheduler timers;
    testing::MeetingSoonServiceSim service;
    SoonMeetingRequests requests;
    IslandMeetingSoonModel model{&service, &timers, false, [this] { return &requests; }};
};

TEST_F(IslandMeetingSoonModelTest, WithoutAMeetingOnlyTheCalendarSymbolShows) {
    EXPECT_FALSE(model.hasEvent());
    EXPECT_EQ(model.symbol(), "calendar");
    EXPECT_EQ(model.title(), "");
    EXPECT_EQ(model.countdown(), "");
    EXPECT_FALSE(model.showsDot());
    EXPECT_FALSE(model.joinShown());
    EXPECT_FALSE(model.recordShown());
    model.join();
    model.record();
    model.dismiss();
    model.showPage();
    EXPECT_TRUE(requests.actions.empty());
}

TEST_F(IslandMeetingSoonModelTest, AMeetingWithALinkOffersJoinAndRecordAndSendsThem) {
    CalendarEvent event = meetingIn(seconds(241));
    event.conferenceURL = "https://meet.example.com/review";
    service.event.set(event);
    EXPECT_EQ(model.symbol(), "video.fill");
    EXPECT_EQ(model.title(), "Design review");
    EXPECT_EQ(model.countdown(), "5m");
    EXPECT_TRUE(model.timeLine().endsWith(QStringLiteral("· in 5 min")));
    EXPECT_TRUE(model.joinShown());
    EXPECT_TRUE(model.recordShown());

    model.join();
    model.record();
    model.dismiss();
    model.showPage();
    using Kind = IslandMeetingAction::Kind;
    const std::vector<IslandMeetingAction> expected = {
        {.kind = Kind::join, .url = "https://meet.example.com/review"},
        {.kind = Kind::record, .event = event},
        {.kind = Kind::dismissSoon},
        {.kind = Kind::showPage,
         .focus = IslandMeetingFocus{IslandMeetingFocus::Event{"series-7", event.start}}},
    };
    EXPECT_EQ(requests.actions, expected);
}

TEST_F(IslandMeetingSoonModelTest, AMeetingWithoutLinkOrOtherAttendeesOffersNeitherButton) {
    service.event.set(meetingIn(seconds(120)));
    EXPECT_EQ(model.symbol(), "calendar");
    EXPECT_FALSE(model.joinShown());
    EXPECT_FALSE(model.recordShown());
    model.join();
    model.record();
    EXPECT_TRUE(requests.actions.empty());

    CalendarEvent invited = meetingIn(seconds(120));
    invited.attendees = std::vector<CalendarPerson>{{.isCurrentUser = false}};
    service.event.set(invited);
    EXPECT_TRUE(model.recordShown());
}

TEST_F(IslandMeetingSoonModelTest, TheCountdownTurnsIntoABlinkingDotAtTheStart) {
    service.event.set(meetingIn(seconds(30)));
    EXPECT_EQ(model.countdown(), "1m");
    EXPECT_TRUE(model.timeLine().endsWith(QStringLiteral("· in 1 min")));
    QSignalSpy time(&model, &IslandMeetingSoonModel::timeChanged);

    timers.advanceBy(seconds(30));
    EXPECT_TRUE(model.showsDot());
    EXPECT_EQ(model.countdown(), "");
    EXPECT_TRUE(model.timeLine().endsWith(QStringLiteral("· started")));
    const double first = model.dotOpacity();
    timers.advanceBy(seconds(1));
    const double second = model.dotOpacity();
    EXPECT_NE(first, second);
    EXPECT_TRUE((first == 1.0 && second == 0.4) || (first == 0.4 && second == 1.0));
    EXPECT_GE(time.count(), 2);
}

TEST_F(IslandMeetingSoonModelTest, WithReducedMotionTheDotStaysOpaque) {
    IslandMeetingSoonModel still(&service, &timers, true, nullptr);
    service.event.set(meetingIn(seconds(0)));
    for (int second = 0; second < 4; ++second) {
        EXPECT_TRUE(still.showsDot());
        EXPECT_DOUBLE_EQ(still.dotOpacity(), 1.0);
        timers.advanceBy(seconds(1));
    }
}

TEST_F(IslandMeetingSoonModelTest, NothingTicksWithoutAMeeting) {
    service.event.set(meetingIn(seconds(60)));
    service.event.set(std::nullopt);
    EXPECT_EQ(timers.pendingTimerCount(), 0u);
}

}  // namespace island_meeting_soon_model_test
}  // namespace korvane
