// The saved-session list of the History settings pane and its export.
//  - one page of the list over 10,000 sessions that all match the search, at the same store
//    revision (the search is cached): rows built per page (goal 25) and time per page;
//  - the export of 1,000 sessions of 200 lines and 5 answers to a file: time on the calling (main)
//    thread, the file's size, and the peak of heap bytes held beyond the records while it writes
//    (goal: at most twice the file size).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "assistant/history/saved_session_export.h"
#include "assistant/history/saved_session_row_texts.h"
#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/history/saved_session_list_model.h"
#include "bench/testing/bench_sessions.h"
#include "bench/testing/stored_sessions.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "settings/testing/settings_fixture.h"

// Heap bytes in use now and their peak since the last reset, for the export's peak memory.
namespace {
std::atomic<long long> heapBytesInUse{0};
std::atomic<long long> heapBytesPeak{0};

void noteAllocated(void* block) {
    if (!block)
        return;
    const long long now = heapBytesInUse += static_cast<long long>(malloc_usable_size(block));
    long long peak = heapBytesPeak.load();
    while (now > peak && !heapBytesPeak.compare_exchange_weak(peak, now)) {
    }
}
}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    noteAllocated(block);
    return block;
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* block = std::malloc(size ? size : 1);
    noteAllocated(block);
    return block;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}
void operator delete(void* block) noexcept {
    if (block)
        heapBytesInUse -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}
void operator delete[](void* block) noexcept {
    operator delete(block);
}
void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace korvane {
namespace {

using namespace std::chrono_literals;

const SessionTextPlace kBenchPlace{"en_US", "America/New_York"};

std::vector<AssistantSessionRecord> historyRecords(std::size_t count, std::size_t lines,
                                                   std::size_t answers) {
    std::vector<AssistantSessionRecord> records;
    for (std::size_t i = 0; i < count; ++i)
        records.push_back(bench::meetingSession(count - i, lines, answers));
    return records;
}

// A store over a real folder holding `count` sessions, made once per size.
struct HistoryFixture : bench::StoredSessions {
    HistoryFixture(std::size_t count, std::size_t lines, std::size_t answers)
        : StoredSessions(historyRecords(count, lines, answers)) {}
};

void BM_HistoryPageOverTenThousandMatches(benchmark::State& state) {
    static HistoryFixture fixture(10'000, 4, 1);
    testing::SettingsHarness harness;
    platform::FileChooserSim chooser;
    SavedSessionListModel list({.settings = harness.load(),
                                .store = *fixture.store,
                                .fileChooser = chooser,
                                .deletion = {},
                                .place = kBenchPlace});
    list.setQuery(QStringLiteral("Weekly"));  // every session carries the label
    const std::size_t builtBefore = list.rowsBuiltForTest();
    const std::size_t visitedBefore = fixture.store->searchedRecordsForTest();
    int page = 0;
    for (auto _ : state) {
        list.goToPage(page);
        page = (page + 1) % 400;
        benchmark::DoNotOptimize(list.rows().size());
    }
    const auto pages = static_cast<double>(state.iterations());
    state.counters["rows built per page"] =
        static_cast<double>(list.rowsBuiltForTest() - builtBefore) / pages;
    state.counters["sessions searched per page"] =
        static_cast<double>(fixture.store->searchedRecordsForTest() - visitedBefore) / pages;
}
BENCHMARK(BM_HistoryPageOverTenThousandMatches)->Unit(benchmark::kMicrosecond);

void BM_ExportThousandSessions(benchmark::State& state) {
    static HistoryFixture fixture(1'000, 200, 5);
    const std::vector<AssistantSessionRecord>& records = fixture.store->sessions.get();
    const auto path = fixture.temp.path() / "Korvane Assistant Sessions.txt";
    long long peakBeyondRecords = 0;
    for (auto _ : state) {
        const long long before = heapBytesInUse.load();
        heapBytesPeak = before;
        const auto written = writeSavedSessionExport(path, records, kBenchPlace);
        if (!written)
            state.SkipWithError(written.error().message.c_str());
        peakBeyondRecords = std::max(peakBeyondRecords, heapBytesPeak.load() - before);
    }
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(path));
    state.counters["file MB"] = fileBytes / 1e6;
    state.counters["peak heap MB beyond the records"] =
        static_cast<double>(peakBeyondRecords) / 1e6;
    state.counters["peak / file size"] = static_cast<double>(peakBeyondRecords) / fileBytes;
}
BENCHMARK(BM_ExportThousandSessions)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
