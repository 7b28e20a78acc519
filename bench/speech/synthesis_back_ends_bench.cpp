// The Velmora, Supertonic 3 and Kokoro back ends' own work beside their models, measured around
// scripted stand-ins that answer with outputs at the real tensor sizes and do nothing else (their
// time is counted apart as `model_ms`; `host_ms` is the rest of a call, beside `goal_ms`; Kokoro's
// stand-ins hand back outputs made once, so that its call time is its host work): Velmora
// speaking 512 tokens of 4 frames each, 2048 frames through the largest decoder; Supertonic 3
// speaking one 70-character chunk at 16 denoising steps (a 4-second latent of 144 channels);
// Kokoro's seven stages over 512 ids and 2000 frames (its half-precision hand-overs included).
// Beside them: one million half/single conversions each way, and the cached model checks of both
// back ends, which must ask the hub nothing (a request would fail: no hub is reachable here). The
// figures ask for host work under 5 ms, conversions under 1 ms and a cached check under 1 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "core/files/atomic_file.h"
#include "platform/ml/float16.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/models/model_names_tts.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/kokoro/kokoro_ane_model_store.h"
#include "speech/tts/kokoro/kokoro_ane_resource_downloader.h"
#include "speech/tts/kokoro/kokoro_ane_synthesizer.h"
#include "speech/tts/kokoro/testing/tiny_kokoro_models.h"
#include "speech/tts/supertonic3/supertonic3_model_store.h"
#include "speech/tts/supertonic3/supertonic3_resource_downloader.h"
#include "speech/tts/supertonic3/supertonic3_synthesizer.h"
#include "speech/tts/supertonic3/supertonic3_voice.h"
#include "speech/tts/velmora/velmora_model_store.h"
#include "speech/tts/velmora/velmora_resource_downloader.h"
#include "speech/tts/velmora/velmora_synthesizer.h"

namespace {

namespace ml = korvane::platform::ml;
namespace fs = std::filesystem;
using namespace korvane::speech;
using Features = ml::DictionaryFeatureProvider::Features;
using Clock = std::chrono::steady_clock;

// Time spent inside the stand-ins, summed over a benchmark.
double gModelSeconds = 0;

ml::FeatureValue filled(std::vector<std::int64_t> shape, float value) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float32).value();
    float* data = array->dataAs<float>();
    std::fill(data, data + array->count(), value);
    return ml::FeatureValue::fromMultiArray(array);
}

void standIn(const std::string& name, std::vector<const char*> inputs,
             std::vector<const char*> outputs,
             std::function<Features(const ml::FeatureProvider&)> run) {
    ml::ModelDescription description;
    for (const char* input : inputs) {
        ml::FeatureDescription described;
        described.name = input;
        description.inputs.push_back(described);
    }
    for (const char* output : outputs) {
        ml::FeatureDescription described;
        described.name = output;
        described.dataType = ml::MultiArrayDataType::Float32;
        description.outputs.push_back(described);
    }
    ml::registerTestModelForTest(
        name, description,
        [run](const ml::FeatureProvider& input,
              ml::ModelState::Buffers&) -> korvane::Result<Features> {
            const auto start = Clock::now();
            Features features = run(input);
            gModelSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            return features;
        });
}

void writeStandIn(const fs::path& folder, const std::string& program) {
    korvane::platform::testing::writeCompiledModelFolder(
        folder, korvane::platform::testing::metadataFor(program));
}

struct VelmoraChain {
    korvane::speech::testing::SimSpeechEnvironment environment;
    korvane::platform::testing::TempFolder folder;
    std::shared_ptr<VelmoraModelStore> store;
    std::unique_ptr<VelmoraSynthesizer> synthesizer;

