// Speed of the log-mel front end: frames per second and heap allocations per call (the frame loop
// itself must allocate nothing, so the count does not grow with the audio's length).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "speech/audio_mel_spectrogram.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts every heap allocation of the process.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using korvane::speech::AudioMelSpectrogram;

std::vector<float> tone(double rate, std::size_t count) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] =
            0.3f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / rate));
    }
    return samples;
}

// Features of `seconds` of 16 kHz audio per call; reports frames per second and allocations per
// call. The allocation count stays the same for 1 s and 10 s of audio: none happen per frame.
void BM_MelSpectrogramFlat(benchmark::State& state) {
    AudioMelSpectrogram mel;
    const auto samples = tone(16000.0, static_cast<std::size_t>(state.range(0)) * 16000);
    std::int64_t frames = 0;
    long allocated = 0;
    for (auto _ : state) {
        const long before = allocations.load();
        auto features = mel.computeFlat(samples);
        allocated += allocations.load() - before;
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
