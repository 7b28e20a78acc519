// The vdir calendar adapter over hostile files: rules and time zones that would expand without
// end, long lines, deep nesting and many files are read within their bounds, skipped and logged
// once, while the other files of the folder are read; and a slow fetch never holds the caller
// longer than its wait, which keeps the last answer and tells the observers of the new one. The
// source's clock is the test's and stands still, so only the steps bound the work: the time each
// file takes is measured in bench/meetings/calendar_source_vdir_bench.cpp, and here it is
// bounded only at the event deadline, many times over, to catch a reader that would not stop.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "core/testing/pinned_time_zone.h"
#include "core/time/iso8601.h"
#include "platform/linux/files/calendars/calendar_source_vdir.h"
#include "platform/testing/hostile_calendars.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using testing::boundsCalendar;
using testing::boundsEvent;
using testing::HostileCalendar;
using testing::hostileCalendars;

class VdirCalendarBoundsTest : public ::testing::Test {
protected:
    fs::path root() const { return folder.path() / "calendars"; }

    void write(const fs::path& relative, const std::string& text) {
        const fs::path path = root() / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::unique_ptr<VdirCalendarSource> source(Duration answerWait = 60s) {
        auto made = std::make_unique<VdirCalendarSource>(
            scheduler, VdirCalendarSourceOptions{
                           .root = root(),
                           .consentFile = folder.path() / "Korvane" / "calendar-access",
                           .ownAddressesFile = folder.path() / "Korvane" / "calendar-addresses",
                           .answerWait = answerWait,
                       });
        made->requestAccess([](CalendarAuthorization) {});
        return made;
    }

    std::vector<CalendarSourceEvent> fetchDay(VdirCalendarSource& from) {
        return from.events(*parseIso8601("2026-03-16T00:00:00Z"),
                           *parseIso8601("2026-03-17T00:00:00Z"));
    }

    static std::vector<std::string> ids(const std::vector<CalendarSourceEvent>& events) {
        std::vector<std::string> found;
        for (const auto& event : events)
            found.push_back(event.externalID.value_or("?"));
        return found;
    }

    korvane::testing::PinnedTimeZone zone{"Europe/Berlin"};
    testing::TempFolder folder;
    ManualScheduler scheduler;
};

TEST_F(VdirCalendarBoundsTest, EachHostileFileIsSkippedAndLoggedOnceWhileTheOthersAreRead) {
    const std::string good = boundsCalendar(boundsEvent("good", "SUMMARY:Stand-up\r\n"));
    for (const HostileCalendar& hostile : hostileCalendars()) {
        SCOPED_TRACE(hostile.name);
        fs::remove_all(root());
        write("work/good.ics", good);
        write("work/hostile.ics", hostile.text);
        korvane::testing::LogCapture log("Calendar");
        auto calendars = source();
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(ids(fetchDay(*calendars)), std::vector<std::string>{"good"});
        EXPECT_LT(std::chrono::steady_clock::now() - started, korvane::testing::kEventDeadline)
            << "within its bounds";
        EXPECT_EQ(ids(fetchDay(*calendars)), std::vector<std::string>{"good"});
        EXPECT_EQ(log.lines().size(), 1u) << "logged once, though fetched twice";
        for (const auto& line : log.lines())
            EXPECT_EQ(line.message.find("hostile"), std::string::npos) << "the name is private";
    }
}

// A zone that changes every second is refused on its own: its times read as floating (local
// time), with one line in the log, and the file's events stay, where the whole file was
// skipped.
TEST_F(VdirCalendarBoundsTest, AZoneThatChangesEverySecondIsRefusedAndItsEventsKept) {
    const std::string secondsZone =
        "BEGIN:VTIMEZONE\r\nTZID:Hostile/Seconds\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
        "RRULE:FREQ=SECONDLY\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nEND:STANDARD\r\n"
        "BEGIN:DAYLIGHT\r\nDTSTART:19700101T000000\r\nRRULE:FREQ=SECONDLY;INTERVAL=2\r\n"
        "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    write("work/zone.ics",
          boundsCalendar(secondsZone +
                         boundsEvent("zone", "SUMMARY:Planning\r\n",
                                     "DTSTART;TZID=Hostile/Seconds:20260316T090000\r\n"
                                     "DTEND;TZID=Hostile/Seconds:20260316T093000\r\n") +
                         boundsEvent("utc", "")));
    korvane::testing::LogCapture log("Calendar");
    auto calendars = source();
    const auto events = fetchDay(*calendars);
    auto found = ids(events);
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found, (std::vector<std::string>{"utc", "zone"}));
    const auto zoned = std::find_if(events.begin(), events.end(),
                                    [](const auto& event) { return event.externalID == "zone"; });
    EXPECT_EQ(zoned->start, *parseIso8601("2026-03-16T08:00:00Z")) << "9:00 in Berlin";
    EXPECT_EQ(zoned->end, *parseIso8601("2026-03-16T08:30:00Z"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().message.find("time zone"), std::string::npos);
}

