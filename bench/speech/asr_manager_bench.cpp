// Pipeline overhead of the batch recogniser on one 15-second window with the tiny stand-in models
// (preprocessor, encoder, prediction and joint networks written as test programs), and what a warm
// window allocates: heap allocations in all, model arrays in all, and the 15-second input arrays
// (which must come from the array pool, so none once it is warm). Also the sliding-window
// engine's buffer over an hour of live audio: the largest it grows (it must stay bounded by two
// chunks and the contexts) and the time its windows take to cut.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "bench/testing/allocation_counter.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/ml/multi_array.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/batch/asr_manager.h"
#include "speech/asr/sliding_window/sliding_window_asr_config.h"
#include "speech/asr/sliding_window/sliding_window_buffer.h"
#include "speech/asr/testing/tiny_parakeet_programs.h"

namespace {

namespace ml = korvane::platform::ml;
using korvane::speech::AsrManager;
using korvane::speech::TdtDecoderState;

std::atomic<long> arrayAllocations{0};
std::atomic<long> windowInputAllocations{0};
// Bytes of one [1, 240000] float32 array.
constexpr std::size_t kWindowInputBytes = 240000 * sizeof(float);

bool countArray(std::size_t byteCount) {
    arrayAllocations.fetch_add(1, std::memory_order_relaxed);
    if (byteCount == kWindowInputBytes)
        windowInputAllocations.fetch_add(1, std::memory_order_relaxed);
    return true;
}

void BM_OneWindowTranscription(benchmark::State& state) {
    korvane::platform::testing::TempFolder folder;
    korvane::speech::testing::TinyParakeetOptions options;
    options.vocabulary = {{30, "\u2581one"}, {31, "\u2581two"}, {32, "\u2581three"}};
    auto bundle = korvane::speech::testing::TinyParakeet::create(folder.path(), options);
    if (!bundle) {
        state.SkipWithError(bundle.error().message.c_str());
        return;
    }
    korvane::ManualExecutor background;
    korvane::speech::MLArrayCache cache(20);
    AsrManager manager(korvane::speech::ASRConfig::defaultConfig(), bundle->models(),
                       {&background, &cache, korvane::speech::processEnvironment(), nullptr});
    background.runAll();

    // 15 s: words every 1.2 s.
    std::vector<std::int64_t> words;
    for (int i = 0; i < 12; ++i)
        words.push_back(30 + i % 3);
    auto samples = korvane::speech::testing::tinySpeech(words, 3, 12, 2);
    samples.resize(240000, 0.0f);
    auto decoderState = TdtDecoderState::make(2).value();
    // Warm-up: the pool, the per-thread window buffer and the decoder's first allocations.
    for (int i = 0; i < 2; ++i)
        (void)manager.transcribe(std::span<const float>(samples), decoderState);

    long heap = 0;
    ml::internal::setAllocationHookForTest(&countArray);
    arrayAllocations = 0;
    windowInputAllocations = 0;
    std::size_t tokens = 0;
    for (auto _ : state) {
        decoderState.lastToken.reset();
        decoderState.predictorOutput.reset();
        const long before = korvane::bench::heapAllocations();
        auto result = manager.transcribe(std::span<const float>(samples), decoderState);
        heap += korvane::bench::heapAllocations() - before;
        if (!result) {
            state.SkipWithError(result.error().message.c_str());
            break;
        }
        tokens = result->tokenTimings ? result->tokenTimings->size() : 0;
        benchmark::DoNotOptimize(result->text.data());
    }
    ml::internal::setAllocationHookForTest(nullptr);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["tokens"] = static_cast<double>(tokens);
    state.counters["heap allocs/window"] = static_cast<double>(heap) / iterations;
    state.counters["array allocs/window"] = static_cast<double>(arrayAllocations) / iterations;
    state.counters["15 s input allocs/window"] =
        static_cast<double>(windowInputAllocations) / iterations;
}
BENCHMARK(BM_OneWindowTranscription)->Unit(benchmark::kMillisecond);

void BM_SlidingWindowBufferHourSoak(benchmark::State& state) {
    const auto& preset = korvane::speech::SlidingWindowAsrConfig::defaultPreset();
    const std::vector<float> block(1600, 0.1f);  // 100 ms, the way audio arrives
    std::size_t largest = 0;
    std::int64_t windows = 0;
    for (auto _ : state) {
        korvane::speech::SlidingWindowBuffer buffer(
            preset.chunkSamples(), preset.leftContextSamples(), preset.rightContextSamples());
        for (int i = 0; i < 36000; ++i) {
            buffer.append(block);
            while (auto window = buffer.nextStreamingWindow()) {
                benchmark::DoNotOptimize(window->samples.data());
                ++windows;
            }
            largest = std::max(largest, buffer.bufferedSamples());
        }
    }
    state.counters["largest_buffer_s"] = static_cast<double>(largest) / 16000.0;
    state.counters["bound_s"] =
        static_cast<double>(preset.leftContextSamples() + 2 * preset.chunkSamples() +
                            preset.rightContextSamples() + 1600) /
        16000.0;
    state.counters["windows"] = static_cast<double>(windows) / state.iterations();
}
BENCHMARK(BM_SlidingWindowBufferHourSoak)->Unit(benchmark::kMillisecond);

}  // namespace
