// The assistant session store with 1,000 saved sessions of 500 lines each:
//  - archive encode and decode against plain nlohmann-json dump and parse of the same document
//    (Google Benchmark; the ratios are printed after the runs);
//  - archive encodings on the main thread per edit, and archive writes for a burst of 100 edits of
//    archived sessions;
//  - live-file bytes and time per change of a three-hour meeting (a line every 5 s, an answer every
//    2 min), over a real folder;
//  - a group deletion of 500 sessions and its undo, and a label added to 500 sessions: label
//    usage rebuilds (counted as notifications of `labelsByMode`), archive writes and time.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_store.h"
#include "bench/testing/bench_sessions.h"
#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kSessions = 1000;
constexpr std::size_t kLines = 500;
constexpr std::size_t kAnswers = 10;

using bench::meetingSentence;
using bench::meetingSession;
const WallTime kStart = bench::kSessionsStart;

const std::vector<AssistantSessionRecord>& archive() {
    static const auto* records = [] {
        auto* list = new std::vector<AssistantSessionRecord>;
        for (std::size_t i = 0; i < kSessions; ++i)
            list->push_back(meetingSession(kSessions - i, kLines, kAnswers));
        return list;
    }();
    return *records;
}

const std::string& archiveText() {
    static const std::string text = encodeAssistantSessionArchive(archive());
    return text;
}

void BM_ArchiveEncode(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeAssistantSessionArchive(archive()));
    state.SetBytesProcessed(state.iterations() * archiveText().size());
}
void BM_PlainDump(benchmark::State& state) {
    const nlohmann::json document = nlohmann::json::parse(archiveText());
    for (auto _ : state)
        benchmark::DoNotOptimize(document.dump());
    state.SetBytesProcessed(state.iterations() * archiveText().size());
}
void BM_ArchiveDecode(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeAssistantSessionArchive(archiveText()));
    state.SetBytesProcessed(state.iterations() * archiveText().size());
}
void BM_PlainParse(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(archiveText()));
    state.SetBytesProcessed(state.iterations() * archiveText().size());
}
// parseJson's depth guard alone, for the share of the decode it takes.
void BM_GuardedParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parseJson(archiveText()));
    state.SetBytesProcessed(state.iterations() * archiveText().size());
}
BENCHMARK(BM_GuardedParse)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ArchiveEncode)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_PlainDump)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ArchiveDecode)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_PlainParse)->Unit(benchmark::kMillisecond)->MinTime(3);

// Keeps each benchmark's real time (the median when runs are repeated), for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && !medians.count(name))
                times[name] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[name] = run.GetAdjustedRealTime();
                medians.insert(name);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::set<std::string> medians;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void storeFigures() {
    testing::TempFolder temp;
    const auto folder = temp.path() / "Korvane";
    (void)writeFileAtomically(folder / "assistant-sessions.json", archiveText());
    ManualScheduler mainQueue(kStart + 2000h);
    SerialQueue queue("bench.assistant-archive");
    AssistantSessionStoreEnvironment environment;
    environment.archiveQueue = &queue;

    auto start = Clock::now();
    AssistantSessionStore store(folder, mainQueue, environment);
    fmt::print("\nlaunch with {} sessions ({:.1f} MB archive): {:.0f} ms\n",
               store.sessions.get().size(), archiveText().size() / 1e6, millisecondsSince(start));

    // A burst of 100 edits of archived sessions, as fast as the main thread can make them.
    std::vector<double> editTimes;
    for (int i = 0; i < 100; ++i) {
        const Uuid id = store.sessions.get()[static_cast<std::size_t>(i) * 7].id;
        CalendarEventSnapshot event{.seriesID = "s", .title = fmt::format("Meeting {}", i)};
        start = Clock::now();
        store.setCalendarEvent(event, id);
        editTimes.push_back(millisecondsSince(start));
    }
    for (int round = 0; round < 4; ++round) {
        queue.waitForQueuedTasks(std::chrono::minutes(2));
        mainQueue.runPending();
    }
    std::sort(editTimes.begin(), editTimes.end());
    fmt::print(
        "burst of 100 edits of archived sessions: {} archive writes, {} archive encodings on "
        "the main thread ({:.2f} per edit); edit on the main thread median {:.2f} ms, max "
        "{:.2f} ms\n",
        store.archiveWritesForTest(), store.archiveEncodesOnMainThreadForTest(),
        store.archiveEncodesOnMainThreadForTest() / 100.0, editTimes[50], editTimes.back());

    // A three-hour meeting: 2,160 lines (one every 5 s) and 90 answers (one every 2 min), each
    // change saved through upsert.
    AssistantSessionRecord meeting = meetingSession(0, 0, 0);
    meeting.startedAt = mainQueue.now();
    const std::size_t encodesBefore = store.archiveEncodesOnMainThreadForTest();
    std::vector<double> lastHour;
    double total = 0;
    std::size_t changes = 0;
    for (std::size_t second = 5; second <= 3 * 3600; second += 5) {
        meeting.lines.push_back({AssistantSessionLine::Kind::them, meetingSentence(second),
                                 meeting.startedAt + std::chrono::seconds(second), std::nullopt});
        if (second % 120 == 0)
            meeting.answers.push_back(
                {.text = "- " + meetingSentence(second) + "\n- " + meetingSentence(second + 1),
                 .model = "claude-sonnet",
                 .date = meeting.startedAt + std::chrono::seconds(second),
                 .answerID = Uuid::random()});
        meeting.endedAt = meeting.lines.back().date;
        start = Clock::now();
        store.upsert(meeting);
        const double elapsed = millisecondsSince(start);
        total += elapsed;
        ++changes;
        if (second > 2 * 3600)
            lastHour.push_back(elapsed);
        mainQueue.runPending();
    }
    std::sort(lastHour.begin(), lastHour.end());
    const auto live = folder / ("assistant-session-live-" + meeting.id.toString() + ".json");
    fmt::print(
        "three-hour meeting, {} changes: live file {} bytes at the end ({} lines, {} answers); "
        "time per change mean {:.2f} ms, last hour median {:.2f} ms, max {:.2f} ms; archive "
        "encodings on the main thread {}\n",
        changes, std::filesystem::file_size(live), meeting.lines.size(), meeting.answers.size(),
        total / changes, lastHour[lastHour.size() / 2], lastHour.back(),
        store.archiveEncodesOnMainThreadForTest() - encodesBefore);

    start = Clock::now();
    const bool flushed = store.flushOnQuit();
    fmt::print("quit flush: {} in {:.0f} ms\n", flushed ? "written" : "failed",
               millisecondsSince(start));
}

