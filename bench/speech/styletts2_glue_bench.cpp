// StyleTTS2's own work between its models (building the inputs, the seeded noise, reading the
// outputs through their strides, the duration rounding, the alignment, the two alignment products
// on OpenBLAS, the shifts, the style blend and the trim), measured around scripted stand-in
// models at the real tensor sizes: text encoder 512 channels, BERT 768 and 512, durations of 50
// classes giving about four frames a token, duration features 640 wide, a decoder front part of
// 512 x 2F and a harmonic source of 600 samples a frame. The stand-ins are test programs that
// fill their outputs and do nothing else, so `model_ms` is only their cost; what is measured is
// `glue_ms`, the synthesizer's time beside the predictions, per chunk of N tokens. The figure
// asks for glue of at most 5 % of the real models' time: `glue_ms` x 20 is the model time from
// which it holds (reported as `holds_from_model_ms`).

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/ml/multi_array.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/models/model_names_tts.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/styletts2/styletts2_model_store.h"
#include "speech/tts/styletts2/styletts2_synthesizer.h"

namespace {

namespace ml = korvane::platform::ml;
using namespace korvane::speech;
using Features = ml::DictionaryFeatureProvider::Features;

constexpr std::int64_t kTextChannels = 512;
constexpr std::int64_t kBertWidth = 768;
constexpr std::int64_t kBertChannels = 512;
constexpr std::int64_t kDurationWidth = 640;
constexpr std::int64_t kDurationClasses = 50;
constexpr std::int64_t kSourcePerFrame = 600;

std::int64_t lastAxis(const ml::FeatureProvider& input, const char* name) {
    return input.featureValue(name)->multiArrayValue()->shape().back();
}

ml::FeatureValue filled(std::vector<std::int64_t> shape, float value) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float32).value();
    float* data = array->dataAs<float>();
    std::fill(data, data + array->count(), value);
    return ml::FeatureValue::fromMultiArray(array);
}

ml::FeatureDescription feature(const char* name) {
    ml::FeatureDescription described;
    described.name = name;
    described.dataType = ml::MultiArrayDataType::Float32;
    return described;
}

void add(const std::string& name, std::vector<const char*> inputs, std::vector<const char*> outputs,
         std::function<Features(const ml::FeatureProvider&)> run) {
    ml::ModelDescription description;
    // Inputs of any element type and shape: the chain's own are checked by the runtime's tests.
    for (const char* input : inputs) {
        description.inputs.push_back(feature(input));
        description.inputs.back().dataType.reset();
    }
    for (const char* output : outputs)
        description.outputs.push_back(feature(output));
    ml::registerTestModelForTest(
        name, description,
        [run](const ml::FeatureProvider& input,
              ml::ModelState::Buffers&) -> korvane::Result<Features> { return run(input); });
}

void registerStandIns() {
    add("bench-text-encoder", {"tokens", "input_lengths", "text_mask"}, {"t_en"},
        [](const ml::FeatureProvider& in) {
            return Features{{"t_en", filled({1, kTextChannels, lastAxis(in, "tokens")}, 0.1f)}};
        });
    add("bench-bert", {"tokens", "attention_mask"}, {"bert_output", "d_en"},
        [](const ml::FeatureProvider& in) {
            const std::int64_t t = lastAxis(in, "tokens");
            return Features{{"bert_output", filled({1, t, kBertWidth}, 0.1f)},
                            {"d_en", filled({1, kBertChannels, t}, 0.1f)}};
        });
    add("bench-ref-encoder", {"mel"}, {"style"}, [](const ml::FeatureProvider&) {
        return Features{{"style", filled({1, 256}, 0.1f)}};
    });
    add("bench-sampler", {"noise_init", "noises_all", "embedding", "features"}, {"s_pred"},
        [](const ml::FeatureProvider&) {
            return Features{{"s_pred", filled({1, 256}, 0.1f)}};
        });
    add("bench-duration", {"d_en", "s", "text_mask"}, {"d", "duration_logits"},
        [](const ml::FeatureProvider& in) {
            const std::int64_t n = lastAxis(in, "d_en");
            auto logits =
                ml::MultiArray::create({1, n, kDurationClasses}, ml::MultiArrayDataType::Float32)
                    .value();
            float* data = logits->dataAs<float>();
            for (std::int64_t i = 0; i < n * kDurationClasses; ++i)
                data[i] = i % kDurationClasses < 4 ? 20.0f : -20.0f;
            return Features{{"d", filled({1, n, kDurationWidth}, 0.1f)},
                            {"duration_logits", ml::FeatureValue::fromMultiArray(logits)}};
        });
    add("bench-f0", {"en", "s"}, {"F0_pred", "N_pred", "har_source"},
        [](const ml::FeatureProvider& in) {
            const std::int64_t f = lastAxis(in, "en");
            return Features{{"F0_pred", filled({1, 2 * f}, 0.1f)},
                            {"N_pred", filled({1, 2 * f}, 0.1f)},
                            {"har_source", filled({1, 1, kSourcePerFrame * f}, 0.1f)}};
        });
    add("bench-decoder-pre", {"asr", "f0_pred", "n_pred", "ref"}, {"x_pre"},
        [](const ml::FeatureProvider& in) {
            return Features{{"x_pre", filled({1, 512, 2 * lastAxis(in, "asr")}, 0.1f)}};
        });
    add("bench-decoder-upsample", {"x_pre", "ref", "har_source"}, {"waveform"},
        [](const ml::FeatureProvider& in) {
            return Features{{"waveform", filled({1, lastAxis(in, "har_source")}, 0.1f)}};
        });
}

