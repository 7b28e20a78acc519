// The vdir calendar adapter over real folders and files: calendars, recurrences, time zones,
// people, bad files, access, the parse cache and the change watch. Local time is pinned to
// Europe/Berlin, whose summer time begins on 29 March 2026.

#include "platform/linux/files/calendars/calendar_source_vdir.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/pinned_time_zone.h"
#include "core/time/iso8601.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

WallTime vdirAt(const char* text) {
    return *parseIso8601(text);
}

std::string vcalendar(const std::string& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvane tests//EN\r\n" + body +
           "END:VCALENDAR\r\n";
}

constexpr const char* kWeeklySeries =
    "BEGIN:VEVENT\r\nUID:weekly@example.org\r\nSUMMARY:Weekly sync\r\n"
    "DTSTART;TZID=Europe/Berlin:20260316T090000\r\nDTEND;TZID=Europe/Berlin:20260316T093000\r\n"
    "RRULE:FREQ=WEEKLY;BYDAY=MO\r\nEXDATE;TZID=Europe/Berlin:20260323T090000\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:weekly@example.org\r\nSUMMARY:Weekly sync (moved)\r\n"
    "RECURRENCE-ID;TZID=Europe/Berlin:20260406T090000\r\n"
    "DTSTART;TZID=Europe/Berlin:20260407T100000\r\nDTEND;TZID=Europe/Berlin:20260407T103000\r\n"
    "END:VEVENT\r\n";

class VdirCalendarSourceTest : public ::testing::Test {
protected:
    fs::path root() const { return folder.path() / "calendars"; }

    void write(const fs::path& relative, const std::string& text) {
        const fs::path path = root() / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // The worker's answer is waited for long enough for a loaded machine.
    std::unique_ptr<VdirCalendarSource> source(
        bool consented = true, Duration answerWait = korvane::testing::kEventDeadline) {
        auto made = std::make_unique<VdirCalendarSource>(
            scheduler, VdirCalendarSourceOptions{
                           .root = root(),
                           .consentFile = folder.path() / "Korvane" / "calendar-access",
                           .ownAddressesFile = folder.path() / "Korvane" / "calendar-addresses",
                           .home = folder.path(),
                           .answerWait = answerWait,
                       });
        if (consented)
            made->requestAccess([](CalendarAuthorization) {});
        return made;
    }

    std::vector<CalendarSourceEvent> fetch(VdirCalendarSource& from, const char* start,
                                           const char* end) {
        return from.events(vdirAt(start), vdirAt(end));
    }

    korvane::testing::PinnedTimeZone zone{"Europe/Berlin"};
    testing::TempFolder folder;
    ManualScheduler scheduler;
};

TEST_F(VdirCalendarSourceTest, ListsEveryCalendarFolderWithItsTitleAndSource) {
    write("work/displayname", "Work things\n");
    write("work/a.ics", vcalendar(""));
    write("acme/team/b.ics", vcalendar(""));
    write("empty/.keep-out/x", "");
    write(".vdirsyncer/status", "");
    auto calendars = source()->calendars();
    EXPECT_EQ(calendars, (std::vector<CalendarSourceCalendar>{
                             {"acme/team", "team", "acme", CalendarSourceKind::local},
                             {"empty", "empty", "", CalendarSourceKind::local},
                             {"work", "Work things", "", CalendarSourceKind::local},
                         }));
}

TEST_F(VdirCalendarSourceTest, ExpandsASeriesAcrossSummerTimeWithItsExclusionAndMovedOccurrence) {
    write("work/weekly.ics", vcalendar(kWeeklySeries));
    auto events = fetch(*source(), "2026-03-15T00:00:00Z", "2026-04-12T00:00:00Z");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].start, vdirAt("2026-03-16T08:00:00Z")) << "09:00 in winter time";
    EXPECT_EQ(events[0].end, vdirAt("2026-03-16T08:30:00Z"));
    EXPECT_EQ(events[1].start, vdirAt("2026-03-30T07:00:00Z")) << "09:00 in summer time";
    EXPECT_EQ(events[2].start, vdirAt("2026-04-07T08:00:00Z")) << "the moved occurrence";
    EXPECT_EQ(events[2].title, "Weekly sync (moved)");
    for (const auto& event : events) {
        EXPECT_EQ(event.externalID, "weekly@example.org");
        EXPECT_TRUE(event.hasRecurrenceRules);
        EXPECT_EQ(event.calendar->id, "work");
    }
    EXPECT_EQ(events[0].eventID, "weekly@example.org/20260316T080000Z");
    EXPECT_EQ(events[2].eventID, "weekly@example.org/20260406T070000Z")
        << "a moved occurrence keeps the id of the one it replaces";

    // The range holds only the occurrence the move took away, and a series begun long before.
    auto moved = fetch(*source(), "2026-04-06T00:00:00Z", "2026-04-06T23:00:00Z");
    EXPECT_TRUE(moved.empty());
    auto later = fetch(*source(), "2031-01-06T00:00:00Z", "2031-01-07T00:00:00Z");
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].start, vdirAt("2031-01-06T08:00:00Z"));
    auto overlapping = fetch(*source(), "2026-03-16T08:15:00Z", "2026-03-16T08:20:00Z");
    EXPECT_EQ(overlapping.size(), 1u) << "an occurrence under way at the range's start";
}

