#include "speech/asr/canary/testing/tiny_canary_models.h"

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

struct TinyCanaryRegistry {
    std::mutex mutex;
    TinyCanaryScript script;
    std::vector<TinyCanaryWindowRecord> windows;
    std::vector<TinyCanaryDecoderRecord> decoderCalls;
    std::int64_t encoderCalls = 0;
    int projectionCalls = 0;
    std::atomic<std::int64_t> nanos{0};
};

TinyCanaryRegistry& canaryRegistry() {
    static TinyCanaryRegistry instance;
    return instance;
}

class TinyCanaryTimer : public TinyProgramTimer {
public:
    explicit TinyCanaryTimer(std::int64_t busyMicros)
        : TinyProgramTimer(canaryRegistry().nanos, busyMicros) {}
};

float canaryPattern(std::int64_t channel, std::int64_t frame, std::int64_t window) {
    return channel == 0 ? static_cast<float>(window)
                        : static_cast<float>(channel % 16 + 16 * (frame % 8));
}

Result<std::shared_ptr<MultiArray>> canaryMade(
    std::vector<std::int64_t> shape, Type type,
    std::optional<std::vector<std::int64_t>> strides = std::nullopt) {
    auto array = MultiArray::create(std::move(shape), type, std::move(strides));
    if (!array)
        return fail(array.error());
    return *array;
}

std::string canaryProgram(const char* role, const std::string& suffix) {
    return std::string("tiny-canary-") + role + suffix;
}

void registerCanaryPreprocessor(const TinyCanaryOptions& options, const std::string& suffix) {
    ml::ModelDescription description;
    description.inputs = {tinyArrayFeature("audio_signal", Type::Float32, {1, 240000}),
                          tinyArrayFeature("audio_length", Type::Int32, {1})};
    description.outputs = {tinyArrayFeature("processed", Type::Float32, {1, 128, 4}),
                           tinyArrayFeature("processed_length", Type::Int32, {1})};
    ml::registerTestModelForTest(
        canaryProgram("preprocessor", suffix), description,
        [options](const FeatureProvider& input, ml::ModelState::Buffers&) -> Result<Features> {
            TinyCanaryTimer timer(options.encoderBusyMicros);
            const auto audio = tinyInputArray(input, "audio_signal");
            const auto length = tinyInputArray(input, "audio_length");
            const float* samples = audio->dataAs<float>();
            const std::int32_t count = length->dataAs<std::int32_t>()[0];
            TinyCanaryWindowRecord record{count, false, count > 0 ? samples[0] : 0.0f};
            for (std::int64_t i = count; i < audio->count(); ++i)
                record.nonZeroPastLength = record.nonZeroPastLength || samples[i] != 0.0f;
            {
                std::lock_guard lock(canaryRegistry().mutex);
                canaryRegistry().windows.push_back(record);
            }
            auto processed = canaryMade({1, 128, 4}, Type::Float32);
            auto processedLength = canaryMade({1}, Type::Int32);
            if (!processed || !processedLength)
                return fail("test.alloc", "no memory");
            (*processedLength)->dataAs<std::int32_t>()[0] = count / 160;
            return Features{{"processed", FeatureValue::fromMultiArray(*processed)},
                            {"processed_length", FeatureValue::fromMultiArray(*processedLength)}};
        });
}

