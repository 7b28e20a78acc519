// The buttons of the Meetings page's details hand their meeting action to the workspace's host,
// and only while they show.

#include "island/views/meetings/island_meeting_details_models.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"
#include "island/actions/island_page_actions.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using MeetingActionKind = IslandMeetingAction::Kind;

class IslandMeetingDetailsModelsTest : public ::testing::Test {
protected:
    IslandMeetingDetailsModelsTest() { ui::testing::testApplication(); }

    IslandMeetingsActions actions() {
        return {.meeting = [this](const IslandMeetingAction& action) { sent.push_back(action); },
                .openSettingsAt = {}};
    }

    CalendarEvent meeting{.seriesID = "series",
                          .occurrenceID = "occurrence",
                          .start = WallTime(std::chrono::hours(490000)),
                          .end = WallTime(std::chrono::hours(490000)) + 30min,
                          .isAllDay = false,
                          .status = CalendarEvent::Status::confirmed,
                          .attendees = std::nullopt,
                          .title = "Design review",
                          .isRecurring = false,
                          .organizer = std::nullopt,
                          .conferenceURL = "https://meet.example/abc",
                          .calendarTitle = "Work"};
    std::vector<IslandMeetingAction> sent;
};

TEST_F(IslandMeetingDetailsModelsTest, JoinSendsTheLinkAndRecordTheMeetingWhileItIsDue) {
    const IslandMeetingRow row{"event:occurrence", meeting,     meeting.title,
                               meeting.start,      meeting.end, IslandMeetingRow::Upcoming{}};
    IslandMeetingComingDetailModel due(row, meeting.start - 10min, IslandMeetingAgenda::Plan::ask,
                                       true, actions());
    due.join();
    due.record();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].kind, MeetingActionKind::join);
    EXPECT_EQ(sent[0].url, "https://meet.example/abc");
    EXPECT_EQ(sent[1].kind, MeetingActionKind::record);
    EXPECT_EQ(sent[1].event, meeting);

    IslandMeetingComingDetailModel capturing(row, meeting.start - 10min,
                                             IslandMeetingAgenda::Plan::ask, false, actions());
    EXPECT_FALSE(capturing.showsRecord());
    capturing.record();
    EXPECT_EQ(sent.size(), 2u) << "no second capture";
}

TEST_F(IslandMeetingDetailsModelsTest, AttachFilesTheChosenRecordingUnderTheMeeting) {
    AssistantSessionRecord recording{
        .id = Uuid::random(), .startedAt = meeting.start + 2min, .endedAt = meeting.start + 20min};
    const IslandMeetingRow row{"event:occurrence", meeting,
                               meeting.title,      meeting.start,
                               meeting.end,        IslandMeetingRow::Missed{{recording.id}}};
    IslandMeetingMissedDetailModel missed(
        row, {recording.id},
        [&](const Uuid& id) -> const AssistantSessionRecord* {
            return id == recording.id ? &recording : nullptr;
        },
        actions());
    ASSERT_EQ(missed.recordings().size(), 1);
    const auto shown = missed.recordings()[0];
    EXPECT_EQ(shown.title.toStdString(), recording.displayTitle().first);
    EXPECT_TRUE(shown.detail.contains(QStringLiteral("\u00B7"))) << "its start, a dot, its length";
    missed.attach(1);
    EXPECT_TRUE(sent.empty()) << "no recording there";
    missed.attach(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, MeetingActionKind::attach);
    EXPECT_EQ(sent[0].session, recording.id);
    EXPECT_EQ(sent[0].event, meeting);
}

TEST_F(IslandMeetingDetailsModelsTest, TheEmptyDetailRecordsAMeetingOnlyWhileNoneIsRecorded) {
    IslandMeetingsEmptyDetailModel(false, actions()).recordMeeting();
    EXPECT_TRUE(sent.empty());
    IslandMeetingsEmptyDetailModel(true, actions()).recordMeeting();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, MeetingActionKind::recordUnscheduled);
}

}  // namespace
}  // namespace korvane