TEST_F(VdirCalendarSourceTest, AddsExtraDatesEndsCountedRulesAndRepeatsWholeDays) {
    write("work/extra.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:extra\r\nDTSTART:20260302T100000Z\r\n"
                    "DURATION:PT30M\r\nRDATE:20260304T150000Z\r\nEND:VEVENT\r\n"));
    write("work/counted.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:counted\r\nDTSTART:20260302T120000Z\r\n"
                    "RRULE:FREQ=DAILY;COUNT=3\r\nEND:VEVENT\r\n"));
    write("work/days.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:days\r\nDTSTART;VALUE=DATE:20260302\r\n"
                    "DTEND;VALUE=DATE:20260303\r\nRRULE:FREQ=DAILY;UNTIL=20260305\r\n"
                    "EXDATE;VALUE=DATE:20260303\r\nEND:VEVENT\r\n"));
    auto events = fetch(*source(), "2026-03-01T00:00:00Z", "2026-03-10T00:00:00Z");
    std::vector<std::pair<std::string, WallTime>> found;
    for (const auto& event : events)
        found.emplace_back(*event.externalID, event.start);
    EXPECT_EQ(found, (std::vector<std::pair<std::string, WallTime>>{
                         {"counted", vdirAt("2026-03-02T12:00:00Z")},
                         {"counted", vdirAt("2026-03-03T12:00:00Z")},
                         {"counted", vdirAt("2026-03-04T12:00:00Z")},
                         {"days", vdirAt("2026-03-01T23:00:00Z")},
                         {"days", vdirAt("2026-03-03T23:00:00Z")},
                         {"days", vdirAt("2026-03-04T23:00:00Z")},
                         {"extra", vdirAt("2026-03-02T10:00:00Z")},
                         {"extra", vdirAt("2026-03-04T15:00:00Z")},
                     }));
    EXPECT_EQ(events.back().end - events.back().start, std::chrono::minutes(30));
    EXPECT_TRUE(events[3].isAllDay);
    EXPECT_EQ(events[3].end, vdirAt("2026-03-02T23:00:00Z"));
    EXPECT_EQ(events[3].eventID, "days/20260301") << "a day's id names the day in UTC";
}

TEST_F(VdirCalendarSourceTest, ReadsDatesDurationsZonesAndFloatingTimes) {
    write("home/allday.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:day\r\nSUMMARY:Holiday\r\nDTSTART;VALUE=DATE:20260320\r\n"
                    "END:VEVENT\r\n"));
    write("home/duration.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:dur\r\nDTSTART:20260320T120000Z\r\nDURATION:PT45M\r\n"
                    "END:VEVENT\r\n"));
    write("home/floating.ics", vcalendar("BEGIN:VEVENT\r\nUID:float\r\nDTSTART:20260320T150000\r\n"
                                         "DTEND:20260320T160000\r\nEND:VEVENT\r\n"));
    write("home/unknown-zone.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:mars\r\nDTSTART;TZID=Mars/Olympus:20260320T170000\r\n"
                    "END:VEVENT\r\n"));
    write("home/new-york.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:ny\r\nDTSTART;TZID=America/New_York:20260320T090000\r\n"
                    "DTEND;TZID=America/New_York:20260320T100000\r\nEND:VEVENT\r\n"));
    auto events = fetch(*source(), "2026-03-19T00:00:00Z", "2026-03-22T00:00:00Z");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_TRUE(events[0].isAllDay);
    EXPECT_EQ(events[0].start, vdirAt("2026-03-19T23:00:00Z")) << "local midnight";
    EXPECT_EQ(events[0].end, vdirAt("2026-03-20T23:00:00Z")) << "a date without an end: one day";
    EXPECT_EQ(events[1].end - events[1].start, 45min);
    EXPECT_EQ(events[2].start, vdirAt("2026-03-20T14:00:00Z")) << "floating: local time";
    // Files are read in name order: "new-york.ics" before "unknown-zone.ics".
    EXPECT_EQ(events[3].start, vdirAt("2026-03-20T13:00:00Z"));
    EXPECT_FALSE(events[3].hasRecurrenceRules);
    EXPECT_EQ(events[3].eventID, "ny");
    EXPECT_EQ(events[4].start, vdirAt("2026-03-20T16:00:00Z")) << "an unknown zone: local time";
    EXPECT_EQ(events[4].end, events[4].start) << "no end and no duration: zero length";
}