void registerCanaryEncoder(const TinyCanaryOptions& options, const std::string& suffix) {
    std::vector<std::int64_t> shape{1, 1024, options.encoderFrames};
    if (options.encoderRank4)
        shape.push_back(1);
    ml::ModelDescription description;
    description.inputs = {tinyArrayFeature("features", Type::Float32, {}),
                          tinyArrayFeature("features_length", Type::Int32, {1})};
    description.outputs = {tinyArrayFeature("encoder", options.encoderType, shape)};
    if (options.encoderLength)
        description.outputs.push_back(tinyArrayFeature("encoder_length", Type::Int32, {1}));
    ml::registerTestModelForTest(
        canaryProgram("encoder", suffix), description,
        [options, shape](const FeatureProvider& input,
                         ml::ModelState::Buffers&) -> Result<Features> {
            TinyCanaryTimer timer(options.encoderBusyMicros);
            std::int64_t window = 0;
            {
                std::lock_guard lock(canaryRegistry().mutex);
                window = canaryRegistry().encoderCalls++;
            }
            auto encoder = canaryMade(shape, options.encoderType);
            if (!encoder)
                return fail(encoder.error());
            for (std::int64_t c = 0; c < 1024; ++c) {
                for (std::int64_t t = 0; t < options.encoderFrames; ++t) {
                    const auto offset = c * (*encoder)->strides()[1] + t * (*encoder)->strides()[2];
                    (*encoder)->setValueAtOffset(offset, canaryPattern(c, t, window));
                }
            }
            Features outputs{{"encoder", FeatureValue::fromMultiArray(*encoder)}};
            if (options.encoderLength) {
                auto length = canaryMade({1}, Type::Int32);
                if (!length)
                    return fail(length.error());
                (*length)->dataAs<std::int32_t>()[0] =
                    tinyInputArray(input, "features_length")->dataAs<std::int32_t>()[0] / 8;
                outputs.emplace("encoder_length", FeatureValue::fromMultiArray(*length));
            }
            return outputs;
        });
}

void registerCanaryDecoder(const TinyCanaryOptions& options, const std::string& suffix) {
    const std::int64_t length = options.decoderLength > 0 ? options.decoderLength : 128;
    const std::vector<std::int64_t> idsShape = options.decoderLength > 0
                                                   ? std::vector<std::int64_t>{1, length}
                                                   : std::vector<std::int64_t>{};
    ml::ModelDescription description;
    description.inputs = {tinyArrayFeature("input_ids", Type::Int32, idsShape),
                          tinyArrayFeature("decoder_mask", Type::Float32, idsShape),
                          tinyArrayFeature("encoder_embeddings", Type::Float32, {1, 188, 1024}),
                          tinyArrayFeature("encoder_mask", Type::Float32, {1, 188})};
    description.outputs = {tinyArrayFeature("decoder", options.decoderType, {1, length, 1024})};
    ml::registerTestModelForTest(
        canaryProgram("decoder", suffix), description,
        [options](const FeatureProvider& input, ml::ModelState::Buffers&) -> Result<Features> {
            TinyCanaryTimer timer(options.stepBusyMicros);
            const auto ids = tinyInputArray(input, "input_ids");
            const auto mask = tinyInputArray(input, "decoder_mask");
            const auto embeddings = tinyInputArray(input, "encoder_embeddings");
            const auto encoderMask = tinyInputArray(input, "encoder_mask");
            const std::int64_t sequence = ids->shape()[1];
            const float* frames = embeddings->dataAs<float>();
            TinyCanaryDecoderRecord record;
            record.window = static_cast<std::int64_t>(frames[0]);
            record.embeddingsLaidOut = true;
            for (std::int64_t t = 0; t < 188; ++t) {
                for (std::int64_t c = 1; c < 1024; ++c) {
                    if (frames[t * 1024 + c] != canaryPattern(c, t, record.window))
                        record.embeddingsLaidOut = false;
                }
            }
            for (std::int64_t t = 0; t < 188; ++t)
                record.encoderMaskSum += encoderMask->dataAs<float>()[t];
            for (std::int64_t p = 0; p < sequence; ++p)
                record.decoderMaskSum += mask->dataAs<float>()[p];
            {
                std::lock_guard lock(canaryRegistry().mutex);
                canaryRegistry().decoderCalls.push_back(record);
            }
            const std::int64_t rowStride = options.paddedDecoder ? 1100 : 1024;
            auto out = canaryMade({1, sequence, 1024}, options.decoderType,
                                  std::vector<std::int64_t>{sequence * rowStride, rowStride, 1});
            if (!out)
                return fail(out.error());
            for (std::int64_t p = 0; p < sequence; ++p) {
                (*out)->setValueAtOffset(p * rowStride, ids->dataAs<std::int32_t>()[p]);
                (*out)->setValueAtOffset(p * rowStride + 1, static_cast<double>(p));
                (*out)->setValueAtOffset(p * rowStride + 2, static_cast<double>(record.window));
            }
            return Features{{"decoder", FeatureValue::fromMultiArray(*out)}};
        });
}

