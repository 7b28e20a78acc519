// Searching the assistant's saved sessions: 1,000 sessions of 500 lines and 10 answers each,
// loaded by the store from a real folder.
//  - one search that scans every session (a term found nowhere, and one found near the end of
//    each session), and the matching sessions as a list;
//  - a repeated search at the same revision: sessions visited (goal 0) and time;
//  - the snippets of one page of 50 results.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/sessions/search/assistant_search_snippet.h"
#include "bench/testing/bench_sessions.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kSessions = 1000;
constexpr std::size_t kLines = 500;
constexpr std::size_t kAnswers = 10;

AssistantSessionRecord session(std::size_t index) {
    return bench::meetingSession(index, kLines, kAnswers);
}

// The store over a folder holding the 1,000 sessions, made once.
struct Fixture {
    Fixture() {
        std::vector<AssistantSessionRecord> records;
        for (std::size_t i = 0; i < kSessions; ++i)
            records.push_back(session(kSessions - i));
        (void)writeFileAtomically(temp.path() / "Korvane" / "assistant-sessions.json",
                                  encodeAssistantSessionArchive(records));
        AssistantSessionStoreEnvironment environment;
        environment.archiveQueue = &queue;
        store = std::make_unique<AssistantSessionStore>(temp.path() / "Korvane", mainQueue,
                                                        environment);
    }

    testing::TempFolder temp;
    ManualScheduler mainQueue{bench::kSessionsStart + 2000h};
    SerialQueue queue{"bench.assistant-archive"};
    std::unique_ptr<AssistantSessionStore> store;
};

Fixture& fixture() {
    static auto* made = new Fixture;
    return *made;
}

// Two terms in turn, so that every search misses the cache and scans.
void scanEachTime(benchmark::State& state, const char* first, const char* second) {
    AssistantSessionStore& store = *fixture().store;
    // Kept across runs, so that a run's first search never repeats the previous run's last.
    static bool flip = false;
    std::size_t hits = 0;
    const std::size_t visitedBefore = store.searchedRecordsForTest();
    for (auto _ : state) {
        hits = store.matchingSessionIDs(flip ? second : first).size();
        flip = !flip;
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["sessions visited per search"] =
        static_cast<double>(store.searchedRecordsForTest() - visitedBefore) /
        static_cast<double>(state.iterations());
}

// Found nowhere: every text of every session is compared.
void BM_SearchFoundNowhere(benchmark::State& state) {
    scanEachTime(state, "forecast", "Forecasts");
}
// Found only in each session's last lines: nearly every text is compared, and each session is hit.
void BM_SearchFoundLate(benchmark::State& state) {
    scanEachTime(state, "item 498", "item 499");
}
// An accented term found nowhere.
void BM_SearchAccentedFoundNowhere(benchmark::State& state) {
    scanEachTime(state, "r\u00E9sum\u00E9", "fa\u00E7ade");
}
BENCHMARK(BM_SearchFoundNowhere)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_SearchFoundLate)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_SearchAccentedFoundNowhere)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same term again at the same revision: answered from the cache.
void BM_SearchRepeated(benchmark::State& state) {
    AssistantSessionStore& store = *fixture().store;
    (void)store.matchingSessionIDs("item 499");
    const std::size_t visitedBefore = store.searchedRecordsForTest();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.matchingSessionIDs("item 499"));
    state.counters["sessions visited per search"] =
        static_cast<double>(store.searchedRecordsForTest() - visitedBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_SearchRepeated)->Unit(benchmark::kMicrosecond);

// The matching sessions as a list (all 1,000 match), from the cache.
void BM_SessionsMatchingRepeated(benchmark::State& state) {
    AssistantSessionStore& store = *fixture().store;
    (void)store.matchingSessionIDs("item 499");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.sessionsMatching("item 499"));
}
BENCHMARK(BM_SessionsMatchingRepeated)->Unit(benchmark::kMillisecond);

// The snippets of a page of 50 sessions: each found in the transcript's last line.
void BM_SnippetsOfAPage(benchmark::State& state) {
    const auto& sessions = fixture().store->sessions.get();
    for (auto _ : state)
        for (std::size_t i = 0; i < 50; ++i)
            benchmark::DoNotOptimize(AssistantSearchSnippet::find(sessions[i], "item 499"));
}
BENCHMARK(BM_SnippetsOfAPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
