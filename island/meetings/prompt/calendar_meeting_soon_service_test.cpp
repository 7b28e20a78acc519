#include "island/meetings/prompt/calendar_meeting_soon_service.h"

#include <gtest/gtest.h>

#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "island/meetings/prompt/soonest_meeting.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class CalendarMeetingSoonServiceTest : public ::testing::Test {
protected:
    CalendarMeetingSoonServiceTest() {
        source.setAuthorization(platform::CalendarAuthorization::granted);
        calendar.refreshAuthorization();
        mainQueue.runPending();
    }

    // A meeting `offset` from now, 30 minutes long unless told otherwise.
    void add(const std::string& id, Duration offset, Duration length = 30min) {
        platform::CalendarSourceEvent event;
        event.externalID = id;
        event.itemID = id + ".ics";
        event.title = id;
        event.start = mainQueue.now() + offset;
        event.end = event.start + length;
        event.url = "https://meet.google.com/" + id;
        event.calendar = platform::CalendarSourceCalendar{"work", "Work", "", {}};
        source.eventList.push_back(event);
    }
    std::string announced() const {
        const auto& shown = soon.event.get();
        return shown ? shown->title : "none";
    }

    ManualScheduler mainQueue;
    platform::CalendarSourceSim source;
    platform::DefaultsDomainSim defaults{"meeting-soon-test"};
    Setting<bool> calendarEnabled{defaults, "calendarEnabled", true};
    Setting<std::vector<std::string>> calendarWatchedIDs{defaults, "calendarWatchedIDs", {}};
    CalendarStore calendar{source, {calendarEnabled, calendarWatchedIDs}};
    CalendarMeetingSoonService soon{mainQueue, calendar};
};

TEST_F(CalendarMeetingSoonServiceTest, AnnouncesFromFiveMinutesBeforeToTwoMinutesAfterTheStart) {
    struct Case {
        const char* name;
        Duration offset;
        Duration length;
        bool announced;
    };
    const Case cases[] = {
        {"starts in 300 s", 300s, 30min, true},
        {"starts in 301 s", 301s, 30min, false},
        {"started 120 s ago", -120s, 30min, true},
        {"started 121 s ago", -121s, 30min, false},
        {"started a minute ago and already ended", -60s, 30s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source.eventList.clear();
        add("meeting", c.offset, c.length);
        soon.setEnabled(false);
        soon.setEnabled(true);  // announces at once, without waiting for a tick
        EXPECT_EQ(announced(), c.announced ? "meeting" : "none");
    }
}

TEST_F(CalendarMeetingSoonServiceTest, PrefersTheStartedMeetingAndFollowsTimeAndChanges) {
    add("later", 60s);
    add("begun", -100s);
    soon.setEnabled(true);
    EXPECT_EQ(announced(), "begun");

    mainQueue.advanceBy(20s);  // begun is 120 s past: still announced
    EXPECT_EQ(announced(), "begun");
    mainQueue.advanceBy(20s);  // 140 s past: the next tick moves on
    EXPECT_EQ(announced(), "later");

    source.eventList.clear();
    source.notifyChange();
    EXPECT_EQ(announced(), "later") << "a calendar change is not handled inside its publication";
    mainQueue.runPending();
    EXPECT_EQ(announced(), "none");
}

TEST_F(CalendarMeetingSoonServiceTest, ADismissedOccurrenceStaysAwayOnlyForItself) {
    add("first", 30s);
    add("second", 90s);
    soon.setEnabled(true);
    ASSERT_EQ(announced(), "first");
    soon.dismissCurrent();
    EXPECT_EQ(announced(), "second") << "the next qualifying meeting takes its place at once";
    soon.dismissCurrent();
    EXPECT_EQ(announced(), "none");
    soon.dismissCurrent();  // nothing announced: nothing to dismiss
    EXPECT_EQ(soon.dismissed.size(), 2u);

    soon.setEnabled(false);
    soon.setEnabled(true);
    EXPECT_EQ(announced(), "none") << "dismissals survive switching off and on";

    // Next week's occurrence of the same series has another start, so another key.
    source.eventList.clear();
    add("first", 7 * 24h + 30s);
    mainQueue.advanceBy(7 * 24h);
    EXPECT_EQ(announced(), "first");
}

TEST_F(CalendarMeetingSoonServiceTest, AnnouncesNothingWhileOffOrNotConnected) {
    add("meeting", 60s);
    soon.refresh();
    EXPECT_EQ(announced(), "none") << "off: even a refresh announces nothing";
    soon.setEnabled(true);
    EXPECT_EQ(announced(), "meeting");
    soon.setEnabled(false);
    EXPECT_EQ(announced(), "none") << "switching off clears at once";

    calendarEnabled.set(false);
    mainQueue.runPending();
    soon.setEnabled(true);
    EXPECT_EQ(announced(), "none");
    mainQueue.advanceBy(20s);
    EXPECT_EQ(announced(), "none");
}

}  // namespace
}  // namespace korvane
