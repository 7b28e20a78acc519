#include "meetings/page/island_meeting_row.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "meetings/page/island_meeting_alert.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

const WallTime kRowNow = ManualScheduler::defaultStart();

IslandMeetingRow dueMeetingRow(WallTime start, IslandMeetingRow::Status status) {
    CalendarEvent event;
    event.seriesID = "series";
    event.start = start;
    event.end = start + 30min;
    return IslandMeetingRow{.id = calendarEventID(event),
                            .source = event,
                            .title = "Sync",
                            .start = start,
                            .end = start + 30min,
                            .status = std::move(status)};
}

TEST(IslandMeetingRowTest, OnlyAMeetingUnderWayOrStartingWithinFifteenMinutesIsDue) {
    using Row = IslandMeetingRow;
    struct Case {
        const char* what;
        Row row;
        bool due;
    };
    const Case cases[] = {
        {"under way", dueMeetingRow(kRowNow - 5min, Row::Now{}), true},
        {"starts in exactly 900 s", dueMeetingRow(kRowNow + 900s, Row::Upcoming{}), true},
        {"starts in 901 s", dueMeetingRow(kRowNow + 901s, Row::Upcoming{}), false},
        {"coming, but its start has passed", dueMeetingRow(kRowNow - 1s, Row::Upcoming{}), true},
        {"missed", dueMeetingRow(kRowNow - 1h, Row::Missed{}), false},
        {"recorded", dueMeetingRow(kRowNow - 10min, Row::Recorded{{Uuid::random()}}), false},
        {"recording", dueMeetingRow(kRowNow - 1min, Row::Recording{kRowNow - 1min}), false},
        {"unscheduled",
         Row{.id = "recording",
             .source = Row::Unscheduled{},
             .title = "",
             .start = kRowNow,
             .end = kRowNow,
             .status = Row::Upcoming{}},
         false},
    };
    for (const Case& item : cases)
        EXPECT_EQ(item.row.isDueSoon(kRowNow), item.due) << item.what;
}

TEST(IslandMeetingRowTest, ValuesCompareMemberByMemberWithExactDates) {
    const IslandMeetingRow row = dueMeetingRow(kRowNow, IslandMeetingRow::Now{});
    IslandMeetingRow moved = row;
    moved.end += 1ms;
    EXPECT_NE(row, moved);
    EXPECT_EQ(row, dueMeetingRow(kRowNow, IslandMeetingRow::Now{}));
    EXPECT_NE(IslandMeetingRow::Status{IslandMeetingRow::Missed{}},
              IslandMeetingRow::Status{IslandMeetingRow::Recorded{}});
    EXPECT_TRUE(row.recordings().empty());
    const Uuid session = Uuid::random();
    EXPECT_EQ(dueMeetingRow(kRowNow, IslandMeetingRow::Recorded{{session}}).recordings(),
              std::vector<Uuid>{session});

    const IslandMeetingFocus event{IslandMeetingFocus::Event{"series", kRowNow}};
    const IslandMeetingFocus secondLater{IslandMeetingFocus::Event{"series", kRowNow + 1s}};
    EXPECT_NE(event, secondLater) << "no tolerance outside the row matching";

    const IslandMeetingAlert alert{IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::notes},
                                   "Sync", event};
    IslandMeetingAlert pointless = alert;
    pointless.focus = std::nullopt;
    EXPECT_NE(alert, pointless) << "same kind and title, one without focus";
}

}  // namespace
}  // namespace korvane
