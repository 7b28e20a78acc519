// Speed of the online diarization's own computations, with no model involved:
//
// - BM_LogMelHour: the streaming diarizers' log-mel frames (512 points, 400-sample window, 128
//   bands) of an hour of audio, 360,001 frames; counter: seconds of computing per second of audio.
// - BM_SpeakerAssignment: one segment's embedding assigned among 1,000 known speakers (the
//   closest found, then updated); the figure to hold is under 1 ms a call.
// - BM_TimelineStep: one streaming step (6 finalized and 7 tentative frames of 4 slots at
//   12.5 frames/s) on a timeline that already holds 0, half an hour or an hour of frames; the time
//   a step takes must stay flat as the hour fills.
// - BM_SortformerStateUpdate, BM_Nemotron3StateUpdate: one state update whose FIFO overflows into
//   a full speaker cache, so that every measured step compresses the cache; under 2 ms a step.
// - BM_HungarianAssignment: the optimal assignment of a 100 x 100 cost matrix; under 10 ms.
// - BM_DiarizationErrorRate: the error rate of an hour of two speakers on the 10 ms grid with a
//   collar; under 1 s.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "bench/testing/test_signals.h"
#include "speech/audio/audio_mel_spectrogram.h"
#include "speech/diarization/metrics/diarization_der.h"
#include "speech/diarization/metrics/optimal_assignment.h"
#include "speech/diarization/nemotron3/nemotron3_state_updater.h"
#include "speech/diarization/sortformer/sortformer_state_updater.h"
#include "speech/diarization/speakers/speaker_manager.h"
#include "speech/diarization/timeline/diarizer_timeline.h"

