// The NeuTTS back end's own work beside its models, around stand-ins that answer at once with
// arrays of the real sizes made beforehand: the cache hand-over (2 x 28 x 1,048,576 single
// values converted into the decode state's half-precision buffers, under 100 ms) and one
// synthesis that runs the cache to its end (about 2000 tokens over 65,802 scores each), whose
// decode time less the stand-in's, per token, is the per-token work outside the model (under
// 0.5 ms: reading the scores, the top-k draw, setting the inputs, the runtime's call).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/model_state.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/neutts/neutts_bpe_tokenizer.h"
#include "speech/tts/neutts/neutts_constants.h"
#include "speech/tts/neutts/neutts_models.h"
#include "speech/tts/neutts/neutts_prompt.h"
#include "speech/tts/neutts/neutts_synthesizer.h"
#include "speech/tts/neutts/testing/tiny_neutts_models.h"

namespace {

namespace ml = korvane::platform::ml;
namespace fs = std::filesystem;
using namespace korvane::speech;
using Features = ml::DictionaryFeatureProvider::Features;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kScores = testing::kTinyNeuTtsSpeechZero + NeuTtsConstants::codebookSize;
double gDecodeModelSeconds = 0;

std::shared_ptr<ml::MultiArray> filled(std::vector<std::int64_t> shape, float value) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float32).value();
    std::fill(array->dataAs<float>(), array->dataAs<float>() + array->count(), value);
    return array;
}

ml::FeatureDescription described(const std::string& name, std::vector<std::int64_t> shape = {},
                                 ml::MultiArrayDataType type = ml::MultiArrayDataType::Float32) {
    ml::FeatureDescription feature;
    feature.name = name;
    feature.dataType = type;
    feature.shape = std::move(shape);
    return feature;
}

fs::path standIn(const fs::path& folder, const std::string& name, ml::ModelDescription description,
                 std::function<Features(const ml::FeatureProvider&)> run) {
    ml::registerTestModelForTest(
        name, description,
        [run](const ml::FeatureProvider& input,
              ml::ModelState::Buffers&) -> korvane::Result<Features> { return run(input); });
    korvane::platform::testing::writeCompiledModelFolder(
        folder, korvane::platform::testing::metadataFor(name));
    return folder;
}

struct NeuTtsChain {
    korvane::speech::testing::SimSpeechEnvironment environment;
    korvane::platform::testing::TempFolder folder;
    std::shared_ptr<ml::MultiArray> keys = filled({28, 4, 2048, 128}, 0.25f);
    std::shared_ptr<ml::MultiArray> values = filled({28, 4, 2048, 128}, -0.25f);
    std::shared_ptr<ml::MultiArray> scores = filled({1, kScores}, 0.0f);
    std::shared_ptr<ml::MultiArray> audio = filled({1, 2000 * 480}, 0.1f);
    NeuTtsModels models;

    NeuTtsChain() {
        // Scores that keep the top-k slots busy, the end token far below every speech code.
        float* data = scores->dataAs<float>();
        for (std::int64_t i = 0; i < kScores; ++i)
            data[i] = static_cast<float>((i * 7919) % 1000) / 100.0f;
        data[testing::kTinyNeuTtsEndToken] = -1000.0f;
        const fs::path repo = folder.path() / "neutts-2e";
        ml::ModelDescription prefill;
        prefill.inputs = {described("input_ids", {}, ml::MultiArrayDataType::Int32),
                          described("input_len", {}, ml::MultiArrayDataType::Int32)};
        prefill.outputs = {described("logits_last"), described("kv_k"), described("kv_v")};
        ml::ModelDescription decode;
        decode.inputs = {described("input_ids", {}, ml::MultiArrayDataType::Int32),
                         described("cur_len", {}, ml::MultiArrayDataType::Int32)};
        decode.outputs = {described("logits")};
        for (const char* kind : {"kv_k_", "kv_v_"}) {
            for (int layer = 0; layer < NeuTtsConstants::numLayers; ++layer) {
                auto state = described(kind + std::to_string(layer), {1, 4, 2048, 128},
                                       ml::MultiArrayDataType::Float16);
                state.type = ml::FeatureType::state;
                decode.states.push_back(state);
            }
        }
        ml::ModelDescription codec;
        codec.inputs = {described("codes", {}, ml::MultiArrayDataType::Int32)};
        codec.outputs = {described("audio")};
        const auto load = [](const fs::path& path) { return ml::Model::load(path).value(); };
        models.prefill = load(
            standIn(repo / "prefill.mlmodelc", "bench-neutts-prefill", prefill,
                    [this](const ml::FeatureProvider&) {
                        return Features{{"logits_last", ml::FeatureValue::fromMultiArray(scores)},
                                        {"kv_k", ml::FeatureValue::fromMultiArray(keys)},
                                        {"kv_v", ml::FeatureValue::fromMultiArray(values)}};
                    }));
        models.decode =
            load(standIn(repo / "decode.mlmodelc", "bench-neutts-decode", decode,
                         [this](const ml::FeatureProvider&) {
                             const auto start = Clock::now();
                             Features out{{"logits", ml::FeatureValue::fromMultiArray(scores)}};
                             gDecodeModelSeconds +=
                                 std::chrono::duration<double>(Clock::now() - start).count();
                             return out;
                         }));
        models.codec =
            load(standIn(repo / "codec.mlmodelc", "bench-neutts-codec", codec,
                         [this](const ml::FeatureProvider&) {
                             return Features{{"audio", ml::FeatureValue::fromMultiArray(audio)}};
                         }));
        models.tokenizer = NeuTtsBpeTokenizer::parse(testing::tinyNeuTtsTokenizerJson()).value();
        models.repoDir = repo;
        korvane::platform::testing::writeBytes(
            repo / "samples/emily.json",
            NeuTtsPrompt::referenceJson({{1, 2, 3, 4, 5, 6, 7, 8}, "Hello there."}));
    }
};

NeuTtsChain& chain() {
    static NeuTtsChain shared;
    return shared;
}

void BM_NeuTtsCacheHandOver(benchmark::State& state) {
    auto& c = chain();
    auto decodeState = c.models.decode->makeState().value();
    for (auto _ : state) {
        auto copied = NeuTtsSynthesizer::copyKVCache(*decodeState, *c.keys, *c.values);
        if (!copied) {
            state.SkipWithError(copied.error().message.c_str());
            return;
        }
    }
    state.counters["values"] = 2.0 * 28 * 1048576;
    state.counters["budget_ms"] = 100;
}
BENCHMARK(BM_NeuTtsCacheHandOver)->Unit(benchmark::kMillisecond);

void BM_NeuTtsPerTokenOutsideTheModel(benchmark::State& state) {
    auto& c = chain();
    const NeuTtsSynthesizer synthesizer(c.models);
    double perToken = 0;
    std::int64_t tokens = 0;
    for (auto _ : state) {
        gDecodeModelSeconds = 0;
        auto spoken =
            synthesizer.synthesize("Hello world, this is a test.", "emily", "neutral", 1.0f, 50, 7);
        if (!spoken) {
            state.SkipWithError(spoken.error().message.c_str());
            return;
        }
        tokens = spoken->generatedTokens;
        perToken = (spoken->decodeSeconds - gDecodeModelSeconds) /
                   static_cast<double>(spoken->generatedTokens);
    }
    state.counters["tokens"] = static_cast<double>(tokens);
    state.counters["per_token_ms"] = perToken * 1e3;
    state.counters["budget_ms"] = 0.5;
}
BENCHMARK(BM_NeuTtsPerTokenOutsideTheModel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
