// CalendarStore's day lookup over the vdir adapter on real files: 2,000 events in four calendars,
// 500 of them monthly series, about 50 on the day asked for. Uncached (every call after an
// invalidation fetches the day and stats every file) against cached (goal: a call reads no file,
// counted as fetches reaching the calendar source).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "bench/testing/calendar_vdir_fixture.h"
#include "core/time/iso8601.h"
#include "core/scheduling/manual_scheduler.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/linux/files/calendars/calendar_source_vdir.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Counts the fetches that reach the files.
class CountingCalendarSource final : public platform::CalendarSource {
public:
    explicit CountingCalendarSource(platform::CalendarSource& inner) : inner_(inner) {}
    platform::CalendarAuthorization authorization() const override {
        return inner_.authorization();
    }
    void requestAccess(std::function<void(platform::CalendarAuthorization)> done) override {
        inner_.requestAccess(std::move(done));
    }
    std::vector<platform::CalendarSourceCalendar> calendars() override {
        return inner_.calendars();
    }
    std::vector<platform::CalendarSourceEvent> events(WallTime from, WallTime to) override {
        ++fetches;
        return inner_.events(from, to);
    }
    Subscription observeChanges(std::function<void()> changed) override {
        return inner_.observeChanges(std::move(changed));
    }
    std::string calendarFolder() const override { return inner_.calendarFolder(); }

    std::size_t fetches = 0;

private:
    platform::CalendarSource& inner_;
};

struct StoreBenchSetup {
    StoreBenchSetup() {
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
        std::string pattern = (fs::temp_directory_path() / "korvane-store-bench.XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        bench::writeCalendarVdirFixture(path / "calendars", 2000, 500, 45, 28, "FREQ=MONTHLY");
        vdir = std::make_unique<platform::VdirCalendarSource>(
            queue, platform::VdirCalendarSourceOptions{.root = path / "calendars",
                                                       .consentFile = path / "consent",
                                                       .ownAddressesFile = path / "addresses"});
        counting = std::make_unique<CountingCalendarSource>(*vdir);
        store =
            std::make_unique<CalendarStore>(*counting, CalendarStore::Settings{enabled, watched});
        store->requestAccess([](bool) {});
    }
    ~StoreBenchSetup() {
        store.reset();
        fs::remove_all(path);
    }

    fs::path path;
    ManualScheduler queue;
    platform::DefaultsDomainSim defaults{"bench"};
    Setting<bool> enabled{defaults, "calendarEnabled", true};
    Setting<std::vector<std::string>> watched{defaults, "calendarWatchedIDs", {}};
    std::unique_ptr<platform::VdirCalendarSource> vdir;
    std::unique_ptr<CountingCalendarSource> counting;
    std::unique_ptr<CalendarStore> store;
};

StoreBenchSetup& storeBenchSetup() {
    static StoreBenchSetup setup;
    return setup;
}

const WallTime kBenchDay = *parseIso8601("2026-03-17T10:00:00Z");

void BM_MeetingsOfADayUncached(benchmark::State& state) {
    auto& setup = storeBenchSetup();
    std::size_t meetings = 0;
    const std::size_t before = setup.counting->fetches;
    for (auto _ : state) {
        setup.store->invalidate();
        meetings = setup.store->meetingsOn(kBenchDay).size();
    }
    state.counters["meetings"] = double(meetings);
    state.counters["fetches_per_call"] =
        double(setup.counting->fetches - before) / double(state.iterations());
}
BENCHMARK(BM_MeetingsOfADayUncached)->Unit(benchmark::kMicrosecond);

void BM_MeetingsOfADayCached(benchmark::State& state) {
    auto& setup = storeBenchSetup();
    setup.store->invalidate();
    std::size_t meetings = setup.store->meetingsOn(kBenchDay).size();
    const std::size_t before = setup.counting->fetches;
    const std::size_t parsedBefore = setup.vdir->filesParsedForTest();
    for (auto _ : state)
        meetings = setup.store->meetingsOn(kBenchDay).size();
    state.counters["meetings"] = double(meetings);
    state.counters["fetches_per_call"] =
        double(setup.counting->fetches - before) / double(state.iterations());
    state.counters["files_parsed"] = double(setup.vdir->filesParsedForTest() - parsedBefore);
}
BENCHMARK(BM_MeetingsOfADayCached)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
