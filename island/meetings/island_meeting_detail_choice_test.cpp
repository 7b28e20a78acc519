#include "island/meetings/island_meeting_detail_choice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "meetings/calendar/calendar_event.h"

namespace korvane {
namespace meeting_detail_choice_test {

using namespace std::chrono_literals;
using Kind = IslandMeetingDetailChoice::Kind;
using Plan = IslandMeetingAgenda::Plan;

const WallTime kStart = WallTime(std::chrono::seconds(1773064800));

CalendarEvent weekly() {
    return CalendarEvent{.seriesID = "series",
                         .occurrenceID = "occurrence",
                         .start = kStart,
                         .end = kStart + 30min,
                         .isAllDay = false,
                         .status = CalendarEvent::Status::confirmed,
                         .attendees = std::nullopt,
                         .title = "Weekly",
                         .organizer = std::nullopt,
                         .conferenceURL = std::nullopt,
                         .calendarTitle = "Work"};
}

IslandMeetingRow row(IslandMeetingRow::Status status, bool scheduled = true) {
    IslandMeetingRow::Source source = IslandMeetingRow::Unscheduled{};
    if (scheduled)
        source = weekly();
    return IslandMeetingRow{"row",  std::move(source), "Weekly",
                            kStart, kStart + 30min,    std::move(status)};
}

const IslandMeetingDetailChoice::PlanOf kRecordPlan = [](const CalendarEvent&) {
    return Plan::record;
};

class MeetingDetailChoiceTest : public ::testing::Test {
protected:
    IslandMeetingDetailChoice choose(const std::optional<IslandMeetingRow>& chosen) {
        return IslandMeetingDetailChoice::choose(chosen, navigation, facts, kRecordPlan);
    }

