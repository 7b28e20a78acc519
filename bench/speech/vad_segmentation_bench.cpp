// The voice-activity rules over an hour of audio (target under 10 ms each): speech segmentation of
// the chunk probabilities, and the FSMN decision rule over the 10 ms frame scores; speech of a few
// seconds between pauses, with now and then a run longer than the split limit.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "speech/vad/fsmn_vad_segments.h"
#include "speech/vad/vad_segmentation.h"

namespace {

std::vector<float> anHourOfProbabilities() {
    const std::size_t chunks = 3600 * 16000 / korvane::speech::kVadChunkSamples;
    std::mt19937 random(17);
    std::uniform_int_distribution<int> runLength(2, 120);
    std::uniform_real_distribution<float> wobble(0.0f, 0.3f);
    std::vector<float> probabilities;
    bool speech = true;
    while (probabilities.size() < chunks) {
        for (int n = runLength(random); n > 0 && probabilities.size() < chunks; --n)
            probabilities.push_back(speech ? 0.7f + wobble(random) : wobble(random));
        speech = !speech;
    }
    return probabilities;
}

void BM_SegmentAnHour(benchmark::State& state) {
    const auto probabilities = anHourOfProbabilities();
    const auto total =
        static_cast<std::int64_t>(probabilities.size()) * korvane::speech::kVadChunkSamples;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            korvane::speech::speechSegments(probabilities, total, {}, 0.5f).size());
    }
}
BENCHMARK(BM_SegmentAnHour)->Unit(benchmark::kMillisecond);

void BM_FsmnRulesOverAnHour(benchmark::State& state) {
    std::mt19937 random(19);
    std::uniform_int_distribution<int> runLength(20, 1500);
    std::uniform_real_distribution<float> score(0.0f, 0.15f);
    std::vector<float> scores;
    bool speech = true;
    while (scores.size() < 360000) {
        for (int n = runLength(random); n > 0 && scores.size() < 360000; --n)
            scores.push_back(speech ? score(random) : 0.5f + score(random));
        speech = !speech;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::speech::fsmnVadSegments(scores).size());
}
BENCHMARK(BM_FsmnRulesOverAnHour)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
