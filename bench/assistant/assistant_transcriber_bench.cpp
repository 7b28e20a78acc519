// The assistant's live transcriber over PocketSphinx: heap allocations per 0.1-second block handed
// to it (goal: none after warm-up), counted over the whole process while blocks come at a
// capture's pace, and the time of the feed step itself. Blocks coming faster than they are decoded
// grow the analysis's queue and its pool of buffers until the backlog stops growing. Silence exercises the audio road alone; a tone makes
// the recogniser hear "speech", so its results travel too.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "assistant/speech/assistant_transcriber.h"
#include "assistant/speech/speech_assets.h"
#include "bench/testing/allocation_counter.h"
#include "bench/testing/test_signals.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/audio/speech_analyzer_pocketsphinx.h"

namespace korvane {
namespace {

constexpr std::size_t kBlockSamples = 1600;
constexpr int kWarmUpBlocks = 50;
// Blocks come at a capture's pace, one per 0.1 s.
constexpr auto kPace = std::chrono::milliseconds(100);

void feedBlocks(benchmark::State& state, const std::vector<float>& block) {
    platform::SpeechAnalyzerPocketSphinx analyzer;
    ManualScheduler scheduler;
    ManualExecutor worker;
    ManualExecutor executor;
    SpeechAssets assets({analyzer, scheduler, worker, [] { return std::string("en-US"); }});
    AssistantTranscriber transcriber("en", Logger("app.korvane", "AssistantASR"),
                                     {assets, executor});
    std::atomic<long> texts{0};
    const auto count = [&](const std::string&) { texts.fetch_add(1); };
    std::optional<Result<void>> started;
    transcriber.start(count, count, [&](Result<void> outcome) { started.emplace(outcome); });
    executor.runAll();
    if (!started || !*started) {
        state.SkipWithError("the en-US PocketSphinx model is not installed");
        return;
    }
    for (int i = 0; i < kWarmUpBlocks; ++i) {
        transcriber.feed(block);
        std::this_thread::sleep_for(kPace);
    }
    const long before = bench::heapAllocations();
    long inFeed = 0;
    for (auto _ : state) {
        const long feedBefore = bench::heapAllocations();
        transcriber.feed(block);
        inFeed += bench::heapAllocations() - feedBefore;
        state.PauseTiming();
        std::this_thread::sleep_for(kPace);
        state.ResumeTiming();
    }
    const long allocations = bench::heapAllocations() - before;
    transcriber.stop();
    executor.runAll();
    state.counters["allocations_per_block"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // Of those, the ones made while the feed step itself ran.
    state.counters["feed_allocations_per_block"] =
        static_cast<double>(inFeed) / static_cast<double>(state.iterations());
    state.counters["texts"] = static_cast<double>(texts.load());
}

void BM_AssistantTranscriberFeed_Silence(benchmark::State& state) {
    feedBlocks(state, std::vector<float>(kBlockSamples, 0.f));
}
BENCHMARK(BM_AssistantTranscriberFeed_Silence)->Iterations(100)->Unit(benchmark::kMicrosecond);

void BM_AssistantTranscriberFeed_Tone(benchmark::State& state) {
    feedBlocks(state, bench::tone(16000.0, kBlockSamples));
}
BENCHMARK(BM_AssistantTranscriberFeed_Tone)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