TEST_F(VdirCalendarSourceTest, AZoneTheFileDefinesItselfComesBeforeTheSystemsZones) {
    write("work/own-zone.ics",
          vcalendar("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\n"
                    "DTSTART:19700101T000000\r\nTZOFFSETFROM:+0530\r\nTZOFFSETTO:+0530\r\n"
                    "END:STANDARD\r\nEND:VTIMEZONE\r\n"
                    "BEGIN:VEVENT\r\nUID:own\r\nDTSTART;TZID=Europe/Berlin:20260320T100000\r\n"
                    "DURATION:PT1H\r\nEND:VEVENT\r\n"));
    auto events = fetch(*source(), "2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].start, vdirAt("2026-03-20T04:30:00Z"))
        << "the file's own definition of the zone, not the system's";
    EXPECT_EQ(events[0].end, vdirAt("2026-03-20T05:30:00Z"));
}

TEST_F(VdirCalendarSourceTest, ReadsStatusFreeBusyLinksAndPeopleWithTheUsersOwnAddress) {
    write("work/people.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:people\r\nSUMMARY:Review\r\n"
                    "DTSTART:20260320T100000Z\r\nDTEND:20260320T110000Z\r\n"
                    "STATUS:TENTATIVE\r\nTRANSP:TRANSPARENT\r\n"
                    "URL:https://example.com/agenda\r\nLOCATION:Room 4\r\n"
                    "DESCRIPTION:Join https://zoom.us/j/1\r\n"
                    "ORGANIZER;CN=Ann:mailto:ann@example.com\r\n"
                    "ATTENDEE;CN=Ann;PARTSTAT=ACCEPTED:mailto:ANN@example.com\r\n"
                    "ATTENDEE;CN=Me:mailto:me@example.com\r\n"
                    "ATTENDEE;PARTSTAT=DECLINED:mailto:bo@example.com\r\n"
                    "ATTENDEE;PARTSTAT=DELEGATED:mailto:cy@example.com\r\nEND:VEVENT\r\n"));
    write("work/plain.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:plain\r\nDTSTART:20260320T120000Z\r\nSTATUS:CANCELLED\r\n"
                    "END:VEVENT\r\n"));
    fs::create_directories(folder.path() / "Korvane");
    std::ofstream(folder.path() / "Korvane" / "calendar-addresses")
        << "# mine\nMailto:Me@Example.com\n";

    auto events = fetch(*source(), "2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z");
    ASSERT_EQ(events.size(), 2u);
    const CalendarSourceEvent& event = events[0];
    EXPECT_EQ(event.status, CalendarSourceStatus::tentative);
    EXPECT_EQ(event.availability, CalendarSourceAvailability::free);
    EXPECT_EQ(event.url, "https://example.com/agenda");
    EXPECT_EQ(event.location, "Room 4");
    EXPECT_EQ(event.notes, "Join https://zoom.us/j/1");
    ASSERT_TRUE(event.organizer);
    EXPECT_EQ(*event.organizer,
              (CalendarSourceParticipant{"Ann", "ann@example.com",
                                         CalendarParticipantStatus::accepted, false, true}));
    ASSERT_TRUE(event.attendees);
    ASSERT_EQ(event.attendees->size(), 4u);
    EXPECT_TRUE((*event.attendees)[0].isOrganizer) << "the attendee with the organiser's address";
    EXPECT_EQ((*event.attendees)[1],
              (CalendarSourceParticipant{"Me", "me@example.com", CalendarParticipantStatus::pending,
                                         true, false}))
        << "no reply: pending";
    EXPECT_EQ((*event.attendees)[2].status, CalendarParticipantStatus::declined);
    EXPECT_EQ((*event.attendees)[2].name, std::nullopt);
    EXPECT_EQ((*event.attendees)[3].status, CalendarParticipantStatus::delegated);

    EXPECT_EQ(events[1].status, CalendarSourceStatus::canceled);
    EXPECT_EQ(events[1].availability, CalendarSourceAvailability::busy);
    EXPECT_EQ(events[1].attendees, std::nullopt) << "no attendee list at all";
    EXPECT_EQ(events[1].organizer, std::nullopt);
    EXPECT_EQ(events[1].title, "");
}