    VelmoraChain() {
        standIn("bench-velmora-encoder", {"tokens", "x_mask"}, {"m_p", "logs_p", "logw"},
                [](const ml::FeatureProvider&) {
                    return Features{{"m_p", filled({1, 192, 512}, 0.1f)},
                                    {"logs_p", filled({1, 192, 512}, -2.0f)},
                                    {"logw", filled({1, 1, 512}, std::log(3.9f))}};
                });
        standIn("bench-velmora-decoder", {"z_p", "y_mask"}, {"audio"},
                [](const ml::FeatureProvider& input) {
                    const auto frames =
                        input.featureValue("z_p")->multiArrayValue()->shape().back();
                    return Features{{"audio", filled({1, frames * 256}, 0.2f)}};
                });
        const fs::path repo = folder.path() / "velmora-v2-coreml/micro";
        writeStandIn(repo / ModelNames::Velmora::encoderFile, "bench-velmora-encoder");
        for (const int frames : ModelNames::Velmora::synthesizerFrames)
            writeStandIn(repo / ModelNames::Velmora::synthesizerFile(frames),
                         "bench-velmora-decoder");
        store = std::make_shared<VelmoraModelStore>(VelmoraVariant::micro, folder.path(),
                                                    ml::ComputeUnits::cpuOnly);
        (void)store->loadEncoder();
        synthesizer = std::make_unique<VelmoraSynthesizer>(store, VelmoraVariant::micro);
    }
};

// The host work of a call beside its goal, and the stand-ins' own time.
void reportHostTime(benchmark::State& state, double totalSeconds) {
    const double iterations = static_cast<double>(state.iterations());
    state.counters["host_ms"] = (totalSeconds - gModelSeconds) / iterations * 1e3;
    state.counters["model_ms"] = gModelSeconds / iterations * 1e3;
    state.counters["goal_ms"] = 5;
}

void BM_Velmora2048Frames(benchmark::State& state) {
    static VelmoraChain chain;
    const std::vector<std::int32_t> tokens(512, 50);
    gModelSeconds = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto samples = chain.synthesizer->synthesize(tokens, 7, 0.667f, 1.0f);
        total += std::chrono::duration<double>(Clock::now() - start).count();
        if (!samples || samples->size() != 2048u * 256) {
            state.SkipWithError(samples ? "unexpected length" : samples.error().message.c_str());
            return;
        }
    }
    reportHostTime(state, total);
}
BENCHMARK(BM_Velmora2048Frames)->Unit(benchmark::kMillisecond);

struct Supertonic3Chain {
    korvane::speech::testing::SimSpeechEnvironment environment;
    korvane::platform::testing::TempFolder folder;
    std::shared_ptr<Supertonic3ModelStore> store;
    std::unique_ptr<Supertonic3Synthesizer> synthesizer;
    Supertonic3VoiceStyle style{"M1",
                                std::vector<float>(50 * 256, 0.1f),
                                {1, 50, 256},
                                std::vector<float>(8 * 16, 0.1f),
                                {1, 8, 16}};

    Supertonic3Chain() {
        standIn("bench-supertonic3-duration", {"text_ids", "text_mask", "style_dp"}, {"duration"},
                [](const ml::FeatureProvider&) {
                    return Features{{"duration", filled({1}, 4.0f)}};
                });
        standIn("bench-supertonic3-text-encoder", {"text_ids", "text_mask", "style_ttl"},
                {"text_emb"}, [](const ml::FeatureProvider&) {
                    return Features{{"text_emb", filled({1, 256, 128}, 0.1f)}};
                });
        standIn("bench-supertonic3-estimator",
                {"noisy_latent", "text_emb", "style_ttl", "latent_mask", "text_mask",
                 "current_step", "total_step"},
                {"denoised_latent"}, [](const ml::FeatureProvider& input) {
                    return Features{{"denoised_latent", *input.featureValue("noisy_latent")}};
                });
        standIn(
            "bench-supertonic3-vocoder", {"latent"}, {"wav"}, [](const ml::FeatureProvider& input) {
                const auto frames = input.featureValue("latent")->multiArrayValue()->shape().back();
                return Features{{"wav", filled({1, frames * 3072}, 0.2f)}};
            });
        const fs::path repo = folder.path() / "supertonic-3";
        writeStandIn(repo / ModelNames::Supertonic3::durationPredictorFile,
                     "bench-supertonic3-duration");
        writeStandIn(repo / ModelNames::Supertonic3::textEncoderFile,
                     "bench-supertonic3-text-encoder");
        writeStandIn(repo / ModelNames::Supertonic3::vectorEstimatorFileName,
                     "bench-supertonic3-estimator");
        writeStandIn(repo / ModelNames::Supertonic3::vocoderFile, "bench-supertonic3-vocoder");
        korvane::platform::testing::writeBytes(repo / "tts.json", "{}");
        korvane::platform::testing::writeBytes(repo / "unicode_indexer.json", "[]");
        store = std::make_shared<Supertonic3ModelStore>(folder.path(), ml::ComputeUnits::cpuOnly,
                                                        Supertonic3VectorEstimator::fp16Dynamic());
        (void)store->loadIfNeeded();
        std::vector<std::int64_t> indexer(0x250);
        for (std::size_t i = 0; i < indexer.size(); ++i)
            indexer[i] = static_cast<std::int64_t>(i % 97);
        synthesizer = std::make_unique<Supertonic3Synthesizer>(
            store, Supertonic3UnicodeProcessor(std::move(indexer)));
    }
};

