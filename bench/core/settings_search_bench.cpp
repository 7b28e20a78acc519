// The settings window's search, run anew on every keystroke over every pane's keywords and page
// terms (each also looked up in the interface language): one letter, a word found on four panes,
// and a miss. And recording one dictation into a full year of usage statistics, which rewrites
// "stats.json" whole.

#include <benchmark/benchmark.h>

#include <chrono>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/files/paths_sim.h"
#include "settings/statistics/stats_store.h"
#include "settings/window/settings_search.h"

namespace korvane {
namespace {

const SettingsPageCatalogue kCatalogue{
    .weatherAvailable = true,
    .speechModels = {{"PocketSphinx", "CMU Sphinx"},
                     {"Parakeet Ultra", "NVIDIA"},
                     {"Nemotron", "NVIDIA"},
                     {"SenseVoice", "Alibaba"}},
};

// A lookup that finds no translation, as in English: every key is then tested once.
std::string untranslated(const std::string& key) {
    return key;
}

void BM_SettingsSearch(benchmark::State& state, const char* text) {
    std::size_t found = 0;
    for (auto _ : state) {
        const auto results = settingsSearchResults(text, untranslated, kCatalogue);
        found = results.size();
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["panes"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_SettingsSearch, oneLetter, "e")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SettingsSearch, recording, "recording")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SettingsSearch, miss, "xyzzy")->Unit(benchmark::kMicrosecond);

void BM_RecordSessionIntoAFullYear(benchmark::State& state) {
    testing::TempFolder folder;
    platform::PathsSim paths(folder.path());
    ManualScheduler clock;
    StatsStore store(paths, clock);
    std::vector<DailyUsage> year;
    for (int back = 364; back >= 0; --back)
        year.push_back({StatsStore::startOfDay(clock.now() - std::chrono::days(back)), 100, 4, 50});
    store.days.set(std::move(year));
    for (auto _ : state)
        store.recordSession(12, 4.5);
    state.counters["days"] = static_cast<double>(store.days.get().size());
}
BENCHMARK(BM_RecordSessionIntoAFullYear)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