TEST_F(VdirCalendarSourceTest, TextThatIsNoUtf8ReadsWithReplacementCharacters) {
    // A file another program wrote in Latin-1: "Café", "Zürich", "Grüß Gott" and "José".
    write("work/latin1.ics", vcalendar("BEGIN:VEVENT\r\nUID:latin1\r\nSUMMARY:Caf\xE9 meeting\r\n"
                                       "LOCATION:Z\xFCrich\r\nDESCRIPTION:Gr\xFC\xDF Gott\r\n"
                                       "ATTENDEE;CN=Jos\xE9:mailto:jose@example.com\r\n"
                                       "DTSTART:20260320T100000Z\r\nEND:VEVENT\r\n"));
    auto events = fetch(*source(), "2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z");
    ASSERT_EQ(events.size(), 1u);
    const CalendarSourceEvent& event = events[0];
    EXPECT_EQ(event.title, "Caf\uFFFD meeting");
    EXPECT_EQ(event.location, "Z\uFFFDrich");
    EXPECT_EQ(event.notes, "Gr\uFFFD\uFFFD Gott");
    ASSERT_TRUE(event.attendees);
    ASSERT_EQ(event.attendees->size(), 1u);
    EXPECT_EQ((*event.attendees)[0].name, "Jos\uFFFD");
}

TEST_F(VdirCalendarSourceTest, LeavesOutBadFilesAndEventsAndGivesEventsWithoutUidAStableItem) {
    write("work/good.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:good\r\nDTSTART:20260320T100000Z\r\nEND:VEVENT\r\n"
                    "BEGIN:VEVENT\r\nUID:no-start\r\nSUMMARY:x\r\nEND:VEVENT\r\n"));
    write(
        "work/no-uid.ics",
        vcalendar("BEGIN:VEVENT\r\nSUMMARY:Anonymous\r\nDTSTART:20260320T110000Z\r\nEND:VEVENT\r\n"
                  "BEGIN:VEVENT\r\nSUMMARY:Second\r\nDTSTART:20260320T120000Z\r\nEND:VEVENT\r\n"));
    write("work/truncated.ics", vcalendar(kWeeklySeries).substr(0, 200));
    write("work/garbage.ics", "this is not a calendar\nEND:VCALENDAR\n");
    write("work/empty.ics", "");
    write("work/notes.txt", "BEGIN:VCALENDAR");
    auto calendars = source();
    for (int round = 0; round < 2; ++round) {
        auto events = fetch(*calendars, "2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z");
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0].externalID, "good");
        EXPECT_EQ(events[1].externalID, std::nullopt);
        EXPECT_EQ(events[1].eventID, std::nullopt);
        EXPECT_EQ(events[1].itemID, "work/no-uid.ics");
        EXPECT_EQ(events[2].itemID, "work/no-uid.ics#1");
    }
    EXPECT_EQ(calendars->filesParsedForTest(), 5u)
        << "each .ics file parsed once, the bad ones too: they are logged once";
}

TEST_F(VdirCalendarSourceTest, ParsesAFileAgainOnlyWhenItChanges) {
    for (int i = 0; i < 20; ++i)
        write(fmt::format("work/{}.ics", i),
              vcalendar(fmt::format("BEGIN:VEVENT\r\nUID:e{}\r\nDTSTART:20260320T{:02}0000Z\r\n"
                                    "END:VEVENT\r\n",
                                    i, i)));
    auto calendars = source();
    EXPECT_EQ(fetch(*calendars, "2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z").size(), 20u);
    EXPECT_EQ(calendars->filesParsedForTest(), 20u);
    EXPECT_EQ(fetch(*calendars, "2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z").size(), 20u);
    EXPECT_EQ(calendars->filesParsedForTest(), 20u) << "nothing parsed again";

    write("work/3.ics", vcalendar("BEGIN:VEVENT\r\nUID:e3\r\nSUMMARY:Changed\r\n"
                                  "DTSTART:20260320T230000Z\r\nEND:VEVENT\r\n"));
    fs::remove(root() / "work" / "4.ics");
    auto events = fetch(*calendars, "2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z");
    EXPECT_EQ(calendars->filesParsedForTest(), 21u) << "only the changed file";
    ASSERT_EQ(events.size(), 19u);
    const auto changed = std::find_if(events.begin(), events.end(),
                                      [](const auto& e) { return e.externalID == "e3"; });
    ASSERT_NE(changed, events.end());
    EXPECT_EQ(changed->title, "Changed");
}

