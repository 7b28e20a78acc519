// The island's chat page:
//  - notifications per scrolled frame: the conversation's step buttons and latest button while
//    the reader scrolls through 40 exchanges one point a frame (goal: none on frames where
//    nothing changes; the counter is notifications per frame);
//  - rows rebuilt while an answer streams: the conversation's rows told as changed while the
//    last of 40 answers grows 200 times (goal: none but the growing one; the counter is the
//    rows rebuilt besides it);
//  - the history at 1,000, 10,000 and 20,000 saved chats: listing and grouping by day, and a
//    search through the store with its matches listed (goal: linear).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "assistant/island_chat/island_chat_conversation_scroll.h"
#include "assistant/island_chat/island_chat_history.h"
#include "assistant/island_chat/island_chat_item.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/ask_bar/island_chat_rows_model.h"
#include "bench/testing/bench_sessions.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kExchanges = 40;
constexpr double kRowHeight = 120;

void BM_ConversationScrollNotifications(benchmark::State& state) {
    ManualScheduler timers;
    IslandChatNavigation navigation;
    std::size_t notifications = 0;
    Subscription available =
        navigation.stepper.available.subscribe([&](const auto&) { ++notifications; });
    IslandChatConversationScroll scroll({.navigation = navigation,
                                         .timers = timers,
                                         .reduceMotion = {},
                                         .activeSession = [] { return std::optional<Uuid>(); },
                                         .scroll = [](const auto&) {}});
    Subscription latest = scroll.showsLatest.subscribe([&](bool) { ++notifications; });
    std::vector<Uuid> entries;
    for (std::size_t i = 0; i < kExchanges; ++i) {
        entries.push_back(Uuid::random());
        scroll.rowMeasured(entries.back(), static_cast<double>(i) * 2 * kRowHeight);
    }
    scroll.setEntries(entries);
    const double content = kExchanges * 2 * kRowHeight;
    std::size_t frames = 0;
    double top = content - 400;
    notifications = 0;
    for (auto _ : state) {
        scroll.placeChanged(IslandChatScrollPlace::of(top, 400, content));
        top = top > 1 ? top - 1 : content - 400;
        ++frames;
    }
    state.counters["notifications_per_frame"] =
        static_cast<double>(notifications) / static_cast<double>(frames);
}
BENCHMARK(BM_ConversationScrollNotifications);

void BM_RowsRebuiltWhileAnAnswerStreams(benchmark::State& state) {
    int argc = 0;
    static QCoreApplication application(argc, nullptr);
    const std::set<Uuid> loading;
    IslandChatRowsModel rows({.copied = [](const Uuid&) { return false; },
                              .loading = [&]() -> const std::set<Uuid>& { return loading; },
                              .textSize = [] { return 13.0; }});
    std::vector<AssistantUtterance> lines;
    std::vector<AssistantAnswer> answers;
    const WallTime start = bench::kSessionsStart;
    for (std::size_t i = 0; i < kExchanges; ++i) {
        lines.push_back(AssistantUtterance::spoken(AssistantUtterance::Speaker::you,
                                                   bench::meetingSentence(i), start + i * 1min));
        AssistantAnswer answer;
        answer.text = "- " + bench::meetingSentence(i) + "\n- " + bench::meetingSentence(i + 1);
        answer.model = "gpt-4o";
        answer.date = start + i * 1min + 10s;
        answers.push_back(answer);
    }
    rows.setItems(IslandChatItem::items(lines, answers));
    std::size_t updates = 0;
    const std::size_t before = rows.changedRowsForTest();
    for (auto _ : state) {
        answers.back().text += " more";
        rows.setItems(IslandChatItem::items(lines, answers));
        ++updates;
    }
    // Each update rebuilds the growing row alone.
    state.counters["unchanged_rows_rebuilt"] =
        static_cast<double>(rows.changedRowsForTest() - before - updates);
}
BENCHMARK(BM_RowsRebuiltWhileAnAnswerStreams)->Iterations(200);

std::vector<AssistantSessionRecord> savedChats(std::size_t count) {
    std::vector<AssistantSessionRecord> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Ten lines and two answers each, a few chats a day.
        AssistantSessionRecord record = bench::meetingSession(i, 10, 2);
        record.mode = AssistantMode::chat;
        record.startedAt = bench::kSessionsStart + i * 7h;
        record.title = "Chat " + std::to_string(i);
        records.push_back(std::move(record));
    }
    return records;
}

void BM_HistoryGrouping(benchmark::State& state) {
    const std::vector<AssistantSessionRecord> records =
        savedChats(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const auto days = IslandChatHistory::days(IslandChatHistory::chatSessions(records));
        benchmark::DoNotOptimize(days.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HistoryGrouping)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_HistorySearch(benchmark::State& state) {
    testing::TempFolder temp;
    ManualScheduler mainQueue;
    SerialQueue queue{"bench.chat-history"};
    AssistantSessionStoreEnvironment environment;
    environment.archiveQueue = &queue;
    AssistantSessionStore store(temp.path() / "Korvane", mainQueue, environment);
    store.sessions.set(savedChats(static_cast<std::size_t>(state.range(0))));
    const std::vector<AssistantSessionRecord> chats =
        IslandChatHistory::chatSessions(store.sessions.get());
    // Two terms in turn, so that every search runs instead of coming from the cache.
    const std::string terms[] = {"decide", "budget"};
    std::size_t turn = 0;
    for (auto _ : state) {
        const auto shown =
            IslandChatHistory::matches(store.matchingSessionIDs(terms[turn++ % 2]), chats);
        benchmark::DoNotOptimize(shown.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HistorySearch)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
