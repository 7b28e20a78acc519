// The Up Next widget over a real calendar store on the calendar-source sim, the up-next service
// and virtual time: connecting the calendar shows the meeting at once, Join hands the meeting's
// web link to the island, and the card keeps the service ticking only while it is on screen.

#include "island/views/home/widgets/cards/island_up_next_widget_model.h"

#include <gtest/gtest.h>

#include "island/views/home/widgets/cards/testing/island_up_next_stage.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class IslandUpNextWidgetModelTest : public ::testing::Test, protected testing::IslandUpNextStage {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
};

TEST_F(IslandUpNextWidgetModelTest, ConnectingTheCalendarShowsTheMeetingAtOnce) {
    addMeeting("Design review", "2026-03-20T15:20:00Z", "2026-03-20T16:00:00Z");
    EXPECT_EQ(widget.cardState(), "connect");
    widget.connectCalendar();
    EXPECT_EQ(desktopRuns, 1) << "asking for access leaves the island through the desktop";
    EXPECT_EQ(source.accessRequests, 1);
    EXPECT_EQ(widget.cardState(), "item");
    EXPECT_EQ(widget.meetingTitle(), "Design review");
    EXPECT_EQ(widget.badge(), "in 20 min");
    EXPECT_FALSE(widget.canJoin());
}

// Without a calendar folder the connection is refused: the card says where the calendars go, the
// home folder written "~", where before the press changed nothing.
TEST_F(IslandUpNextWidgetModelTest, ConnectingWithoutACalendarFolderSaysWhereTheCalendarsGo) {
    EXPECT_EQ(widget.connectNote(), "") << "nothing was refused yet";
    source.answer = platform::CalendarAuthorization::denied;
    source.folder = "/home/ana/.local/share/calendars";
    source.home = "/home/ana";
    widget.connectCalendar();
    EXPECT_EQ(widget.cardState(), "connect");
    EXPECT_EQ(widget.connectNote(),
              "No calendar folder was found in ~/.local/share/calendars. Keep your "
              "calendars there with a sync tool such as vdirsyncer, then connect again.");
    source.folder.clear();
    calendar.refreshAuthorization();
    EXPECT_EQ(widget.connectNote(), "Calendar access is turned off for Korvane.");
}

TEST_F(IslandUpNextWidgetModelTest, JoinHandsTheMeetingLinkToTheIsland) {
    source.setAuthorization(platform::CalendarAuthorization::granted);
    calendarEnabled.set(true);
    calendar.refreshAuthorization();
    addMeeting("Standup", "2026-03-20T14:50:00Z", "2026-03-20T15:30:00Z",
               "https://meet.google.com/abc-defg-hij");
    upNext.refresh();
    ASSERT_TRUE(widget.canJoin());
    EXPECT_TRUE(widget.live());
    widget.join();
    ASSERT_EQ(requests.assistant.meetings.size(), 1u);
    EXPECT_EQ(requests.assistant.meetings[0].kind, IslandMeetingAction::Kind::join);
    EXPECT_EQ(requests.assistant.meetings[0].url, "https://meet.google.com/abc-defg-hij");
}

TEST_F(IslandUpNextWidgetModelTest, TicksOnlyWhileShownAndDropsLaterTodayWhenCompact) {
    source.setAuthorization(platform::CalendarAuthorization::granted);
    calendarEnabled.set(true);
    calendar.refreshAuthorization();
    addMeeting("First", "2026-03-20T15:10:00Z", "2026-03-20T15:40:00Z");
    addMeeting("Second", "2026-03-20T17:00:00Z", "2026-03-20T17:30:00Z");
    widget.setShown(true);
    EXPECT_EQ(widget.badge(), "in 10 min");
    EXPECT_EQ(widget.laterToday(), "+1 later today");
    scheduler.advanceBy(60s);
    EXPECT_EQ(widget.badge(), "in 9 min");
    widget.setCompact(true);
    EXPECT_EQ(widget.laterToday(), "");
    widget.setShown(false);
    EXPECT_FALSE(upNext.isActive());
    scheduler.advanceBy(180s);
    EXPECT_EQ(widget.badge(), "in 9 min");
}

}  // namespace
}  // namespace korvane
