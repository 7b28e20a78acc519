// The streaming recognisers' own work per chunk beside their models', at the shipped models'
// tensor widths: the end-of-utterance engine (320 ms windows, encoder frames of 512 values, a
// prediction network of 640), the English Nemotron engine (1.12 s chunks, frames of 1,024, caches
// [1, 24, 70, 1024] and [1, 24, 1024, 8], logits over 1,025 tokens) and the Unified engine
// (1.12 s windows with 70 frames of context, frames of 1,024), and the multilingual Nemotron
// engine (1.12 s chunks, frames of 1,024, caches [1, 24, 56, 1024] and [1, 24, 1024, 8], logits
// over 13,088 tokens, greedy decoding). The models are scripted stand-ins
// at those widths (test programs, no real network), which emit a token on every third encoder
// frame, about as often as speech does. The engine's share is everything but the programs'
// calls: the mel front end, input arrays, frame slicing, the token choice, caches, timings and
// the partial text.
//
// The stand-ins' calls only make their outputs, far less than the shipped models compute, so the
// model time a chunk stands for is counted from the calls it made: each call's floating-point
// operations (two per multiply-add of the shipped model's layers, from its widths and depth) at
// the runtime's best rate on one thread, 135 GFLOP/s, which ml_synthetic_encoder_bench measured
// on a conformer encoder of the same build on an idle core of this machine (its "ours ...
// GFLOP/s"; 90-120 on busy cores). The attention products and depthwise convolutions are left
// out of the count; both make the modelled time short rather than long, so the share errs high.
//
// Counters, per chunk: overhead_us, the chunk's time less the time inside the stand-ins' calls;
// model_ms, the modelled time of its calls; overhead_share, the first over the second (goal: at
// most 0.05); bare_share, the overhead over the stand-ins' own time alone (an upper bound that
// no model could be faster than).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "speech/asr/eou/streaming_eou_asr_manager.h"
#include "speech/asr/eou/testing/tiny_eou_models.h"
#include "speech/asr/nemotron_multilingual/nemotron_switches.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"
#include "speech/asr/nemotron_multilingual/testing/tiny_nemotron_models.h"
#include "speech/asr/nemotron_streaming/streaming_nemotron_asr_manager.h"
#include "speech/asr/nemotron_streaming/testing/tiny_english_nemotron_models.h"
#include "speech/asr/unified/streaming_unified_asr_manager.h"
#include "speech/asr/unified/testing/tiny_unified_models.h"
#include "speech/models/model_names_asr.h"

namespace {

namespace speech = korvane::speech;
namespace testing = korvane::speech::testing;

// A quiet tone: not silence, so no gate skips a chunk.
std::vector<float> tone(std::size_t count) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = 0.05f * std::sin(0.037f * static_cast<float>(i));
    return samples;
}

// A word piece on every third frame.
std::vector<std::int32_t> speechLikeTokens(std::int64_t frame) {
    if (frame % 3 != 0)
        return {};
    return {static_cast<std::int32_t>(100 + frame % 800)};
}

// The runtime's floating-point rate on one thread (see the top of the file).
constexpr double kFlopsPerSecond = 135e9;

// Multiply-adds of the shipped models' calls, as two operations each.
struct ModelCosts {
    double encoderFlops = 0;
    double decoderFlops = 0;
    double jointFlops = 0;

    // Per encoder frame of a conformer of `layers` blocks `width` wide with feed-forward layers
    // four times as wide: two half feed-forward modules (2 x 2 x 4 w^2), the attention's four
    // projections (4 w^2), and the convolution module's pointwise layers (2 w^2 + w^2); the
    // attention products and the depthwise convolution are a few per cent more and left out.
    static double conformerFrameFlops(double width, double layers) {
        return 2.0 * layers * (16.0 + 4.0 + 3.0) * width * width;
    }
    // One step of an LSTM prediction network `hidden` wide.
    static double lstmStepFlops(double hidden, double layers) {
        return 2.0 * layers * 4.0 * hidden * (2.0 * hidden);
    }
    // The joint's encoder and prediction projections to 640 and its output layer.
    static double jointStepFlops(double encoderWidth, double vocabulary) {
        return 2.0 * (encoderWidth * 640.0 + 640.0 * 640.0 + 640.0 * vocabulary);
    }
};

struct CallCounts {
    int encoder = 0;
    int decoder = 0;
    int joint = 0;
};

