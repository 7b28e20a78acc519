// Speed of the log-mel front end: frames per second and heap allocations per call (the frame loop
// itself must allocate nothing, so the count does not grow with the audio's length).

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/test_signals.h"
#include "speech/audio/audio_mel_spectrogram.h"

namespace {

using korvane::bench::tone;
using korvane::speech::AudioMelSpectrogram;

// Features of `seconds` of 16 kHz audio per call; reports frames per second and allocations per
// call. The allocation count stays the same for 1 s and 10 s of audio: none happen per frame.
void BM_MelSpectrogramFlat(benchmark::State& state) {
    AudioMelSpectrogram mel;
    const auto samples = tone(16000.0, static_cast<std::size_t>(state.range(0)) * 16000);
    std::int64_t frames = 0;
    long allocated = 0;
    for (auto _ : state) {
        const long before = korvane::bench::heapAllocations();
        auto features = mel.computeFlat(samples);
        allocated += korvane::bench::heapAllocations() - before;
        frames += features.frames;
        benchmark::DoNotOptimize(features.values.data());
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs/call"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MelSpectrogramFlat)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