namespace {

namespace speech = korvane::speech;

constexpr double kHourSeconds = 3600;

void BM_LogMelHour(benchmark::State& state) {
    auto samples = korvane::bench::tone(16000.0, static_cast<std::size_t>(kHourSeconds * 16000));
    std::mt19937 random(3);
    std::normal_distribution<float> noise(0.0f, 0.01f);
    for (auto& sample : samples)
        sample += noise(random);
    speech::AudioMelSpectrogram mel(speech::AudioMelSpectrogram::Parameters{});
    std::int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto features = mel.computeFlat(samples);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames = features.frames;
        benchmark::DoNotOptimize(features.values.data());
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["real-time factor"] = seconds / (kHourSeconds * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LogMelHour)->Iterations(3)->Unit(benchmark::kSecond);

// `count` draws of `distribution`.
template <class Distribution>
std::vector<float> randomValues(std::mt19937& random, std::size_t count, Distribution distribution) {
    std::vector<float> values(count);
    for (auto& v : values)
        v = distribution(random);
    return values;
}

std::vector<float> randomEmbedding(std::mt19937& random, std::size_t size) {
    return randomValues(random, size, std::normal_distribution<float>(0.0f, 1.0f));
}

void BM_SpeakerAssignment(benchmark::State& state) {
    std::mt19937 random(5);
    // The chunked diarizer's thresholds for its default clustering threshold of 0.7.
    speech::SpeakerManager manager(0.84f, 0.56f, 1.0f, 2.0f);
    std::vector<speech::Speaker> known;
    std::vector<std::vector<float>> voices;
    for (int i = 0; i < state.range(0); ++i) {
        voices.push_back(randomEmbedding(random, speech::SpeakerManager::embeddingSize));
        known.push_back(speech::Speaker::make(std::to_string(i + 1), std::nullopt, voices.back(), 10.0f));
    }
    manager.initializeKnownSpeakers(known, speech::SpeakerInitializationMode::reset, false);
    // Segments of known voices with a little variation, taken in turn.
    std::vector<std::vector<float>> segments;
    std::normal_distribution<float> jitter(0.0f, 0.1f);
    for (std::size_t i = 0; i < 64; ++i) {
        auto segment = voices[(i * 37) % voices.size()];
        for (auto& v : segment)
            v += jitter(random);
        segments.push_back(std::move(segment));
    }
    std::size_t next = 0;
    std::int64_t matched = 0;
    for (auto _ : state) {
        auto speaker = manager.assignSpeaker(segments[next++ % segments.size()], 2.0f);
        matched += speaker.has_value();
        benchmark::DoNotOptimize(speaker);
    }
    state.counters["speakers"] = static_cast<double>(manager.speakerDatabase().size());
    state.counters["matched share"] = static_cast<double>(matched) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpeakerAssignment)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A step of two speakers taking 5 s turns, starting at `frame`.
speech::DiarizerChunkResult timelineStep(std::int64_t frame) {
    const auto values = [](std::int64_t first, std::int64_t count) {
        std::vector<float> block(static_cast<std::size_t>(count * 4), 0.02f);
        for (std::int64_t f = 0; f < count; ++f) {
            const std::int64_t speaker = ((first + f) / 62) % 2;
            block[static_cast<std::size_t>(f * 4 + speaker)] = 0.9f;
        }
        return block;
    };
    return speech::DiarizerChunkResult::make(frame, values(frame, 6), 6, values(frame + 6, 7), 7);
}

void BM_TimelineStep(benchmark::State& state) {
    auto timeline = speech::DiarizerTimeline::create(speech::DiarizerTimelineConfig::defaults()).value();
    std::int64_t frame = 0;
    for (; frame < state.range(0); frame += 6)
        (void)timeline->addChunk(timelineStep(frame));
    for (auto _ : state) {
        state.PauseTiming();
        auto step = timelineStep(frame);
        state.ResumeTiming();
        auto update = timeline->addChunk(std::move(step));
        benchmark::DoNotOptimize(update);
        frame += 6;
    }
    state.counters["frames held"] = static_cast<double>(timeline->numFinalizedFrames());
}
// 12.5 frames/s: 22,500 frames are half an hour, 45,000 an hour.
BENCHMARK(BM_TimelineStep)->Arg(0)->Arg(22500)->Arg(45000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

std::vector<float> uniformValues(std::mt19937& random, std::size_t count) {
    return randomValues(random, count, std::uniform_real_distribution<float>(0.0f, 1.0f));
}

void BM_SortformerStateUpdate(benchmark::State& state) {
    const auto config = speech::SortformerConfig::defaults();
    const speech::SortformerStateUpdater updater(config);
    std::mt19937 random(7);
    const std::int64_t left = config.chunkLeftContext, right = config.chunkRightContext;
    const std::int64_t chunkFrames = left + config.chunkLen + right;
    const auto embeddings = randomEmbedding(random, static_cast<std::size_t>(chunkFrames * 512));
    const auto step = [&](speech::SortformerStreamingState& s, const std::vector<float>& predictions) {
        return updater.streamingUpdate(s, embeddings, predictions, left, right);
    };
    const auto predictionsFor = [&](const speech::SortformerStreamingState& s) {
        return uniformValues(random, static_cast<std::size_t>((s.spkcacheLength + s.fifoLength + chunkFrames) * 4));
    };
    // Steps until the cache is full and the next step overflows the FIFO into it.
    auto full = speech::SortformerStreamingState::initial(config);
    for (int steps = 0; !(full.spkcacheLength == config.spkcacheLen && full.fifoLength + config.chunkLen > config.fifoLen);
         ++steps) {
        if (steps == 10000 || !step(full, predictionsFor(full))) {
            state.SkipWithError("the cache did not fill");
            return;
        }
    }
    const auto predictions = predictionsFor(full);
    std::int64_t failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto working = full;
        state.ResumeTiming();
        failures += !step(working, predictions);
        benchmark::DoNotOptimize(working.spkcache.data());
    }
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_SortformerStateUpdate)->Unit(benchmark::kMicrosecond);

void BM_Nemotron3StateUpdate(benchmark::State& state) {
    const auto config = speech::Nemotron3Config::fast32();
    std::vector<float> silence(512, 0.0f);
    const speech::Nemotron3StateUpdater updater(config, silence);
    std::mt19937 random(9);
    const std::int64_t m = config.chunkFrames();
    const std::int64_t t = config.sequenceLength();
    const auto embeddings = randomEmbedding(random, static_cast<std::size_t>(m * 512));
    const auto predictions = uniformValues(random, static_cast<std::size_t>(t * 8));
    const auto highRes = uniformValues(random, static_cast<std::size_t>(t * 8 * 8));
    const std::int64_t right = config.chunkRightContext;
    auto full = speech::Nemotron3StreamingState::initial(config);
    for (int steps = 0; !(full.spkcacheLength == config.spkcacheLen && full.fifoLength + config.chunkLen > config.fifoLen);
         ++steps) {
        if (steps == 10000 || !updater.update(full, embeddings, m, predictions, highRes, 0, right)) {
            state.SkipWithError("the cache did not fill");
            return;
        }
    }
    std::int64_t failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto working = full;
        state.ResumeTiming();
        failures += !updater.update(working, embeddings, m, predictions, highRes, 0, right);
        benchmark::DoNotOptimize(working.spkcache.data());
    }
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_Nemotron3StateUpdate)->Unit(benchmark::kMicrosecond);

void BM_HungarianAssignment(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::mt19937 random(11);
    std::uniform_int_distribution<std::int64_t> cost(0, 100000);
    std::vector<std::int64_t> costs(n * n);
    for (auto& c : costs)
        c = cost(random);
    for (auto _ : state) {
        auto assignment = speech::hungarianAssignment(costs, n);
        benchmark::DoNotOptimize(assignment.data());
    }
}
BENCHMARK(BM_HungarianAssignment)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_DiarizationErrorRate(benchmark::State& state) {
    // Turns of 4 s with 0.5 s between them; the hypothesis starts each turn 0.1 s late and
    // labels every seventh turn with the other speaker.
    std::vector<speech::DERSpeakerSegment> reference, hypothesis;
    int turn = 0;
    for (double start = 0.5; start + 4 < kHourSeconds; start += 4.5, ++turn) {
        reference.push_back({turn % 2 ? "B" : "A", start, start + 4});
        const bool swapped = turn % 7 == 0;
        hypothesis.push_back({(turn % 2) != swapped ? "1" : "0", start + 0.1, start + 4});
    }
    double der = 0;
    for (auto _ : state) {
        auto result = speech::DiarizationDER::compute(reference, hypothesis, 0.01, 0.25);
        der = result ? result->der : -1;
        benchmark::DoNotOptimize(result);
    }
    state.counters["der"] = der;
}
BENCHMARK(BM_DiarizationErrorRate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