// Runs `chunk` once per iteration and reports the engine's share beside the models' time: the
// stand-ins' time from `modelNanos` and their calls from `calls`, both since `clear`.
template <class Chunk, class Clear, class ModelNanos, class Calls>
void measureChunks(benchmark::State& state, const ModelCosts& costs, Chunk chunk, Clear clear,
                   ModelNanos modelNanos, Calls calls) {
    for (int i = 0; i < 3; ++i) {
        if (!chunk()) {
            state.SkipWithError("a chunk failed");
            return;
        }
    }
    clear();
    std::int64_t wallNanos = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool done = chunk();
        wallNanos += std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now() - start)
                         .count();
        if (!done) {
            state.SkipWithError("a chunk failed");
            return;
        }
    }
    const double chunks = static_cast<double>(state.iterations());
    const double standIns = static_cast<double>(modelNanos());
    const double overhead = static_cast<double>(wallNanos) - standIns;
    const CallCounts made = calls();
    const double modelled = 1e9 *
                            (made.encoder * costs.encoderFlops + made.decoder * costs.decoderFlops +
                             made.joint * costs.jointFlops) /
                            kFlopsPerSecond;
    state.counters["overhead_us"] = overhead / 1e3 / chunks;
    state.counters["model_ms"] = modelled / 1e6 / chunks;
    state.counters["overhead_share"] = modelled > 0 ? overhead / modelled : 0;
    state.counters["bare_share"] = standIns > 0 ? overhead / standIns : 0;
    state.counters["joint_calls"] = made.joint / chunks;
}

void BM_EouChunk(benchmark::State& state) {
    testing::TinyEouOptions options;
    options.encoderWidth = 512;
    options.decoderWidth = 640;
    testing::registerTinyEouPrograms(options, ".real");
    testing::setTinyEouScript(
        [](const testing::TinyEouFrame& frame) { return speechLikeTokens(frame.frame); });
    korvane::platform::testing::TempFolder folder;
    testing::writeTinyEouFolder(folder.path(), false, ".real");
    speech::StreamingEouAsrManager engine(korvane::platform::ml::ModelConfiguration{},
                                          speech::StreamingChunkSize::ms320);
    if (!engine.loadModels(folder.path())) {
        state.SkipWithError("the stand-in models did not load");
        return;
    }
    // One window's shift of new audio a chunk.
    const auto audio = speech::PcmBuffer::fromChannels(16000, {tone(5120)}).value();
    // 17 blocks 512 wide over the window's 4 frames; one LSTM layer of 640; 1,027 tokens.
    const ModelCosts costs{4 * ModelCosts::conformerFrameFlops(512, 17),
                           ModelCosts::lstmStepFlops(640, 1),
                           ModelCosts::jointStepFlops(512, 1027)};
    measureChunks(
        state, costs, [&] { return engine.appendAudio(audio) && engine.processBufferedAudio(); },
        testing::clearTinyEouCalls, testing::tinyEouModelNanos,
        [] {
            const auto calls = testing::tinyEouCalls();
            return CallCounts{calls.encoder, calls.decoder + calls.fused,
                              calls.joint + calls.fused};
        });
    testing::setTinyEouScript({});
}
BENCHMARK(BM_EouChunk)->Unit(benchmark::kMicrosecond);

void BM_EnglishNemotronChunk(benchmark::State& state) {
    testing::TinyEnglishOptions options;
    options.melFeatures = 128;
    options.encoderWidth = 1024;
    options.decoderWidth = 640;
    options.cacheChannelShape = {1, 24, 70, 1024};
    options.cacheTimeShape = {1, 24, 1024, 8};
    options.keepsWindows = false;
    testing::registerTinyEnglishNemotronPrograms(options, ".real");
    testing::setTinyEnglishScript(
        [](const testing::TinyEnglishFrame& frame) { return speechLikeTokens(frame.frame); });
    korvane::platform::testing::TempFolder folder;
    testing::writeTinyEnglishNemotronFolder(folder.path(), options, ".real");
    speech::StreamingNemotronAsrManager engine(std::nullopt, speech::NemotronChunkSize::ms560);
    if (!engine.loadModels(folder.path())) {
        state.SkipWithError("the stand-in models did not load");
        return;
    }
    const auto audio = speech::PcmBuffer::fromChannels(16000, {tone(17920)}).value();
    // 24 blocks 1,024 wide over the chunk's 14 frames; two LSTM layers of 640; 1,025 tokens.
    const ModelCosts costs{14 * ModelCosts::conformerFrameFlops(1024, 24),
                           ModelCosts::lstmStepFlops(640, 2),
                           ModelCosts::jointStepFlops(1024, 1025)};
    measureChunks(
        state, costs, [&] { return engine.appendAudio(audio) && engine.processBufferedAudio(); },
        testing::clearTinyEnglishCalls, testing::tinyEnglishModelNanos,
        [] {
            const auto calls = testing::tinyEnglishCalls();
            return CallCounts{calls.encoder, calls.decoder + calls.fused,
                              calls.joint + calls.fused};
        });
    testing::setTinyEnglishScript({});
}
BENCHMARK(BM_EnglishNemotronChunk)->Unit(benchmark::kMicrosecond);

