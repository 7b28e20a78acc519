// The user message of an answer about a long meeting of 15,000 lines: the plain transcript
// excerpt (times on) within the budget of the built-in engine's window and within one that takes
// the whole meeting, and the follow-up excerpt that cuts, folds and scores the whole transcript
// when it does not fit, over English and over German (accented) text. Time per call and heap
// allocations per call.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "assistant/coordinator/answering/answer_prompt_material.h"
#include "assistant/coordinator/assistant_utterance.h"
#include "bench/testing/allocation_counter.h"

namespace korvane {
namespace {

constexpr int kLines = 15'000;
// What the built-in engine's 8192-token window leaves for the transcript of a meeting answer.
constexpr std::int64_t kBuiltinBudget = 4'000;
// A window that takes the whole meeting (the agent tool's million tokens).
constexpr std::int64_t kWholeBudget = 890'000;

const char* const kEnglish[] = {
    "Shall we start with the numbers from last week?",
    "I think the rollout went fine, apart from the login issue on Tuesday.",
    "Can you share your screen for a second?",
    "We still need someone to own the migration plan.",
    "The budget for the next quarter is not approved yet.",
    "Let's park that and come back to it after the demo.",
    "Who is talking to the customer about the delay?",
    "I'll send the notes around after the call.",
};
const char* const kGerman[] = {
    "Sollen wir mit den Zahlen der letzten Woche anfangen?",
    "Ich glaube, der Rollout lief gut, abgesehen vom Anmeldefehler am Dienstag.",
    "Kannst du kurz deinen Bildschirm teilen?",
    "Für den Migrationsplan brauchen wir noch jemanden, der ihn übernimmt.",
    "Das Budget für das nächste Quartal ist noch nicht genehmigt.",
    "Lass uns das zurückstellen und nach der Vorführung darauf zurückkommen.",
    "Wer spricht mit dem Kunden über die Verzögerung?",
    "Ich schicke die Notizen nach dem Gespräch herum.",
};

std::vector<AssistantUtterance> meeting(const char* const (&sentences)[8]) {
    std::vector<AssistantUtterance> lines;
    lines.reserve(kLines);
    const WallTime start = WallTime{} + std::chrono::seconds(1'800'000'000);
    for (int i = 0; i < kLines; ++i) {
        // A fixed, uneven walk through the sentences, with a number so no two lines are equal.
        std::string text = sentences[(i * 5 + i / 7) % 8];
        text += " (";
        text += std::to_string(i);
        text += ')';
        lines.push_back(AssistantUtterance::spoken(
            i % 3 == 0 ? AssistantUtterance::Speaker::you : AssistantUtterance::Speaker::them,
            std::move(text), start + std::chrono::seconds(4 * i)));
    }
    return lines;
}

template <typename Call>
void measure(benchmark::State& state, Call call) {
    long allocations = 0;
    std::int64_t calls = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const long before = bench::heapAllocations();
        bytes = call();
        allocations += bench::heapAllocations() - before;
        ++calls;
    }
    state.counters["allocations_per_call"] = static_cast<double>(allocations) / calls;
    state.counters["excerpt_bytes"] = static_cast<double>(bytes);
}

void BM_TranscriptExcerpt(benchmark::State& state, std::int64_t budget) {
    const std::vector<AssistantUtterance> lines = meeting(kEnglish);
    measure(state, [&] {
        const TranscriptExcerpt excerpt = transcriptExcerpt(lines, budget, true);
        benchmark::DoNotOptimize(excerpt.text.data());
        return excerpt.text.size();
    });
}

void BM_MeetingFollowUpExcerpt(benchmark::State& state, const char* const (&sentences)[8],
                               const char* question) {
    const std::vector<AssistantUtterance> lines = meeting(sentences);
    measure(state, [&] {
        const MeetingFollowUpExcerpt excerpt =
            meetingFollowUpExcerpt(lines, question, kBuiltinBudget);
        benchmark::DoNotOptimize(excerpt.text.data());
        return excerpt.text.size();
    });
}

BENCHMARK_CAPTURE(BM_TranscriptExcerpt, builtin_window, kBuiltinBudget)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TranscriptExcerpt, whole_meeting, kWholeBudget)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MeetingFollowUpExcerpt, english, kEnglish,
                  "What did we decide about the migration plan (1234)?")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MeetingFollowUpExcerpt, german, kGerman,
                  "Was haben wir zum Migrationsplan (1234) beschlossen?")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