// Half of the sessions, every other one.
std::vector<Uuid> everyOther(const AssistantSessionStore& store) {
    std::vector<Uuid> ids;
    for (std::size_t i = 0; i < store.sessions.get().size(); i += 2)
        ids.push_back(store.sessions.get()[i].id);
    return ids;
}

void groupFigures() {
    testing::TempFolder temp;
    const auto folder = temp.path() / "Korvane";
    (void)writeFileAtomically(folder / "assistant-sessions.json", archiveText());
    ManualScheduler mainQueue(kStart + 2000h);
    SerialQueue queue("bench.assistant-archive");
    AssistantSessionStoreEnvironment environment;
    environment.archiveQueue = &queue;
    AssistantSessionStore store(folder, mainQueue, environment);
    std::size_t rebuilds = 0;
    auto counting = store.labelsByMode.subscribe([&](const auto&) { ++rebuilds; });
    const auto settle = [&] {
        for (int round = 0; round < 4; ++round) {
            queue.waitForQueuedTasks(std::chrono::minutes(2));
            mainQueue.runPending();
        }
    };
    const auto report = [&](const char* what, std::size_t writesBefore, double ms) {
        fmt::print("{}: {} label usage rebuild(s), {} archive write(s), {:.0f} ms\n", what,
                   rebuilds, store.archiveWritesForTest() - writesBefore, ms);
        rebuilds = 0;
    };

    std::vector<Uuid> ids = everyOther(store);
    std::size_t writes = store.archiveWritesForTest();
    auto start = Clock::now();
    const auto removed = store.deleteSessions(ids);
    report(fmt::format("group deletion of {} of {} sessions", removed.size(),
                       store.sessions.get().size() + removed.size())
               .c_str(),
           writes, millisecondsSince(start));
    writes = store.archiveWritesForTest();
    start = Clock::now();
    store.undoDeletion();
    report("its undo", writes, millisecondsSince(start));

    ids = everyOther(store);
    writes = store.archiveWritesForTest();
    const std::int64_t generation = store.archiveGenerationForTest();
    start = Clock::now();
    store.addLabel("Quarterly", ids);
    const double labelling = millisecondsSince(start);
    settle();
    fmt::print("archive marked {} time(s) by the bulk label; ",
               store.archiveGenerationForTest() - generation);
    report(fmt::format("label added to {} sessions", ids.size()).c_str(), writes, labelling);
}

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
    // KORVANE_BENCH_SKIP_FIGURES set: the Google Benchmark runs only.
    benchmark::Initialize(&argc, argv);
    korvane::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.times;
    if (t.count("BM_ArchiveEncode") && t.count("BM_PlainDump") && t.count("BM_ArchiveDecode") &&
        t.count("BM_PlainParse")) {
        fmt::print(
            "\narchive encode / plain dump: {:.2f}x; archive decode / plain parse: {:.2f}x\n",
            t.at("BM_ArchiveEncode") / t.at("BM_PlainDump"),
            t.at("BM_ArchiveDecode") / t.at("BM_PlainParse"));
    }
    if (!std::getenv("KORVANE_BENCH_SKIP_FIGURES")) {
        korvane::storeFigures();
        korvane::groupFigures();
    }
    benchmark::Shutdown();
    return 0;
}
