// The dictation history's search, which the History page runs anew on every keystroke: over 500
// and 5,000 stored dictations of a sentence or two each (goals: under 1 ms and under 10 ms), for a
// word most dictations hold, a phrase a few hold and a miss.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "dictation/history/history_store.h"
#include "platform/sim/files/paths_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSentences[] = {
    "Remind me to send the quarterly numbers to Maren before the meeting on Thursday.",
    "The build failed again because the cache was full, so I cleared it and started over.",
    "Übermorgen fahren wir nach Köln, bitte die Fahrkarten noch heute buchen.",
    "Can you move the design review to next week? The mock-ups aren't ready yet.",
    "Buy oat milk, coffee beans and something for the weekend on the way home.",
    "Note for the release: the settings window remembers its height now.",
    "Café opening hours changed — they close at six on Sundays from now on.",
    "Ask the landlord whether the heating in the back room can be looked at this month.",
};

// `count` dictations, newest first, a few minutes apart, every twentieth one pinned.
std::vector<TranscriptionRecord> dictations(std::size_t count, WallTime now) {
    std::vector<TranscriptionRecord> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        TranscriptionRecord record;
        record.id = Uuid::random();
        record.text =
            std::string(kSentences[i % std::size(kSentences)]) + " (" + std::to_string(i) + ")";
        if (i % 3 == 0)
            record.rawText = "um " + record.text;
        record.date = now - std::chrono::minutes(7 * static_cast<long>(i));
        record.duration = 4.5;
        record.modelName = "Parakeet TDT 0.6B";
        if (i % 20 == 0)
            record.pinned = true;
        records.push_back(std::move(record));
    }
    return records;
}

struct History {
    explicit History(std::size_t count) { store.records.set(dictations(count, clock.now())); }

    testing::TempFolder folder;
    platform::PathsSim paths{folder.path()};
    ManualScheduler clock;
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    HistoryStore store{paths, settings.historyRetention, clock.clock()};
};

void BM_StoreSearch(benchmark::State& state, const char* query) {
    History history(static_cast<std::size_t>(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state) {
        const auto matches = history.store.recordsMatching(query);
        found = matches.size();
        benchmark::DoNotOptimize(matches.data());
    }
    state.counters["found"] = static_cast<double>(found);
}

BENCHMARK_CAPTURE(BM_StoreSearch, commonWord, "the")
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StoreSearch, phrase, "oat milk")
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StoreSearch, miss, "xyzzy")
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