struct Chain {
    korvane::speech::testing::SimSpeechEnvironment environment;
    korvane::platform::testing::TempFolder folder;
    std::shared_ptr<StyleTTS2ModelStore> store;
    std::unique_ptr<StyleTTS2Synthesizer> synthesizer;

    Chain() {
        registerStandIns();
        const auto repo = folder.path() / "styletts2";
        const std::pair<const char*, const char*> bundles[] = {
            {"text_encoder_fp16.mlmodelc", "bench-text-encoder"},
            {"bert_fp16.mlmodelc", "bench-bert"},
            {"ref_encoder_fp16.mlmodelc", "bench-ref-encoder"},
            {"fused_diffusion_sampler_fp16.mlmodelc", "bench-sampler"},
            {"duration_predictor_fp16.mlmodelc", "bench-duration"},
            {"fused_f0n_har_source.mlmodelc", "bench-f0"},
            {"decoder_pre_fp16.mlmodelc", "bench-decoder-pre"},
            {"decoder_upsample_fp16.mlmodelc", "bench-decoder-upsample"},
            {"bert_fp16_t64.mlmodelc", "bench-bert"},
            {"bert_fp16_t128.mlmodelc", "bench-bert"},
            {"bert_fp16_t256.mlmodelc", "bench-bert"},
            {"fused_diffusion_sampler_fp16_t64.mlmodelc", "bench-sampler"},
            {"fused_diffusion_sampler_fp16_t128.mlmodelc", "bench-sampler"},
            {"fused_diffusion_sampler_fp16_t256.mlmodelc", "bench-sampler"},
        };
        for (const auto& [bundle, program] : bundles)
            korvane::platform::testing::writeCompiledModelFolder(
                repo / bundle, korvane::platform::testing::metadataFor(std::string(program)));
        store = std::make_shared<StyleTTS2ModelStore>(folder.path(), ml::ComputeUnits::cpuOnly);
        (void)store->loadIfNeeded();
        synthesizer = std::make_unique<StyleTTS2Synthesizer>(store);
    }
};

void BM_StyleTTS2Glue(benchmark::State& state) {
    static Chain chain;
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<std::int32_t> tokens(n, 50);
    tokens[0] = 0;
    const std::vector<float> mel(80 * 200, -2.0f);
    double glue = 0;
    double model = 0;
    for (auto _ : state) {
        StyleTTS2SynthesisTimings timings;
        auto samples = chain.synthesizer->synthesize(tokens, mel, 200, 7, 0.3f, 0.7f, &timings);
        if (!samples) {
            state.SkipWithError(samples.error().message.c_str());
            return;
        }
        glue += timings.totalSeconds - timings.modelSeconds;
        model += timings.modelSeconds;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["glue_ms"] = glue / iterations * 1e3;
    state.counters["model_ms"] = model / iterations * 1e3;
    state.counters["holds_from_model_ms"] = glue / iterations * 1e3 * 20;
}
BENCHMARK(BM_StyleTTS2Glue)->Arg(57)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
