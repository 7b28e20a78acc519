// The vdir calendar adapter: a range fetch over 2,000 event files (500 weekly series), cold (a
// new adapter parses every file), warm (nothing changed: no file parsed again; goal at most 10 %
// of the cold time) and after one file changed (that one file parsed again); and a day's fetch of
// a folder holding one hostile file beside a good one (each of the bounds tests' hostile files,
// and a line of twelve million bytes), which the reader's steps stop and skip.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/testing/calendar_vdir_fixture.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "core/time/iso8601.h"
#include "platform/linux/files/calendars/calendar_source_vdir.h"
#include "platform/testing/hostile_calendars.h"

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

// A folder with a good file and `hostile` beside it.
struct HostileBenchFolder {
    explicit HostileBenchFolder(const std::string& hostile) {
        std::string pattern = (fs::temp_directory_path() / "korvane-hostile-bench.XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        fs::create_directories(path / "calendars" / "work");
        std::ofstream(path / "calendars" / "work" / "good.ics", std::ios::binary)
            << platform::testing::boundsCalendar(platform::testing::boundsEvent("good", ""));
        std::ofstream(path / "calendars" / "work" / "hostile.ics", std::ios::binary) << hostile;
    }
    ~HostileBenchFolder() { fs::remove_all(path); }
    fs::path path;
};

// Arg: the index of the bounds tests' hostile file; one past the last, the long line.
void BM_DayFetchBesideAHostileFile(benchmark::State& state) {
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    const auto hostile = platform::testing::hostileCalendars();
    const auto index = static_cast<std::size_t>(state.range(0));
    const std::string text =
        index < hostile.size()
            ? hostile[index].text
            : platform::testing::boundsCalendar(platform::testing::boundsEvent(
                  "long", "DESCRIPTION:" + std::string(12'000'000, 'x') + "\r\n"));
    state.SetLabel(index < hostile.size() ? hostile[index].name : "a line of 12 MB");
    const HostileBenchFolder folder(text);
    // The skip is logged at every new source's first fetch; the log is not what is measured.
    const korvane::testing::LogCapture quiet("Calendar");
    ManualScheduler queue;
    std::size_t events = 0;
    for (auto _ : state) {
        // A new source parses and expands the files again; it waits for the whole fetch.
        platform::VdirCalendarSource source(
            queue, platform::VdirCalendarSourceOptions{.root = folder.path / "calendars",
                                                       .consentFile = folder.path / "consent",
                                                       .ownAddressesFile = folder.path / "own",
                                                       .answerWait = std::chrono::minutes(5)});
        source.requestAccess([](platform::CalendarAuthorization) {});
        events = source.events(kBenchFrom, kBenchFrom + std::chrono::hours(24)).size();
    }
    state.counters["events"] = double(events);
}
// The fetch runs on the source's worker: the wall time is the figure.
BENCHMARK(BM_DayFetchBesideAHostileFile)
    ->DenseRange(0, 6)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
