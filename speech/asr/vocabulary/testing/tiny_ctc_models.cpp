#include "speech/asr/vocabulary/testing/tiny_ctc_models.h"

#include <atomic>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/text/unicode_text.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"

namespace korvane::speech::testing {

namespace ml = platform::ml;

namespace {

std::atomic<int> tinyCtcMelCount{0};

ml::FeatureDescription tinyCtcTensor(const char* name, ml::MultiArrayDataType type,
                                     std::vector<std::int64_t> shape) {
    ml::FeatureDescription feature;
    feature.name = name;
    feature.dataType = type;
    feature.shape = std::move(shape);
    return feature;
}

}  // namespace

void registerTinyCtcPrograms() {
    ml::ModelDescription mel;
    mel.inputs = {tinyCtcTensor("audio", ml::MultiArrayDataType::Float32, {1, kTinyCtcWindow}),
                  tinyCtcTensor("audio_length", ml::MultiArrayDataType::Int32, {1})};
    mel.outputs = {tinyCtcTensor("melspectrogram_features", ml::MultiArrayDataType::Float32,
                                 {1, 1, kTinyCtcFrames}),
                   tinyCtcTensor("mel_length", ml::MultiArrayDataType::Int32, {1})};
    ml::registerTestModelForTest(
        "tiny_ctc_mel", mel,
        [](const ml::FeatureProvider& input,
           ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            ++tinyCtcMelCount;
            const auto& audio = *input.featureValue("audio")->multiArrayValue();
            const float* samples = audio.dataAs<float>();
            std::vector<double> sums(kTinyCtcFrames, 0.0);
            std::vector<int> counts(kTinyCtcFrames, 0);
            for (std::int64_t i = 0; i < kTinyCtcWindow; ++i) {
                const std::int64_t frame = i * kTinyCtcFrames / kTinyCtcWindow;
                sums[frame] += samples[i];
                ++counts[frame];
            }
            auto features =
                ml::MultiArray::create({1, 1, kTinyCtcFrames}, ml::MultiArrayDataType::Float32);
            for (std::int64_t f = 0; f < kTinyCtcFrames; ++f)
                (*features)->dataAs<float>()[f] = static_cast<float>(sums[f] / counts[f]);
            auto length = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
            (*length)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(kTinyCtcFrames);
            return ml::DictionaryFeatureProvider::Features{
                {"melspectrogram_features", ml::FeatureValue::fromMultiArray(*features)},
                {"mel_length", ml::FeatureValue::fromMultiArray(*length)}};
        });

    ml::ModelDescription encoder;
    encoder.inputs = {tinyCtcTensor("melspectrogram_features", ml::MultiArrayDataType::Float32,
                                    {1, 1, kTinyCtcFrames}),
                      tinyCtcTensor("mel_length", ml::MultiArrayDataType::Int32, {1}),
                      tinyCtcTensor("input_1", ml::MultiArrayDataType::Float16, {1, 1, 1, 1})};
    encoder.outputs = {tinyCtcTensor("ctc_head_raw_output", ml::MultiArrayDataType::Float32,
                                     {1, kTinyCtcFrames, kTinyCtcVocabulary})};
    ml::registerTestModelForTest(
        "tiny_ctc_encoder", encoder,
        [](const ml::FeatureProvider& input,
           ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            const auto& features =
                *input.featureValue("melspectrogram_features")->multiArrayValue();
            auto logits = ml::MultiArray::create({1, kTinyCtcFrames, kTinyCtcVocabulary},
                                                 ml::MultiArrayDataType::Float32);
            float* out = (*logits)->dataAs<float>();
            for (std::int64_t f = 0; f < kTinyCtcFrames; ++f) {
                const double level = features.dataAs<float>()[f];
                const auto k = static_cast<std::int64_t>(std::lround(level * 1000.0));
                const std::int64_t token =
                    k >= 1 && k <= kTinyCtcVocabulary - 1 ? k - 1 : kTinyCtcVocabulary - 1;
                out[f * kTinyCtcVocabulary + token] = 10.0f;
            }
            return ml::DictionaryFeatureProvider::Features{
                {"ctc_head_raw_output", ml::FeatureValue::fromMultiArray(*logits)}};
        });
}

void unregisterTinyCtcPrograms() {
    ml::unregisterTestModelForTest("tiny_ctc_mel");
    ml::unregisterTestModelForTest("tiny_ctc_encoder");
}

int tinyCtcMelCalls() {
    return tinyCtcMelCount.load();
}

void clearTinyCtcCalls() {
    tinyCtcMelCount = 0;
}

std::vector<float> tinyCtcAudio(const std::vector<std::int64_t>& tokens, std::size_t sampleCount) {
    std::vector<float> samples(sampleCount, 0.0f);
    for (std::size_t i = 0; i < sampleCount; ++i) {
        const auto frame = static_cast<std::size_t>(static_cast<std::int64_t>(i % kTinyCtcWindow) *
                                                    kTinyCtcFrames / kTinyCtcWindow);
        if (frame < tokens.size() && tokens[frame] >= 0)
            samples[i] = static_cast<float>(tokens[frame] + 1) / 1000.0f;
    }
    return samples;
}

std::string tinyCtcTokenizerJson(const std::map<std::string, std::int64_t>& words) {
    nlohmann::json vocab = nlohmann::json::object();
    nlohmann::json merges = nlohmann::json::array();
    std::int64_t next = 500;
    for (const auto& [word, id] : words) {
        std::string built = "\u2581";
        for (const std::string& character : graphemeClusters(word)) {
            if (!vocab.contains(character))
                vocab[character] = next++;
            merges.push_back(built + " " + character);
            built += character;
            if (!vocab.contains(built))
                vocab[built] = next++;
        }
        vocab[built] = id;
    }
    vocab["\u2581"] = next++;
    vocab["<unk>"] = 0;
    return nlohmann::json{{"model", {{"type", "BPE"}, {"vocab", vocab}, {"merges", merges}}}}
        .dump();
}

void writeTinyCtcFolder(const std::filesystem::path& folder, const std::string& tokenizerJson) {
    platform::testing::writeCompiledModelFolder(folder / "MelSpectrogram.mlmodelc",
                                                platform::testing::metadataFor("tiny_ctc_mel"));
    platform::testing::writeCompiledModelFolder(folder / "AudioEncoder.mlmodelc",
                                                platform::testing::metadataFor("tiny_ctc_encoder"));
    platform::testing::writeBytes(folder / "vocab.json", R"({"0": "<unk>", "1": "a"})");
    platform::testing::writeBytes(folder / "tokenizer.json", tokenizerJson);
}

}  // namespace korvane::speech::testing