TEST_F(VdirCalendarBoundsTest, AHundredFilesOfEverySecondAreSkippedQuickly) {
    for (int i = 0; i < 100; ++i)
        write(fmt::format("work/e{:03}.ics", i),
              boundsCalendar(boundsEvent(fmt::format("e{}", i), "RRULE:FREQ=SECONDLY\r\n")));
    write("work/good.ics", boundsCalendar(boundsEvent("good", "")));
    auto calendars = source();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ids(fetchDay(*calendars)), std::vector<std::string>{"good"});
    EXPECT_LT(std::chrono::steady_clock::now() - started, korvane::testing::kEventDeadline);
}

TEST_F(VdirCalendarBoundsTest, ALongLineIsReadInOnePass) {
    // Twelve million bytes in one line: libical's own text reader took minutes over it.
    write("work/long.ics",
          boundsCalendar(boundsEvent("long", "DESCRIPTION:" + std::string(12'000'000, 'x') +
                                                 "\r\n")));
    auto calendars = source();
    const auto started = std::chrono::steady_clock::now();
    const auto events = fetchDay(*calendars);
    EXPECT_LT(std::chrono::steady_clock::now() - started, korvane::testing::kEventDeadline);
    ASSERT_EQ(ids(events), std::vector<std::string>{"long"});
    EXPECT_EQ(events[0].notes->size(), 12'000'000u);
}

TEST_F(VdirCalendarBoundsTest, ALateAnswerKeepsTheLastOneAndTellsTheObservers) {
    write("work/a.ics", boundsCalendar(boundsEvent("a", "")));
    auto calendars = source(/*answerWait=*/0ms);
    int changes = 0;
    auto subscription = calendars->observeChanges([&] { ++changes; });
    auto release = calendars->holdWorkerForTest();
    EXPECT_TRUE(fetchDay(*calendars).empty()) << "no answer yet: the last one, none";
    release();
    ASSERT_TRUE(calendars->waitForWorkerForTest(60'000ms));
    scheduler.runPending();
    EXPECT_EQ(changes, 1) << "the answer came late and differs";
    EXPECT_EQ(ids(fetchDay(*calendars)), std::vector<std::string>{"a"}) << "the late answer";
    ASSERT_TRUE(calendars->waitForWorkerForTest(60'000ms));
    scheduler.runPending();
    EXPECT_EQ(changes, 1) << "the same answer again is no change";

    write("work/b.ics", boundsCalendar(boundsEvent("b", "")));
    release = calendars->holdWorkerForTest();
    EXPECT_EQ(ids(fetchDay(*calendars)), std::vector<std::string>{"a"}) << "kept while late";
    release();
    ASSERT_TRUE(calendars->waitForWorkerForTest(60'000ms));
    scheduler.runPending();
    EXPECT_GE(changes, 2);
    EXPECT_EQ(ids(fetchDay(*calendars)), (std::vector<std::string>{"a", "b"}));
}

// A reader still busy when the wait is over leaves the caller with the last answer (none yet),
// and gives the whole calendar once it is done: the reader's steps bound a valid calendar, never
// the time a busy machine kept it waiting (the source's clock, the test's, stands still).
TEST_F(VdirCalendarBoundsTest, ABusyReaderNeverHoldsTheCallerLongerThanItsWait) {
    for (int i = 0; i < 1'500; ++i)
        write(fmt::format("work/e{:04}.ics", i),
              boundsCalendar(boundsEvent(fmt::format("e{}", i),
                                         "RRULE:FREQ=HOURLY\r\n")));
    auto calendars = source(/*answerWait=*/20ms);
    // The reader is held until the calls have returned: a call that waited for the reader
    // beyond its wait would get it back only after the event deadline, and its events with it.
    auto release = calendars->holdWorkerForTest();
    std::promise<void> returned;
    std::thread watchdog([&release, whenReturned = returned.get_future()] {
        if (whenReturned.wait_for(korvane::testing::kEventDeadline) == std::future_status::timeout)
            release();
    });
    for (int call = 0; call < 3; ++call)
        EXPECT_TRUE(fetchDay(*calendars).empty()) << "call " << call << " waited for the reader";
    returned.set_value();
    watchdog.join();
    release();
    ASSERT_TRUE(calendars->waitForWorkerForTest(120'000ms));
    scheduler.runPending();
    EXPECT_EQ(fetchDay(*calendars).size(), 1'500u * 15u) << "every hour from 9:00 to 23:00";
}

}  // namespace
}  // namespace korvane::platform