    IslandMeetingsNavigation navigation{MeetingDayCalendar(), kStart};
    IslandMeetingsFacts facts;
    const std::vector<Uuid> three{Uuid::random(), Uuid::random(), Uuid::random()};
};

TEST_F(MeetingDetailChoiceTest, HistoryAndTheRecordingFocusShowThePanelWithoutATarget) {
    navigation.showsHistory.set(true);
    for (const auto& chosen :
         {std::optional<IslandMeetingRow>(), std::optional(row(IslandMeetingRow::Recorded{three})),
          std::optional(row(IslandMeetingRow::Upcoming{}))}) {
        const auto choice = choose(chosen);
        EXPECT_EQ(choice.kind, Kind::session);
        EXPECT_FALSE(choice.target);
        EXPECT_FALSE(choice.recordings);
    }
    navigation.showsHistory.set(false);
    navigation.focus.set(IslandMeetingFocus{IslandMeetingFocus::Recording{}});
    const auto following = choose(std::nullopt);
    EXPECT_EQ(following.kind, Kind::session);
    EXPECT_FALSE(following.target);
}

TEST_F(MeetingDetailChoiceTest, EachStatusPicksItsContent) {
    struct Case {
        const char* name;
        IslandMeetingRow row;
        bool recording;
        Kind kind;
        bool canRecord;
        Plan plan;
    };
    const std::vector<Case> cases{
        {"capture", row(IslandMeetingRow::Recording{kStart}), true, Kind::session, false,
         Plan::nothing},
        {"missed", row(IslandMeetingRow::Missed{three}), false, Kind::missed, false, Plan::nothing},
        {"upcoming", row(IslandMeetingRow::Upcoming{}), false, Kind::coming, true, Plan::record},
        {"now while recording", row(IslandMeetingRow::Now{}), true, Kind::coming, false,
         Plan::record},
        {"unscheduled coming", row(IslandMeetingRow::Upcoming{}, false), false, Kind::coming, true,
         Plan::nothing},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        facts.isRecording = each.recording;
        const auto choice = choose(each.row);
        EXPECT_EQ(choice.kind, each.kind);
        EXPECT_EQ(choice.canRecord, each.canRecord);
        EXPECT_EQ(choice.plan, each.plan);
        if (each.kind == Kind::session)
            EXPECT_EQ(choice.target, IslandMeetingSessionTarget::capture());
        else
            EXPECT_EQ(choice.row, each.row);
    }
    facts.isRecording = true;
    const auto empty = choose(std::nullopt);
    EXPECT_EQ(empty.kind, Kind::empty);
    EXPECT_FALSE(empty.canRecord);
}

TEST_F(MeetingDetailChoiceTest, ARecordedRowStepsOnlyBetweenTwoOrMoreRecordings) {
    const auto one = choose(row(IslandMeetingRow::Recorded{{three[0]}}));
    EXPECT_EQ(one.target, IslandMeetingSessionTarget::stored(three[0]));
    EXPECT_FALSE(one.recordings);

    const auto none = choose(row(IslandMeetingRow::Recorded{{}}));
    EXPECT_EQ(none.kind, Kind::session);
    EXPECT_FALSE(none.target);
    EXPECT_FALSE(none.recordings);

    navigation.recordingIndex.set(7);
    const auto last = choose(row(IslandMeetingRow::Recorded{three}));
    EXPECT_EQ(last.target, IslandMeetingSessionTarget::stored(three[2]));
    ASSERT_TRUE(last.recordings);
    EXPECT_EQ(last.recordings->index, 2);
    EXPECT_EQ(last.recordings->count, 3);
    navigation.recordingIndex.set(-3);
    EXPECT_EQ(choose(row(IslandMeetingRow::Recorded{three})).target,
              IslandMeetingSessionTarget::stored(three[0]));
}

TEST_F(MeetingDetailChoiceTest, SteppingMovesASessionFocusOnTheRowWithTheShownRecording) {
    navigation.select("row");
    navigation.focus.set(IslandMeetingFocus{three[1]});
    auto choice = choose(row(IslandMeetingRow::Recorded{three}));
    ASSERT_TRUE(choice.recordings);
    EXPECT_EQ(choice.recordings->index, 1);

    choice.recordings->select(2);
    EXPECT_EQ(navigation.recordingIndex.get(), 2);
    EXPECT_EQ(navigation.focus.get(), IslandMeetingFocus{three[2]});
    choice = choose(row(IslandMeetingRow::Recorded{three}));
    EXPECT_EQ(choice.target, IslandMeetingSessionTarget::stored(three[2]));
    EXPECT_EQ(choice.recordings->index, 2);

    choice.recordings->select(1);
    EXPECT_EQ(navigation.focus.get(), IslandMeetingFocus{three[1]});
    EXPECT_EQ(choose(row(IslandMeetingRow::Recorded{three})).target,
              IslandMeetingSessionTarget::stored(three[1]));
}

TEST_F(MeetingDetailChoiceTest, SteppingWithAnotherFocusWritesOnlyTheIndex) {
    const std::vector<std::optional<IslandMeetingFocus>> focuses{
        std::nullopt, IslandMeetingFocus{IslandMeetingFocus::Recording{}},
        IslandMeetingFocus{IslandMeetingFocus::Event{"series", kStart}},
        IslandMeetingFocus{Uuid::random()}};
    for (const auto& focus : focuses) {
        navigation.focus.set(focus);
        showIslandMeetingRecording(navigation, three, 2);
        EXPECT_EQ(navigation.recordingIndex.get(), 2);
        EXPECT_EQ(navigation.focus.get(), focus);
    }
    navigation.focus.set(IslandMeetingFocus{three[0]});
    showIslandMeetingRecording(navigation, three, 5);
    EXPECT_EQ(navigation.recordingIndex.get(), 5);
    EXPECT_EQ(navigation.focus.get(), IslandMeetingFocus{three[0]});
}

}  // namespace meeting_detail_choice_test
}  // namespace korvane
