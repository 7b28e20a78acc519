// The meeting session panel's Transcript tab while a meeting is captured, with 1,000 and 10,000
// finished lines: a new line appended to the coordinator's list, and a change of a live text. Per
// change it reports the rows inserted, changed and reset in the tab's list model and the heap
// allocations (through operator new) of the tab's side: the new list is made before the clock
// starts, so the figure is what the observable, the rows model and the tab model add. The goals:
// one row inserted per line, none touched by a live text, no reset, and counts that do not grow
// with the transcript. Qt's own buffers are allocated with malloc and not seen by the counter.

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "bench/testing/allocation_counter.h"
#include "bench/testing/coordinator_bench_world.h"
#include "island/views/meetings/session/transcript/island_meeting_transcript_tab_model.h"

namespace korvane {
namespace {

// A meetings coordinator over sims, capturing in meeting notes, with `lines` finished lines.
struct MeetingTranscriptWorld : CoordinatorBenchWorld {
    explicit MeetingTranscriptWorld(std::size_t lines)
        : CoordinatorBenchWorld(AssistantCoordinatorKind::meetings) {
        std::vector<AssistantUtterance> said;
        said.reserve(lines);
        for (std::size_t i = 0; i < lines; ++i)
            said.push_back(AssistantUtterance::spoken(
                i % 2 == 0 ? AssistantUtterance::Speaker::them : AssistantUtterance::Speaker::you,
                "Line " + std::to_string(i) + " of a long meeting about the quarterly numbers.",
                mainQueue.now()));
        coordinator.utterances.set(std::move(said));
        coordinator.captureModes.set({AssistantMode::meetingNotes});
        coordinator.refreshCaptureIndexes();
    }
};

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "island_meeting_transcript_bench";
    static char* argv[] = {name, nullptr};
    static auto* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// What the tab's list model told per change.
struct RowSignals {
    explicit RowSignals(QAbstractItemModel& rows) {
        QObject::connect(&rows, &QAbstractItemModel::rowsInserted, [this] { ++inserted; });
        QObject::connect(&rows, &QAbstractItemModel::dataChanged, [this] { ++changed; });
        QObject::connect(&rows, &QAbstractItemModel::modelReset, [this] { ++reset; });
    }
    long inserted = 0;
    long changed = 0;
    long reset = 0;
};

void report(benchmark::State& state, const RowSignals& rows, long allocations, long changes) {
    const auto perChange = [changes](long count) {
        return benchmark::Counter(static_cast<double>(count) / static_cast<double>(changes));
    };
    state.counters["allocations_per_change"] = perChange(allocations);
    state.counters["rows_inserted_per_change"] = perChange(rows.inserted);
    state.counters["rows_changed_per_change"] = perChange(rows.changed);
    state.counters["resets"] = static_cast<double>(rows.reset);
    state.counters["lines"] = static_cast<double>(state.range(0));
}

void appendLine(benchmark::State& state) {
    application();
    MeetingTranscriptWorld world(static_cast<std::size_t>(state.range(0)));
    IslandMeetingTranscriptTabModel tab(
        IslandMeetingSessionInputs{.coordinator = world.coordinator, .settings = world.settings});
    RowSignals rows(*tab.rows());
    long allocations = 0;
    long changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<AssistantUtterance> next = world.coordinator.utterances.get();
        next.push_back(AssistantUtterance::spoken(AssistantUtterance::Speaker::them,
                                                  "A new line of the meeting.",
                                                  world.mainQueue.now()));
        state.ResumeTiming();
        const long before = bench::heapAllocations();
        world.coordinator.utterances.set(std::move(next));
        allocations += bench::heapAllocations() - before;
        ++changes;
    }
    report(state, rows, allocations, changes);
}

void liveTextChange(benchmark::State& state) {
    application();
    MeetingTranscriptWorld world(static_cast<std::size_t>(state.range(0)));
    IslandMeetingTranscriptTabModel tab(
        IslandMeetingSessionInputs{.coordinator = world.coordinator, .settings = world.settings});
    RowSignals rows(*tab.rows());
    const std::vector<std::string> words = {"So", "So the", "So the plan", "So the plan is"};
    std::size_t next = 0;
    long allocations = 0;
    long changes = 0;
    for (auto _ : state) {
        const long before = bench::heapAllocations();
        world.coordinator.setVolatileText(
            words[next % words.size()],
            next % 2 == 0 ? AssistantUtterance::Speaker::them : AssistantUtterance::Speaker::you);
        ++next;
        allocations += bench::heapAllocations() - before;
        ++changes;
    }
    report(state, rows, allocations, changes);
}

BENCHMARK(appendLine)->Arg(1'000)->Arg(10'000)->Iterations(200);
BENCHMARK(liveTextChange)->Arg(1'000)->Arg(10'000)->Iterations(2'000);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