void registerCanaryProjection(const TinyCanaryOptions& options, const std::string& suffix) {
    ml::ModelDescription description;
    description.inputs = {tinyArrayFeature("hidden", Type::Float32, {1, 1024})};
    description.outputs = {tinyArrayFeature("logits", Type::Float32, {1, 1, 16384})};
    ml::registerTestModelForTest(
        canaryProgram("projection", suffix), description,
        [options](const FeatureProvider& input, ml::ModelState::Buffers&) -> Result<Features> {
            TinyCanaryTimer timer(options.stepBusyMicros);
            const float* hidden = tinyInputArray(input, "hidden")->dataAs<float>();
            const auto window = static_cast<std::int64_t>(hidden[2]);
            TinyCanaryScript script;
            {
                std::lock_guard lock(canaryRegistry().mutex);
                script = canaryRegistry().script;
                ++canaryRegistry().projectionCalls;
            }
            // The position read is that of the last id fed; the ids generated so far follow the
            // ten-id prompt (tests that change the prompt length use their own scripts).
            const auto step = static_cast<std::int64_t>(hidden[1]) + 1 - 10;
            const std::int64_t token = script ? script(window, step) : 3;
            auto logits = canaryMade({1, 1, 16384}, Type::Float32);
            if (!logits)
                return fail(logits.error());
            if (token >= 0 && token < 16384)
                (*logits)->dataAs<float>()[token] = 5.0f;
            return Features{{"logits", FeatureValue::fromMultiArray(*logits)}};
        });
}

}  // namespace

void registerTinyCanaryPrograms(const TinyCanaryOptions& options, const std::string& suffix) {
    registerCanaryPreprocessor(options, suffix);
    registerCanaryEncoder(options, suffix);
    registerCanaryDecoder(options, suffix);
    registerCanaryProjection(options, suffix);
}

void setTinyCanaryScript(TinyCanaryScript script) {
    std::lock_guard lock(canaryRegistry().mutex);
    canaryRegistry().script = std::move(script);
}

void clearTinyCanaryRecords() {
    std::lock_guard lock(canaryRegistry().mutex);
    canaryRegistry().windows.clear();
    canaryRegistry().decoderCalls.clear();
    canaryRegistry().encoderCalls = 0;
    canaryRegistry().projectionCalls = 0;
    canaryRegistry().nanos = 0;
}

std::vector<TinyCanaryWindowRecord> tinyCanaryWindows() {
    std::lock_guard lock(canaryRegistry().mutex);
    return canaryRegistry().windows;
}

std::vector<TinyCanaryDecoderRecord> tinyCanaryDecoderCalls() {
    std::lock_guard lock(canaryRegistry().mutex);
    return canaryRegistry().decoderCalls;
}

int tinyCanaryProjectionCalls() {
    std::lock_guard lock(canaryRegistry().mutex);
    return canaryRegistry().projectionCalls;
}

std::int64_t tinyCanaryModelNanos() {
    return canaryRegistry().nanos.load();
}

void writeTinyCanaryFolder(const fs::path& folder, CanaryPrecision precision,
                           const std::string& suffix,
                           const std::vector<std::pair<std::int64_t, std::string>>& vocabulary) {
    namespace fixture = platform::testing;
    const std::pair<std::string, const char*> models[] = {
        {std::string(ModelNames::Canary::preprocessorFile), "preprocessor"},
        {ModelNames::Canary::encoderFile(precision), "encoder"},
        {ModelNames::Canary::decoderFile(precision), "decoder"},
        {std::string(ModelNames::Canary::projectionFile), "projection"}};
    for (const auto& [file, role] : models)
        fixture::writeCompiledModelFolder(folder / file,
                                          fixture::metadataFor(canaryProgram(role, suffix)));
    nlohmann::json vocab = nlohmann::json::object();
    for (const auto& [id, piece] : vocabulary)
        vocab[std::to_string(id)] = piece;
    fixture::writeBytes(folder / std::string(ModelNames::Canary::vocabulary), vocab.dump());
}

}  // namespace korvane::speech::testing
