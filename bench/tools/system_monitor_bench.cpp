// The system monitor's costs: one snapshot over 2,000 processes (under 20 ms on one core), a live
// reading of this machine from /proc and /sys, and what the monitor's loop costs at its 2-second
// pace (under 1 % of one core): a reading plus a snapshot, every two seconds.

#include <benchmark/benchmark.h>
#include <time.h>

#include "platform/linux/system_reader_procfs.h"
#include "tools/system_monitor/system_snapshot.h"

namespace korvane {
namespace {

using platform::ProcessOwner;
using platform::ProcessReading;
using platform::SystemReading;

// `count` processes of 200 applications (a tenth of them plain processes of a few names), the
// second reading two seconds after the first with every counter moved on.
std::pair<SystemReading, SystemReading> readings(int count) {
    SystemReading before;
    before.time = 100;
    before.cores = std::vector<platform::CPUTicks>(16, {1000, 500, 8000, 10});
    SystemReading after = before;
    after.time = 102;
    after.cores = std::vector<platform::CPUTicks>(16, {1100, 540, 8150, 12});
    for (int i = 0; i < count; ++i) {
        const std::int32_t pid = 1000 + i;
        const std::int32_t owner = 1000 + (i % 200);
        before.processes.push_back(ProcessReading{.pid = pid,
                                                  .owner = owner,
                                                  .started = 7,
                                                  .cpuTime = 1'000'000'000ull * i,
                                                  .footprint = 4096ull * (i + 1)});
        ProcessReading moved = before.processes.back();
        moved.cpuTime += 3'000'000ull * (i % 17);
        after.processes.push_back(moved);
    }
    for (int i = 0; i < 200; ++i) {
        const bool plain = i % 10 == 0;
        after.owners[1000 + i] =
            ProcessOwner{plain ? "helper" + std::to_string(i % 3) : "App " + std::to_string(i),
                         plain ? std::nullopt
                               : std::optional<std::string>("app" + std::to_string(i))};
    }
    return {before, after};
}

void BM_SnapshotOverProcesses(benchmark::State& state) {
    const auto [before, after] = readings(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SystemSnapshot snapshot = SystemSnapshot::between(before, after);
        benchmark::DoNotOptimize(snapshot.topApps(SystemRanking::cpu, 5));
    }
}
BENCHMARK(BM_SnapshotOverProcesses)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One turn of the monitor's loop on this machine: a live reading and the snapshot against the
// one before. The counter is the share of one core the loop takes at one turn every 2 s.
void BM_MonitorLoopTurn(benchmark::State& state) {
    platform::SystemReaderProcfs reader;
    std::optional<SystemReading> previous = reader.read();
    double cpu = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        SystemReading reading = reader.read();
        SystemSnapshot snapshot = SystemSnapshot::between(previous, reading);
        benchmark::DoNotOptimize(snapshot.topApps(SystemRanking::cpu, 5));
        previous = std::move(reading);
        cpu += threadSeconds() - start;
    }
    state.counters["percent_of_core_at_2s"] =
        cpu / static_cast<double>(state.iterations()) / 2.0 * 100.0;
    state.counters["processes"] = static_cast<double>(previous->processes.size());
}
BENCHMARK(BM_MonitorLoopTurn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
