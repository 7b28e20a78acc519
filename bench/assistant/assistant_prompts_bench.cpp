// The prompt-size estimate over 1 MiB texts of ASCII prose, CJK prose and emoji: time per byte
// (from bytes per second) and heap allocations per call (goal: 0), the estimate running on every
// prompt build, often over a whole meeting transcript.

#include <benchmark/benchmark.h>

#include <string>

#include "assistant/prompts/prompt_size_estimate.h"
#include "bench/testing/allocation_counter.h"

namespace korvane {
namespace {

constexpr std::size_t kTextBytes = 1 << 20;

std::string repeatedTo(std::string_view piece) {
    std::string text;
    text.reserve(kTextBytes + piece.size());
    while (text.size() < kTextBytes)
        text += piece;
    return text;
}

void estimate(benchmark::State& state, std::string_view piece) {
    const std::string text = repeatedTo(piece);
    std::int64_t tokens = 0;
    long allocations = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        const long before = bench::heapAllocations();
        tokens = estimatedTokenCount(text);
        allocations += bench::heapAllocations() - before;
        ++calls;
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * calls);
    // Seconds per byte, printed with an SI prefix ("n" for nanoseconds).
    state.counters["seconds_per_byte"] =
        benchmark::Counter(static_cast<double>(text.size()) * static_cast<double>(calls),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["tokens_per_kib"] = static_cast<double>(tokens) * 1024.0 / text.size();
    state.counters["allocations_per_call"] = static_cast<double>(allocations) / calls;
}

void BM_EstimateAscii(benchmark::State& state) {
    estimate(state, "Them: Shall we start with the budget for the next quarter? ");
}
void BM_EstimateCjk(benchmark::State& state) {
    estimate(state, "我们先讨论下个季度的预算吧。会议记录请发给大家。");
}
void BM_EstimateEmoji(benchmark::State& state) {
    estimate(state, "😀👍🏽🇩🇪🎉🚀");
}
BENCHMARK(BM_EstimateAscii)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EstimateCjk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EstimateEmoji)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
