// Resampling throughput of the audio converter: 48 kHz stereo to 16 kHz mono (libsoxr, high
// quality), one second of input per call.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/test_signals.h"
#include "speech/audio/audio_converter.h"
#include "speech/audio/pcm_buffer.h"

namespace {

using korvane::bench::tone;
using korvane::speech::AudioConverter;
using korvane::speech::PcmBuffer;

// One second of 48 kHz stereo to 16 kHz mono per call (libsoxr, high quality).
void BM_Resample48kStereoTo16kMono(benchmark::State& state) {
    const auto channel = tone(48000.0, 48000);
    auto buffer = PcmBuffer::fromChannels(48000.0, {channel, channel});
    AudioConverter converter;
    std::size_t produced = 0;
    for (auto _ : state) {
        auto samples = converter.resampleBuffer(*buffer);
        produced += samples ? samples->size() : 0;
        benchmark::DoNotOptimize(produced);
    }
    state.counters["input s/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 48000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Resample48kStereoTo16kMono)->Unit(benchmark::kMillisecond);

}  // namespace