TEST_F(VdirCalendarSourceTest, AccessWaitsForConsentAndFollowsTheRootFolder) {
    auto calendars = source(/*consented=*/false);
    EXPECT_EQ(calendars->authorization(), CalendarAuthorization::notDetermined);
    write("work/a.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260320T100000Z\r\nEND:VEVENT\r\n"));
    EXPECT_TRUE(calendars->calendars().empty()) << "nothing is read before the user connects";
    EXPECT_TRUE(fetch(*calendars, "2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z").empty());

    std::optional<CalendarAuthorization> answered;
    calendars->requestAccess([&](CalendarAuthorization a) { answered = a; });
    EXPECT_EQ(answered, CalendarAuthorization::granted);
    EXPECT_TRUE(fs::exists(folder.path() / "Korvane" / "calendar-access"));
    EXPECT_EQ(fs::status(folder.path() / "Korvane" / "calendar-access").permissions(),
              fs::perms::owner_read | fs::perms::owner_write)
        << "the consent is readable by its owner only";
    EXPECT_EQ(source(false)->authorization(), CalendarAuthorization::granted)
        << "the consent is remembered";

    fs::remove_all(root());
    EXPECT_EQ(calendars->authorization(), CalendarAuthorization::denied);
    EXPECT_TRUE(calendars->calendars().empty());
    EXPECT_TRUE(fetch(*calendars, "2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z").empty());
    EXPECT_TRUE(fetch(*calendars, "2026-03-21T00:00:00Z", "2026-03-20T00:00:00Z").empty());
}

// Connecting before a sync tool made the folder is refused, and asking again once the folder is
// there grants access: the settings keep the way to try again.
TEST_F(VdirCalendarSourceTest, AskingAgainFindsTheCalendarFolderMadeSince) {
    fs::remove_all(root());
    auto calendars = source(/*consented=*/false);
    EXPECT_EQ(calendars->calendarFolder(), root().string());
    EXPECT_EQ(calendars->shownCalendarFolder(), "~/calendars") << "as the refusal names it";
    std::optional<CalendarAuthorization> answered;
    calendars->requestAccess([&](CalendarAuthorization a) { answered = a; });
    EXPECT_EQ(answered, CalendarAuthorization::denied);

    write("work/a.ics",
          vcalendar("BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260320T100000Z\r\nEND:VEVENT\r\n"));
    calendars->requestAccess([&](CalendarAuthorization a) { answered = a; });
    EXPECT_EQ(answered, CalendarAuthorization::granted);
    EXPECT_EQ(calendars->calendars().size(), 1u);
}

TEST_F(VdirCalendarSourceTest, ABurstOfChangesInTheFoldersGivesOneCall) {
    write("work/a.ics", vcalendar(""));
    auto calendars = source();
    int calls = 0;
    auto subscription = calendars->observeChanges([&] { ++calls; });
    for (int i = 0; i < 10; ++i)
        write(fmt::format("work/burst-{}.ics", i), vcalendar(""));
    write("home/new.ics", vcalendar(""));  // a new calendar folder in the root

    // The kernel's events reach the main queue from the watch's thread.
    const auto waitForPosts = [&] {
        for (int i = 0; i < 100 && scheduler.pendingTimerCount() == 0; ++i) {
            std::this_thread::sleep_for(10ms);
            scheduler.runPending();
        }
    };
    waitForPosts();
    std::this_thread::sleep_for(50ms);
    scheduler.runPending();
    scheduler.advanceBy(300ms);
    EXPECT_EQ(calls, 1);

    write("home/later.ics", vcalendar(""));  // in the folder made during the burst
    waitForPosts();
    scheduler.advanceBy(300ms);
    EXPECT_EQ(calls, 2);
    subscription.reset();
    write("home/unheard.ics", vcalendar(""));
    waitForPosts();
    scheduler.advanceBy(300ms);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace korvane::platform
