#include "speech/asr/cohere/testing/tiny_cohere_models.h"

#include <array>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/tiny_program_support.h"
#include "speech/models/model_names_asr.h"

namespace korvane::speech::testing {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using ml::FeatureDescription;
using ml::FeatureProvider;
using ml::FeatureValue;
using ml::MultiArray;
using Type = ml::MultiArrayDataType;
using Features = ml::DictionaryFeatureProvider::Features;

namespace {

constexpr std::int64_t kCoherePositionStride = 128;

struct TinyCohereRegistry {
    std::mutex mutex;
    TinyCohereScript script;
    std::vector<TinyCohereEncoderRecord> encoderCalls;
    std::vector<TinyCohereDecoderRecord> decoderCalls;
    std::int64_t windows = 0;
    std::array<const MultiArray*, 16> lastOutputs{};
    std::atomic<std::int64_t> nanos{0};
};

TinyCohereRegistry& cohereRegistry() {
    static TinyCohereRegistry instance;
    return instance;
}

thread_local bool insideCohereProgram = false;

class TinyCohereTimer : public TinyProgramTimer {
public:
    explicit TinyCohereTimer(std::int64_t busyMicros)
        : TinyProgramTimer(cohereRegistry().nanos, busyMicros, &insideCohereProgram) {}
};

std::string cohereProgram(const char* role, const std::string& suffix) {
    return std::string("tiny-cohere-") + role + suffix;
}

std::string cohereCacheName(char kind, int layer) {
    return std::string(1, kind) + "_cache_" + std::to_string(layer);
}

float cohereMarker(char kind, int layer, std::int64_t position) {
    const float value = static_cast<float>(position + 1 + 128 * layer);
    return kind == 'k' ? value : -value;
}

void registerCohereEncoder(const TinyCohereOptions& options, const std::string& suffix) {
    ml::ModelDescription description;
    description.inputs = {tinyArrayFeature("input_features", Type::Float32, {1, 128, 3500}),
                          tinyArrayFeature("feature_length", Type::Int32, {1})};
    if (options.encoderHidden)
        description.outputs = {
            tinyArrayFeature("hidden_states", Type::Float32, {1, options.hiddenFrames, 16})};
    ml::registerTestModelForTest(
        cohereProgram("encoder", suffix), description,
        [options](const FeatureProvider& input, ml::ModelState::Buffers&) -> Result<Features> {
            TinyCohereTimer timer(options.encoderBusyMicros);
            const auto features = tinyInputArray(input, "input_features");
            const std::int32_t length =
                tinyInputArray(input, "feature_length")->dataAs<std::int32_t>()[0];
            const float* values = features->dataAs<float>();
            TinyCohereEncoderRecord record{length, true, values[0]};
            for (std::int64_t r = 0; r < 128; ++r) {
                for (std::int64_t t = length; t < 3500; ++t)
                    record.zeroPastLength = record.zeroPastLength && values[r * 3500 + t] == 0.0f;
            }
            std::int64_t window = 0;
            {
                std::lock_guard lock(cohereRegistry().mutex);
                window = cohereRegistry().windows++;
                cohereRegistry().encoderCalls.push_back(record);
            }
            if (!options.encoderHidden)
                return Features{};
            auto hidden = MultiArray::create({1, options.hiddenFrames, 16}, Type::Float32);
            if (!hidden)
                return fail(hidden.error());
            (*hidden)->dataAs<float>()[0] = static_cast<float>(window);
            (*hidden)->dataAs<float>()[1] = values[0];
            return Features{{"hidden_states", FeatureValue::fromMultiArray(*hidden)}};
        });
}

// Reads the self-attention and cross-attention masks into the record.
void cohereReadMasks(const FeatureProvider& input, std::int64_t position,
                     TinyCohereDecoderRecord& record) {
    const auto attention = tinyInputArray(input, "attention_mask");
    record.attentionShape = attention->shape();
    record.attentionValuesValid = true;
    for (std::int64_t i = 0; i < attention->count(); ++i) {
        const double value = attention->value(i).valueOr(1.0);
        if (value == 0.0)
            ++record.attentionOpen;
        const bool expected = i <= position ? value == 0.0 : value == -10000.0;
        record.attentionValuesValid = record.attentionValuesValid && expected;
    }
    const auto cross = tinyInputArray(input, "cross_attention_mask");
    record.crossWidth = cross->shape().back();
    for (std::int64_t i = 0; i < cross->count(); ++i) {
        if (cross->value(i).valueOr(1.0) == 0.0)
            ++record.crossOpen;
    }
}

void registerCohereDecoder(const TinyCohereOptions& options, const std::string& suffix,
                           const char* role) {
    const std::optional<Type> cacheType =
        options.declareCacheType ? std::optional<Type>(options.cacheType) : std::nullopt;
    ml::ModelDescription description;
    description.inputs = {tinyArrayFeature("input_id", Type::Int32, {1, 1}),
                          tinyArrayFeature("position_id", Type::Int32, {1, 1}),
                          tinyArrayFeature("encoder_hidden_states", Type::Float32, {}),
                          tinyArrayFeature("cross_attention_mask", cacheType, {}),
                          tinyArrayFeature("attention_mask", cacheType, {})};
    description.outputs = {
        tinyArrayFeature("logits", options.logitsType, {1, 1, options.vocabSize})};
    for (int layer = 0; layer < 8; ++layer) {
        for (const char kind : {'k', 'v'}) {
            if (options.cacheExternal)
                description.inputs.push_back(
                    tinyArrayFeature(cohereCacheName(kind, layer), cacheType, {1, 8, 108, 128}));
            description.outputs.push_back(tinyArrayFeature(cohereCacheName(kind, layer) + "_out",
                                                           cacheType, {1, 8, 108, 128}));
        }
    }
    std::erase_if(description.outputs, [&](const FeatureDescription& feature) {
        return feature.name == options.omittedOutput;
    });
    ml::registerTestModelForTest(
        cohereProgram(role, suffix), description,
        [options](const FeatureProvider& input, ml::ModelState::Buffers&) -> Result<Features> {
            TinyCohereTimer timer(options.stepBusyMicros);
            TinyCohereDecoderRecord record;
            record.position = tinyInputArray(input, "position_id")->dataAs<std::int32_t>()[0];
            record.inputId = tinyInputArray(input, "input_id")->dataAs<std::int32_t>()[0];
            record.window = static_cast<std::int64_t>(
                tinyInputArray(input, "encoder_hidden_states")->dataAs<float>()[0]);
            cohereReadMasks(input, record.position, record);
            Features outputs;
            record.cachesHandedOver = true;
            record.cachesAreLastOutputs = true;
            std::array<const MultiArray*, 16> given{};
            std::array<const MultiArray*, 16> last{};
            {
                std::lock_guard lock(cohereRegistry().mutex);
                last = cohereRegistry().lastOutputs;
            }
            std::size_t slot = 0;
            for (int layer = 0; layer < 8; ++layer) {
                for (const char kind : {'k', 'v'}) {
                    const auto cache = tinyInputArray(input, cohereCacheName(kind, layer));
                    if (!cache)
                        return fail("test.cache", "no cache input");
                    if (record.position > 0 && cache.get() != last[slot])
                        record.cachesAreLastOutputs = false;
                    record.cacheType = cache->dataType();
                    for (std::int64_t p = 0; p < 108; ++p) {
                        const double expected =
                            p < record.position ? cohereMarker(kind, layer, p) : 0.0;
                        if (cache->valueAtOffset(p * kCoherePositionStride) != expected)
                            record.cachesHandedOver = false;
                    }
                    auto next = MultiArray::create({1, 8, 108, 128}, cache->dataType());
                    if (!next)
                        return fail(next.error());
                    for (std::int64_t p = 0; p <= record.position && p < 108; ++p)
                        (*next)->setValueAtOffset(p * kCoherePositionStride,
                                                  cohereMarker(kind, layer, p));
                    given[slot++] = next->get();
                    outputs.emplace(cohereCacheName(kind, layer) + "_out",
                                    FeatureValue::fromMultiArray(*next));
                }
            }
            TinyCohereScript script;
            {
                std::lock_guard lock(cohereRegistry().mutex);
                cohereRegistry().decoderCalls.push_back(record);
                cohereRegistry().lastOutputs = given;
                script = cohereRegistry().script;
            }
            auto logits = MultiArray::create({1, 1, options.vocabSize}, options.logitsType);
            if (!logits)
                return fail(logits.error());
            if (script) {
                for (const auto& [id, score] : script(record.window, record.position)) {
                    if (id >= 0 && id < options.vocabSize)
                        (*logits)->setValueAtOffset(id, score);
                }
            }
            outputs.emplace("logits", FeatureValue::fromMultiArray(*logits));
            outputs.erase(options.omittedOutput);
            return outputs;
        });
}

}  // namespace

void registerTinyCoherePrograms(const TinyCohereOptions& options, const std::string& suffix) {
    registerCohereEncoder(options, suffix);
    registerCohereDecoder(options, suffix, "decoder-v2");
    registerCohereDecoder(options, suffix, "decoder-v1");
}

void setTinyCohereScript(TinyCohereScript script) {
    std::lock_guard lock(cohereRegistry().mutex);
    cohereRegistry().script = std::move(script);
}

TinyCohereScript tinyCohereScriptOf(std::vector<std::vector<std::int64_t>> ids) {
    return [ids = std::move(ids)](std::int64_t window,
                                  std::int64_t position) -> std::map<std::int64_t, float> {
        const auto& own = ids[static_cast<std::size_t>(window) % ids.size()];
        const std::int64_t step = position - 9;
        if (step < 0)
            return {{100, 5.0f}};
        return {{step < std::ssize(own) ? own[static_cast<std::size_t>(step)] : 3, 5.0f}};
    };
}

void clearTinyCohereRecords() {
    std::lock_guard lock(cohereRegistry().mutex);
    cohereRegistry().encoderCalls.clear();
    cohereRegistry().decoderCalls.clear();
    cohereRegistry().windows = 0;
    cohereRegistry().nanos = 0;
}

std::vector<TinyCohereEncoderRecord> tinyCohereEncoderCalls() {
    std::lock_guard lock(cohereRegistry().mutex);
    return cohereRegistry().encoderCalls;
}

std::vector<TinyCohereDecoderRecord> tinyCohereDecoderCalls() {
    std::lock_guard lock(cohereRegistry().mutex);
    return cohereRegistry().decoderCalls;
}

std::int64_t tinyCohereModelNanos() {
    return cohereRegistry().nanos.load();
}

bool insideTinyCohereProgram() {
    return insideCohereProgram;
}

void writeTinyCohereFolder(const fs::path& folder, const std::string& suffix,
                           const std::vector<std::pair<std::string, std::string>>& vocabulary) {
    namespace fixture = platform::testing;
    fixture::writeCompiledModelFolder(folder / ModelNames::CohereTranscribe::encoderFile,
                                      fixture::metadataFor(cohereProgram("encoder", suffix)));
    fixture::writeCompiledModelFolder(folder / ModelNames::CohereTranscribe::decoderFile,
                                      fixture::metadataFor(cohereProgram("decoder-v2", suffix)));
    fixture::writeCompiledModelFolder(
        folder / ModelNames::CohereTranscribe::decoderFirstGenerationFile,
        fixture::metadataFor(cohereProgram("decoder-v1", suffix)));
    nlohmann::json vocab = nlohmann::json::object();
    for (const auto& [key, piece] : vocabulary)
        vocab[key] = piece;
    fixture::writeBytes(folder / std::string(ModelNames::CohereTranscribe::vocabulary),
                        vocab.dump());
}

}  // namespace korvane::speech::testing
