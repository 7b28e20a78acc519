// The Meetings page's rows of one day, as the workspace builds them at every render: 10 and 50
// calendar meetings against 1,000 and 10,000 saved meeting sessions (one an hour, so 24 start on
// the day; every fifth is filed under a meeting, some of them under the day's). Goal: ten times
// the sessions costs at most twelve times as much (the builder keeps no index, so it grows with
// meetings times sessions, and only the day's sessions get a title).

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <vector>

#include "assistant/meetings/island_meeting_agenda_sessions.h"
#include "bench/testing/bench_sessions.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

struct AgendaBenchWorld {
    AgendaBenchWorld(std::size_t meetings, std::size_t sessionCount) {
        // The day in the middle of the sessions' span.
        day = calendar.startOfDay(bench::kSessionsStart + (sessionCount / 2) * 1h);
        for (std::size_t i = 0; i < meetings; ++i) {
            CalendarEvent event;
            event.seriesID = fmt::format("series-{}", i % 7);
            event.occurrenceID = fmt::format("series-{}/{}", i % 7, i);
            event.title = fmt::format("Meeting {}", i);
            event.start = day + 7h + i * 15min;
            event.end = event.start + 30min;
            events.push_back(event);
        }
        for (std::size_t i = 0; i < sessionCount; ++i) {
            AssistantSessionRecord record = bench::meetingSession(i, 4, 1);
            if (i % 5 == 0) {
                // Filed under the occurrence of its series that starts with it.
                CalendarEvent under;
                under.seriesID = fmt::format("series-{}", i % 7);
                under.start = record.startedAt;
                under.end = record.startedAt + 30min;
                record.calendarEvent =
                    CalendarEventSnapshot::of(under, CalendarBinding::matched, record.startedAt);
            }
            sessions.push_back(std::move(record));
        }
        now = day + 13h;
    }

    MeetingDayCalendar calendar{"Europe/Berlin"};
    WallTime day;
    WallTime now;
    std::vector<CalendarEvent> events;
    std::vector<AssistantSessionRecord> sessions;
};

void BM_AgendaRows(benchmark::State& state) {
    const AgendaBenchWorld world(static_cast<std::size_t>(state.range(0)),
                                 static_cast<std::size_t>(state.range(1)));
    std::size_t rows = 0;
    for (auto _ : state) {
        auto built = meetingAgendaRows(world.day, world.events, world.sessions, std::nullopt,
                                       world.now, world.calendar);
        rows = built.size();
        benchmark::DoNotOptimize(built);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["sessions"] = static_cast<double>(world.sessions.size());
}
BENCHMARK(BM_AgendaRows)
    ->ArgNames({"meetings", "sessions"})
    ->Args({10, 1000})
    ->Args({10, 10000})
    ->Args({50, 1000})
    ->Args({50, 10000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