void BM_UnifiedWindow(benchmark::State& state) {
    testing::TinyUnifiedOptions options;
    options.encoderWidth = 1024;
    options.decoderWidth = 640;
    options.keepsCalls = false;
    testing::registerTinyUnifiedPrograms(options, ".real");
    testing::setTinyUnifiedScript(
        [](const testing::TinyUnifiedFrame& frame) { return speechLikeTokens(frame.frame); });
    const auto config = speech::UnifiedConfig::parakeet(7, 7);
    korvane::platform::testing::TempFolder folder;
    testing::writeTinyUnifiedFolder(
        folder.path(),
        {speech::ModelNames::ParakeetUnified::streamingEncoderFile(
            speech::UnifiedEncoderPrecision::int8, config.encoderFileTag())},
        ".real");
    speech::StreamingUnifiedAsrManager engine(config);
    if (!engine.loadModels(folder.path())) {
        state.SkipWithError("the stand-in models did not load");
        return;
    }
    // One chunk (7 frames of 80 ms) of new audio a window.
    const auto audio = tone(8960);
    // 24 blocks 1,024 wide over the window's 84 frames (70 of context, the chunk, the
    // look-ahead); two LSTM layers of 640; 1,025 tokens.
    const ModelCosts costs{84 * ModelCosts::conformerFrameFlops(1024, 24),
                           ModelCosts::lstmStepFlops(640, 2),
                           ModelCosts::jointStepFlops(1024, 1025)};
    measureChunks(
        state, costs, [&] { return engine.appendSamples(audio) && engine.processBufferedAudio(); },
        testing::clearTinyUnifiedCalls, testing::tinyUnifiedModelNanos,
        [] {
            const auto calls = testing::tinyUnifiedCalls();
            return CallCounts{calls.encoder, calls.decoder, calls.joint};
        });
    testing::setTinyUnifiedScript({});
}
BENCHMARK(BM_UnifiedWindow)->Unit(benchmark::kMicrosecond);

void BM_MultilingualNemotronChunk(benchmark::State& state) {
    testing::TinyNemotronFolderOptions options;
    options.dims.melFeatures = 128;
    options.dims.chunkMelFrames = 112;
    options.dims.vocabSize = 13087;
    options.dims.encoderDim = 1024;
    options.dims.decoderHidden = 640;
    options.dims.decoderLayers = 2;
    options.dims.cacheChannelShape = {1, 24, 56, 1024};
    options.dims.cacheTimeShape = {1, 24, 1024, 8};
    options.suffix = ".real";
    speech::resetNemotronTuningForTest();
    testing::setTinyNemotronScript(
        [](const testing::TinyNemotronStep& step) -> std::optional<std::int32_t> {
            const auto tokens = speechLikeTokens(step.frame);
            // One token a frame: the step after it, fed that token, is the frame's blank.
            if (tokens.empty() || step.lastToken == tokens.front())
                return std::nullopt;
            return tokens.front();
        });
    korvane::platform::testing::TempFolder folder;
    testing::writeTinyNemotronFolder(folder.path() / "model", options);
    speech::NemotronManagerEnvironment environment;
    environment.environment = speech::fixedEnvironment({{"TAMBERLUNE_DISABLE_TRIPLE_STAGE", "1"}});
    speech::StreamingNemotronMultilingualAsrManager engine(std::nullopt, std::move(environment));
    if (!engine.loadModels(folder.path() / "model")) {
        state.SkipWithError("the stand-in models did not load");
        return;
    }
    const auto audio = tone(17920);
    // 24 blocks 1,024 wide over the chunk's 14 frames; two LSTM layers of 640; 13,088 tokens.
    const ModelCosts costs{14 * ModelCosts::conformerFrameFlops(1024, 24),
                           ModelCosts::lstmStepFlops(640, 2),
                           ModelCosts::jointStepFlops(1024, 13088)};
    using Role = testing::TinyNemotronRole;
    measureChunks(
        state, costs, [&] { return static_cast<bool>(engine.processBufferedAudio(audio)); },
        testing::clearTinyNemotronCalls, testing::tinyNemotronModelNanos,
        [] {
            return CallCounts{testing::tinyNemotronCalls(Role::encoder),
                              testing::tinyNemotronCalls(Role::decoder),
                              testing::tinyNemotronCalls(Role::joint)};
        });
    testing::setTinyNemotronScript({});
}
BENCHMARK(BM_MultilingualNemotronChunk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
