// Matching a finished hour-long recording against the events the calendar store fetched around
// it: a light day (10 events) and a crowded one (200, several calendars, some all-day, declined,
// free or in a calendar that is not chosen). Reports the time and heap allocations per match.

#include <benchmark/benchmark.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "bench/testing/allocation_counter.h"
#include "meetings/calendar/calendar_match.h"

namespace korvane {
namespace {

const WallTime kMorning = WallTime{} + std::chrono::seconds(1'798'000'000);

// `count` events from the morning on, starting every 6 minutes, 30 or 60 minutes long, most with
// guests or a link; one in 7 is in a calendar that is not chosen, one in 11 is free, one in 13 is
// declined, one in 17 is all-day.
std::vector<CalendarEvent> dayOfEvents(int count) {
    std::vector<CalendarEvent> events;
    events.reserve(count);
    for (int i = 0; i < count; ++i) {
        CalendarEvent event;
        event.seriesID = "series-" + std::to_string(i);
        event.title = "Meeting " + std::to_string(i);
        event.start = kMorning + std::chrono::minutes(6 * i);
        event.end = event.start + std::chrono::minutes(i % 2 == 0 ? 30 : 60);
        event.status = CalendarEvent::Status::confirmed;
        event.calendarID = i % 7 == 0 ? "personal" : "work";
        event.isAllDay = i % 17 == 0;
        if (i % 11 == 0)
            event.availability = CalendarEvent::Availability::free;
        if (i % 3 != 0)
            event.conferenceURL = "https://meet.example.com/" + std::to_string(i);
        event.attendees = std::vector<CalendarPerson>{
            {.rsvp = CalendarPerson::RSVP::accepted, .name = "Ana"},
            {.rsvp = CalendarPerson::RSVP::tentative, .name = "Bo"},
            {.rsvp = i % 13 == 0 ? CalendarPerson::RSVP::declined : CalendarPerson::RSVP::accepted,
             .isCurrentUser = true},
        };
        events.push_back(std::move(event));
    }
    return events;
}

void BM_CalendarMatch(benchmark::State& state) {
    const auto events = dayOfEvents(static_cast<int>(state.range(0)));
    const std::set<std::string> chosen{"work"};
    // The recording runs through the middle of the events.
    const WallTime start = kMorning + std::chrono::minutes(3 * state.range(0));
    const WallTime end = start + std::chrono::hours(1);
    long attached = 0;
    const long allocationsBefore = bench::heapAllocations();
    for (auto _ : state) {
        const auto outcome = CalendarMatch::outcome(events, start, end, chosen);
        attached += outcome.kind == CalendarMatch::Outcome::Kind::attach;
        benchmark::DoNotOptimize(outcome);
    }
    const long allocations = bench::heapAllocations() - allocationsBefore;
    state.counters["allocs/match"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["attached"] =
        benchmark::Counter(static_cast<double>(attached), benchmark::Counter::kAvgIterations);
    state.counters["events"] = static_cast<double>(events.size());
}
BENCHMARK(BM_CalendarMatch)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