void BM_Supertonic3Chunk70CharactersAt16Steps(benchmark::State& state) {
    static Supertonic3Chain chain;
    const std::string chunk =
        "The quick brown fox jumps over the lazy dog, then rests by the river.";
    gModelSeconds = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto speech = chain.synthesizer->synthesize(chunk, "en", chain.style, 16, 1.0f);
        total += std::chrono::duration<double>(Clock::now() - start).count();
        if (!speech) {
            state.SkipWithError(speech.error().message.c_str());
            return;
        }
    }
    reportHostTime(state, total);
}
BENCHMARK(BM_Supertonic3Chunk70CharactersAt16Steps)->Unit(benchmark::kMillisecond);

ml::FeatureValue filledHalf(std::vector<std::int64_t> shape, float value) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float16).value();
    ml::Float16* data = array->dataAs<ml::Float16>();
    std::fill(data, data + array->count(), ml::Float16::fromFloat(value));
    return ml::FeatureValue::fromMultiArray(array);
}

// The stages' outputs at Kokoro-82M's sizes: T = 512 ids, 2000 frames, 600 samples a frame. The
// outputs are made once and handed back by every call, as a model hands back the arrays it has
// just written, so that a call's time is the synthesizer's own work.
struct KokoroChain {
    static constexpr std::int64_t kIds = 512;
    static constexpr std::int64_t kFrames = 2000;
    korvane::speech::testing::SimSpeechEnvironment environment;
    korvane::platform::testing::TempFolder folder;
    std::unique_ptr<KokoroAneModelStore> store;

    static ml::FeatureValue durations() {
        // 2000 frames over the ids: 3 or 4 each.
        auto duration = ml::MultiArray::create({1, kIds}, ml::MultiArrayDataType::Float32).value();
        for (std::int64_t i = 0; i < kIds; ++i)
            duration->dataAs<float>()[i] = i < kFrames - 3 * kIds ? 4.0f : 3.0f;
        return ml::FeatureValue::fromMultiArray(duration);
    }

    KokoroChain() {
        const auto answer = [](Features outputs) {
            return [outputs = std::move(outputs)](const ml::FeatureProvider&) { return outputs; };
        };
        standIn("bench-kokoro-albert", {"input_ids", "attention_mask"}, {"bert_dur"},
                answer({{"bert_dur", filledHalf({1, kIds, 768}, 0.1f)}}));
        standIn("bench-kokoro-post-albert",
                {"bert_dur", "input_ids", "style_s", "speed", "attention_mask"},
                {"duration", "d", "t_en"},
                answer({{"duration", durations()},
                        {"d", filledHalf({1, kIds, 640}, 0.2f)},
                        {"t_en", filledHalf({1, 512, kIds}, 0.3f)}}));
        standIn("bench-kokoro-alignment", {"pred_dur", "d", "t_en"}, {"en", "asr"},
                answer({{"en", filledHalf({1, 640, kFrames}, 0.1f)},
                        {"asr", filledHalf({1, 512, kFrames}, 0.1f)}}));
        standIn("bench-kokoro-prosody", {"en", "style_s"}, {"F0", "N"},
                answer({{"F0", filledHalf({1, 2 * kFrames}, 120.0f)},
                        {"N", filledHalf({1, 2 * kFrames}, 0.1f)}}));
        standIn("bench-kokoro-noise", {"F0_curve", "style_timbre"}, {"x_source_0", "x_source_1"},
                answer({{"x_source_0", filled({1, 22, 120 * kFrames / 10}, 0.1f)},
                        {"x_source_1", filled({1, 22, 120 * kFrames / 10 * 2}, 0.1f)}}));
        standIn("bench-kokoro-vocoder",
                {"asr", "F0_curve", "N_pred", "x_source_0", "x_source_1", "style_timbre"},
                {"x_pre"}, answer({{"x_pre", filledHalf({1, 22, 60 * kFrames}, 0.1f)}}));
        standIn("bench-kokoro-tail", {"x_pre"}, {"audio"},
                answer({{"audio", filled({1, 600 * kFrames}, 0.2f)}}));
        const fs::path repo = folder.path() / "kokoro-82m-coreml/ANE";
        const char* programs[] = {"bench-kokoro-albert",    "bench-kokoro-post-albert",
                                  "bench-kokoro-alignment", "bench-kokoro-prosody",
                                  "bench-kokoro-noise",     "bench-kokoro-vocoder",
                                  "bench-kokoro-tail"};
        for (std::size_t i = 0; i < allKokoroAneStages.size(); ++i) {
            const fs::path bundle = repo / modelFileName(allKokoroAneStages[i]);
            writeStandIn(bundle, programs[i]);
            // Current bundles carry the flexible-shape attribute, so the cache migration leaves
            // them alone.
            std::string program = korvane::readFile(bundle / "model.mil").value();
            const std::string signature = "x) {";
            program.replace(program.find(signature), signature.size(),
                            "x) [FlexibleShapeInformation = string(\"x\")] {");
            korvane::platform::testing::writeBytes(bundle / "model.mil", program);
        }
        korvane::platform::testing::writeBytes(repo / "vocab.json",
                                               korvane::speech::testing::tinyKokoroVocabJson());
        korvane::platform::testing::writeBytes(
            repo / "af_heart.bin", korvane::speech::testing::tinyKokoroVoiceBinary(0.1f));
        store = std::make_unique<KokoroAneModelStore>(
            folder.path(), KokoroAneComputeUnits::cpuOnly(), KokoroAneVariant::english);
        (void)store->loadIfNeeded();
    }
};

