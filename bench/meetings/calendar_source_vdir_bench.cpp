// The vdir calendar adapter: a range fetch over 2,000 event files (500 weekly series), cold (a
// new adapter parses every file), warm (nothing changed: no file parsed again; goal at most 10 %
// of the cold time) and after one file changed (that one file parsed again).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "bench/testing/calendar_vdir_fixture.h"
#include "core/time/iso8601.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/files/calendars/calendar_source_vdir.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

struct VdirBenchFolder {
    VdirBenchFolder() {
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
        std::string pattern =
            (fs::temp_directory_path() / "korvane-calendar-bench.XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        bench::writeCalendarVdirFixture(path / "calendars", 2000, 500);
    }
    ~VdirBenchFolder() { fs::remove_all(path); }

    std::unique_ptr<platform::VdirCalendarSource> source(Scheduler& queue) const {
        auto made = std::make_unique<platform::VdirCalendarSource>(
            queue, platform::VdirCalendarSourceOptions{.root = path / "calendars",
                                                       .consentFile = path / "consent",
                                                       .ownAddressesFile = path / "addresses"});
        made->requestAccess([](platform::CalendarAuthorization) {});
        return made;
    }

    fs::path path;
};

const VdirBenchFolder& vdirBenchFolder() {
    static const VdirBenchFolder folder;
    return folder;
}

const WallTime kBenchFrom = *parseIso8601("2026-03-16T00:00:00Z");
const WallTime kBenchTo = *parseIso8601("2026-03-23T00:00:00Z");

void BM_RangeFetchCold(benchmark::State& state) {
    ManualScheduler queue;
    std::size_t events = 0, parsed = 0;
    for (auto _ : state) {
        auto source = vdirBenchFolder().source(queue);
        events = source->events(kBenchFrom, kBenchTo).size();
        parsed = source->filesParsedForTest();
    }
    state.counters["events"] = double(events);
    state.counters["files_parsed_per_fetch"] = double(parsed);
}
BENCHMARK(BM_RangeFetchCold)->Unit(benchmark::kMillisecond);

void BM_RangeFetchUnchangedFiles(benchmark::State& state) {
    ManualScheduler queue;
    auto source = vdirBenchFolder().source(queue);
    std::size_t events = source->events(kBenchFrom, kBenchTo).size();
    const std::size_t before = source->filesParsedForTest();
    for (auto _ : state)
        events = source->events(kBenchFrom, kBenchTo).size();
    state.counters["events"] = double(events);
    state.counters["files_parsed_per_fetch"] =
        double(source->filesParsedForTest() - before) / double(state.iterations());
}
BENCHMARK(BM_RangeFetchUnchangedFiles)->Unit(benchmark::kMillisecond);

void BM_RangeFetchAfterOneFileChanged(benchmark::State& state) {
    ManualScheduler queue;
    auto source = vdirBenchFolder().source(queue);
    source->events(kBenchFrom, kBenchTo);
    const std::size_t before = source->filesParsedForTest();
    const fs::path changed = vdirBenchFolder().path / "calendars" / "calendar-1" / "event-1.ics";
    auto time = fs::last_write_time(changed);
    for (auto _ : state) {
        state.PauseTiming();
        time += std::chrono::seconds(1);
        fs::last_write_time(changed, time);
        state.ResumeTiming();
        benchmark::DoNotOptimize(source->events(kBenchFrom, kBenchTo));
    }
    state.counters["files_parsed_per_fetch"] =
        double(source->filesParsedForTest() - before) / double(state.iterations());
}
BENCHMARK(BM_RangeFetchAfterOneFileChanged)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
