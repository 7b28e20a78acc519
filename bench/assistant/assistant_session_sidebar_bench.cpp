// The sessions sidebar over 10,000 saved meeting sessions of 20 lines and 2 answers, loaded by
// the store from a real folder:
//  - the sidebar's listing (mode, label filter, search, day runs) derived cold, without and with
//    a search term, and again at the same revision (sessions visited per redraw, goal 0);
//  - matchingSessionIDs cold (two terms in turn) and at the same revision (goal 0 visited);
//  - partitionForDeletion and extend over 1,000 and 10,000 visible ids (linear);
//  - labelColorIndex for the 75 chips of one redraw, in heap allocations.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/sidebar/assistant_session_sidebar_list.h"
#include "bench/testing/allocation_counter.h"
#include "bench/testing/bench_sessions.h"
#include "bench/testing/stored_sessions.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/temp_folder.h"
#include "settings/assistant/assistant_label_colors.h"
#include "settings/assistant/assistant_session_selection.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kSessions = 10'000;

// 10,000 sessions, every third one unlabeled.
std::vector<AssistantSessionRecord> sidebarRecords() {
    std::vector<AssistantSessionRecord> records;
    for (std::size_t i = 0; i < kSessions; ++i) {
        AssistantSessionRecord record = bench::meetingSession(kSessions - i, 20, 2);
        record.title = fmt::format("Standup {}", kSessions - i);
        if (i % 3 == 0)
            record.labels.reset();
        records.push_back(std::move(record));
    }
    return records;
}

// The store over a folder of those sessions, made once.
struct Fixture : bench::StoredSessions {
    Fixture() : StoredSessions(sidebarRecords()) {}
};

Fixture& fixture() {
    static auto* made = new Fixture;
    return *made;
}

const WallTime kNow = bench::kSessionsStart + 20000h;

// A fresh list each time: nothing kept, every session visited and every day labelled. With a
// search, two terms in turn, so that the store's kept search never serves it either.
void BM_SidebarListingCold(benchmark::State& state, const char* first, const char* second) {
    AssistantSessionStore& store = *fixture().store;
    static bool flip = false;
    std::size_t listed = 0;
    std::size_t visited = 0;
    const std::size_t searchedBefore = store.searchedRecordsForTest();
    for (auto _ : state) {
        AssistantSessionSidebarList list;
        listed = list.derive(store, AssistantMode::meetingNotes, AssistantLabelFilter::all(),
                             flip ? second : first, kNow)
                     .visibleIDs.size();
        flip = !flip;
        visited += list.visitedRecordsForTest();
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["sessions visited per redraw"] =
        static_cast<double>(visited) / static_cast<double>(state.iterations());
    state.counters["sessions searched per redraw"] =
        static_cast<double>(store.searchedRecordsForTest() - searchedBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_SidebarListingCold, all, "", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SidebarListingCold, search, "Standup 19", "Standup 18")
    ->Unit(benchmark::kMillisecond);

// One list redrawn at the same revision: the kept listing, no session visited, no search run.
void BM_SidebarListingSameRevision(benchmark::State& state) {
    AssistantSessionStore& store = *fixture().store;
    AssistantSessionSidebarList list;
    const AssistantLabelFilter filter = AssistantLabelFilter::named("weekly");
    list.derive(store, AssistantMode::meetingNotes, filter, "Standup 1", kNow);
    const std::size_t visitedBefore = list.visitedRecordsForTest();
    const std::size_t searchedBefore = store.searchedRecordsForTest();
    std::size_t listed = 0;
    for (auto _ : state)
        listed = list.derive(store, AssistantMode::meetingNotes, filter, "Standup 1", kNow)
                     .visibleIDs.size();
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["sessions visited per redraw"] =
        static_cast<double>(list.visitedRecordsForTest() - visitedBefore) /
        static_cast<double>(state.iterations());
    state.counters["sessions searched per redraw"] =
        static_cast<double>(store.searchedRecordsForTest() - searchedBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_SidebarListingSameRevision)->Unit(benchmark::kMicrosecond);

void BM_MatchingSessionIDsCold(benchmark::State& state) {
    AssistantSessionStore& store = *fixture().store;
    static bool flip = false;
    const std::size_t before = store.searchedRecordsForTest();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            store.matchingSessionIDs(flip ? "numbers from last" : "item 7 we"));
        flip = !flip;
    }
    state.counters["sessions visited per search"] =
        static_cast<double>(store.searchedRecordsForTest() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_MatchingSessionIDsCold)->Unit(benchmark::kMillisecond);

void BM_MatchingSessionIDsSameRevision(benchmark::State& state) {
    AssistantSessionStore& store = *fixture().store;
    store.matchingSessionIDs("Standup 12");
    const std::size_t before = store.searchedRecordsForTest();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.matchingSessionIDs("Standup 12"));
    state.counters["sessions visited per search"] =
        static_cast<double>(store.searchedRecordsForTest() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_MatchingSessionIDsSameRevision)->Unit(benchmark::kMicrosecond);

std::vector<Uuid> visibleIDs(std::size_t count) {
    std::vector<Uuid> ids;
    for (std::size_t i = 0; i < count; ++i)
        ids.push_back(Uuid::random());
    return ids;
}

// Every visible id ticked, a tenth more ticked but hidden, three recording.
void BM_PartitionForDeletion(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<Uuid> visible = visibleIDs(count);
    AssistantSessionSelection selection;
    selection.isActive = true;
    selection.ids.insert(visible.begin(), visible.end());
    for (const Uuid& hidden : visibleIDs(count / 10))
        selection.ids.insert(hidden);
    const std::set<Uuid> live = {visible[0], visible[count / 2], visible.back()};
    for (auto _ : state)
        benchmark::DoNotOptimize(selection.partitionForDeletion(visible, live));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PartitionForDeletion)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// A Shift-click range from the first visible id to the last, replacing the previous range.
void BM_ExtendAcrossTheList(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<Uuid> visible = visibleIDs(count);
    AssistantSessionSelection selection = AssistantSessionSelection{};
    selection.toggle(visible.front());
    for (auto _ : state) {
        selection.extend(visible.back(), visible);
        benchmark::DoNotOptimize(selection.ids.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExtendAcrossTheList)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// The colours of the 75 chips of one filter-row redraw, a third of them picked by the user.
void BM_LabelColorIndexPerRedraw(benchmark::State& state) {
    std::vector<std::string> labels;
    AssistantLabelColors colors;
    for (int i = 0; i < 75; ++i) {
        labels.push_back(fmt::format("Customer interviews {}", i));
        if (i % 3 == 0)
            colors[assistantLabelColorKey(labels.back(), AssistantMode::meetingNotes)] = i;
    }
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::heapAllocations();
        std::int64_t sum = 0;
        for (const std::string& label : labels)
            sum += labelColorIndex(colors, label, AssistantMode::meetingNotes);
        allocations += bench::heapAllocations() - before;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["allocations per redraw"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LabelColorIndexPerRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