void BM_Kokoro512Ids2000Frames(benchmark::State& state) {
    static KokoroChain chain;
    std::vector<std::int32_t> ids(KokoroChain::kIds, 5);
    ids.front() = 0;
    ids.back() = 0;
    const std::vector<float> style(128, 0.1f);
    gModelSeconds = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto result = KokoroAneSynthesizer::synthesize(ids, style, style, 1.0f, *chain.store);
        total += std::chrono::duration<double>(Clock::now() - start).count();
        if (!result || result->acousticFrames != KokoroChain::kFrames) {
            state.SkipWithError(result ? "unexpected frames" : result.error().message.c_str());
            return;
        }
    }
    reportHostTime(state, total);
}
BENCHMARK(BM_Kokoro512Ids2000Frames)->Unit(benchmark::kMillisecond);

void BM_HalfSingleConversionsOneMillion(benchmark::State& state) {
    std::vector<float> singles(1'000'000);
    for (std::size_t i = 0; i < singles.size(); ++i)
        singles[i] = static_cast<float>(i % 2000) * 0.01f - 10.0f;
    std::vector<ml::Float16> halves(singles.size());
    const bool toHalf = state.range(0) == 0;
    for (auto _ : state) {
        if (toHalf)
            ml::convertToFloat16(singles, halves);
        else
            ml::convertToFloat32(halves, singles);
        benchmark::DoNotOptimize(halves.data());
        benchmark::DoNotOptimize(singles.data());
    }
    state.SetLabel(toHalf ? "single to half" : "half to single");
}
BENCHMARK(BM_HalfSingleConversionsOneMillion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CachedEnsureModels(benchmark::State& state) {
    static VelmoraChain velmora;
    static Supertonic3Chain supertonic;
    static KokoroChain kokoro;
    const auto backEnd = state.range(0);
    for (auto _ : state) {
        const bool found = backEnd == 0 ? VelmoraResourceDownloader::ensureModels(
                                              VelmoraVariant::micro, velmora.folder.path())
                                              .ok()
                           : backEnd == 1 ? Supertonic3ResourceDownloader::ensureModels(
                                                supertonic.folder.path(), std::nullopt)
                                                .ok()
                                          : KokoroAneResourceDownloader::ensureModels(
                                                KokoroAneVariant::english, kokoro.folder.path())
                                                .ok();
        if (!found) {
            state.SkipWithError("the cache was not complete");
            return;
        }
    }
    state.SetLabel(backEnd == 0 ? "Velmora" : backEnd == 1 ? "Supertonic 3" : "Kokoro");
}
BENCHMARK(BM_CachedEnsureModels)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
