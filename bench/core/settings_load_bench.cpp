// Loading all 170 settings from a store that holds a realistic value under every key: what the
// first access to AppSettings::shared() costs at start-up.

#include <benchmark/benchmark.h>

#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

void BM_LoadAllSettings(benchmark::State& state) {
    testing::SettingsHarness harness(testing::realisticSettingsStoreForTest());
    for (auto _ : state) {
        AppSettings& settings = harness.load();
        benchmark::DoNotOptimize(&settings);
    }
    state.counters["settings"] = 170;
}
BENCHMARK(BM_LoadAllSettings)->Unit(benchmark::kMicrosecond);

void BM_LoadFromEmptyStore(benchmark::State& state) {
    testing::SettingsHarness harness;
    for (auto _ : state) {
        AppSettings& settings = harness.load();
        benchmark::DoNotOptimize(&settings);
    }
}
BENCHMARK(BM_LoadFromEmptyStore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
