#include "speech/asr/testing/tiny_transducer.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/ml/multi_array_fill.h"

namespace korvane::speech::testing {

namespace {

using platform::ml::DictionaryFeatureProvider;
using platform::ml::FeatureDescription;
using platform::ml::FeatureProvider;
using platform::ml::FeatureType;
using platform::ml::FeatureValue;
using platform::ml::ModelDescription;
using platform::ml::ModelState;
using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

constexpr std::int64_t kLstmWidth = 640;
constexpr std::int64_t kHeaderValues = 3;
constexpr std::int64_t kValuesPerToken = 4;
constexpr float kNoAlternative = -1;

FeatureDescription multiArrayFeature(std::string name, MultiArrayDataType type,
                                     std::vector<std::int64_t> shape) {
    FeatureDescription feature;
    feature.name = std::move(name);
    feature.type = FeatureType::multiArray;
    feature.dataType = type;
    feature.shape = std::move(shape);
    return feature;
}

Result<std::shared_ptr<MultiArray>> inputArray(const FeatureProvider& input,
                                               std::string_view name) {
    const auto value = input.featureValue(name);
    if (!value || !value->multiArrayValue())
        return fail("tiny.missing-input", "The tiny transducer got no " + std::string(name));
    return value->multiArrayValue();
}

// The output `name` of `shape` and `type` (the caller's backing when it fits) with every element
// set to `value`.
Result<std::shared_ptr<MultiArray>> filled(platform::ml::TestProgramOutputs& outputs,
                                           const std::string& name,
                                           std::span<const std::int64_t> shape,
                                           MultiArrayDataType type, double value) {
    auto array = outputs.array(name, shape, type);
    if (!array)
        return array;
    fill(**array, value);
    return array;
}

}  // namespace

struct TinyTransducer::Registration {
    std::string decoderProgram;
    std::string jointProgram;
    std::shared_ptr<std::atomic<int>> decoderCalls = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> jointCalls = std::make_shared<std::atomic<int>>(0);

    ~Registration() {
        platform::ml::unregisterTestModelForTest(decoderProgram);
        platform::ml::unregisterTestModelForTest(jointProgram);
    }
};

std::int64_t tinyFrameCapacity(std::int64_t hiddenSize) {
    return std::max<std::int64_t>(0, (hiddenSize - kHeaderValues) / kValuesPerToken);
}

void writeTinyFrame(std::span<const TinyToken> tokens, std::int64_t blankDurationIndex,
                    float blankProbability, std::int64_t hiddenSize, float* destination,
                    std::int64_t stride) {
    for (std::int64_t h = 0; h < hiddenSize; ++h)
        destination[h * stride] = 0;
    if (hiddenSize < kHeaderValues)
        return;
    const auto count = std::min<std::int64_t>(static_cast<std::int64_t>(tokens.size()),
                                              tinyFrameCapacity(hiddenSize));
    const auto put = [&](std::int64_t at, float value) { destination[at * stride] = value; };
    put(0, static_cast<float>(count));
    put(1, static_cast<float>(blankDurationIndex));
    put(2, blankProbability);
    for (std::int64_t k = 0; k < count; ++k) {
        const TinyToken& token = tokens[static_cast<std::size_t>(k)];
        const std::int64_t at = kHeaderValues + kValuesPerToken * k;
        put(at, static_cast<float>(token.token));
        put(at + 1, static_cast<float>(token.durationIndex));
        put(at + 2, token.probability);
        put(at + 3, token.alternative ? static_cast<float>(*token.alternative) : kNoAlternative);
    }
}

std::vector<float> tinyFrameVector(const TinyFrame& frame, std::int64_t hiddenSize) {
    std::vector<float> values(static_cast<std::size_t>(std::max<std::int64_t>(hiddenSize, 0)), 0);
    writeTinyFrame(frame.tokens, frame.blankDurationIndex, frame.blankProbability, hiddenSize,
                   values.data(), 1);
    return values;
}

Result<std::shared_ptr<MultiArray>> makeTinyEncoderOutput(const std::vector<TinyFrame>& frames,
                                                          std::int64_t hiddenSize,
                                                          TinyEncoderLayout layout,
                                                          std::int64_t rowPadding) {
    const auto frameCount = static_cast<std::int64_t>(frames.size());
    const bool hiddenMajor = layout == TinyEncoderLayout::hiddenMajor;
    const std::int64_t inner = (hiddenMajor ? frameCount : hiddenSize) + rowPadding;
    const std::int64_t outer = hiddenMajor ? hiddenSize : frameCount;
    std::vector<std::int64_t> shape = hiddenMajor
                                          ? std::vector<std::int64_t>{1, hiddenSize, frameCount}
                                          : std::vector<std::int64_t>{1, frameCount, hiddenSize};
    auto array = MultiArray::create(std::move(shape), MultiArrayDataType::Float32,
                                    std::vector<std::int64_t>{outer * inner, inner, 1});
    if (!array)
        return array;
    const std::int64_t timeStride = hiddenMajor ? 1 : inner;
    const std::int64_t hiddenStride = hiddenMajor ? inner : 1;
    float* data = (*array)->dataAs<float>();
    for (std::int64_t f = 0; f < frameCount; ++f) {
        const TinyFrame& frame = frames[static_cast<std::size_t>(f)];
        writeTinyFrame(frame.tokens, frame.blankDurationIndex, frame.blankProbability, hiddenSize,
                       data + f * timeStride, hiddenStride);
    }
    return array;
}

Result<TinyTransducer> TinyTransducer::create(const std::filesystem::path& folder,
                                              TinyTransducerOptions options) {
    static std::atomic<int> serial{0};
    const std::string suffix = std::to_string(serial.fetch_add(1));
    auto registration = std::make_shared<Registration>();
    registration->decoderProgram = "tiny-tdt-decoder-" + suffix;
    registration->jointProgram = "tiny-tdt-joint-" + suffix;

    const std::vector<std::int64_t> lstmShape{options.layers, 1, kLstmWidth};
    ModelDescription decoder;
    decoder.inputs = {multiArrayFeature("targets", MultiArrayDataType::Int32, {1, 1}),
                      multiArrayFeature("target_length", MultiArrayDataType::Int32, {1}),
                      multiArrayFeature("h_in", MultiArrayDataType::Float32, lstmShape),
                      multiArrayFeature("c_in", MultiArrayDataType::Float32, lstmShape)};
    if (options.decoderGivesOutput) {
        decoder.outputs.push_back(
            multiArrayFeature("decoder", MultiArrayDataType::Float32, options.decoderOutputShape));
    }
    decoder.outputs.push_back(multiArrayFeature("h_out", MultiArrayDataType::Float32, lstmShape));
    decoder.outputs.push_back(multiArrayFeature("c_out", MultiArrayDataType::Float32, lstmShape));

    platform::ml::registerTestModelIntoForTest(
        registration->decoderProgram, decoder,
        [options, calls = registration->decoderCalls](
            const FeatureProvider& input, ModelState::Buffers&,
            platform::ml::TestProgramOutputs& outputs) -> Result<void> {
            ++*calls;
            auto targets = inputArray(input, "targets");
            auto hIn = inputArray(input, "h_in");
            auto cIn = inputArray(input, "c_in");
            if (!targets || !hIn || !cIn)
                return fail("tiny.missing-input", "The tiny prediction network lacks an input.");
            const double token = (*targets)->valueAtOffset(0);
            const double count = (*hIn)->valueAtOffset(0) + 1;
            const double cellSum = (*cIn)->valueAtOffset(0) + token;
            // The outputs go into the caller's backings, which may be the input arrays themselves
            // (a state updated in place): every input value is read above, before any write.
            auto hOut = outputs.array("h_out", (*hIn)->shape(), MultiArrayDataType::Float32);
            auto cOut = outputs.array("c_out", (*cIn)->shape(), MultiArrayDataType::Float32);
            if (!hOut || !cOut)
                return fail("tiny.allocation", "The tiny prediction network cannot allocate.");
            if ((*hOut != *hIn && !copy(**hOut, **hIn)) || (*cOut != *cIn && !copy(**cOut, **cIn)))
                return fail("tiny.copy", "The tiny prediction network cannot copy its state.");
            (*hOut)->setValueAtOffset(0, count);
            for (std::int64_t layer = 0; layer < options.layers; ++layer) {
                const std::int64_t index[] = {layer, 0, 1};
                (void)(*hOut)->setValue(index, token);
            }
            (*cOut)->setValueAtOffset(0, cellSum);
            if (options.decoderGivesOutput) {
                auto projection = filled(outputs, "decoder", options.decoderOutputShape,
                                         MultiArrayDataType::Float32, 0);
                if (!projection)
                    return fail(projection.error());
                (void)(*projection)->setValue(0, token);
                (void)(*projection)->setValue(1, count);
            }
            return {};
        });

    const std::int64_t hidden = options.encoderHiddenSize;
    ModelDescription joint;
    joint.inputs = {
        multiArrayFeature("encoder_step", MultiArrayDataType::Float32, {1, hidden, 1}),
        multiArrayFeature("decoder_step", MultiArrayDataType::Float32, {1, kLstmWidth, 1})};
    const auto declared = [&](const std::string& name) { return options.jointOmits != name; };
    if (declared("token_id"))
        joint.outputs.push_back(
            multiArrayFeature("token_id", MultiArrayDataType::Int32, options.tokenIdShape));
    if (declared("token_prob"))
        joint.outputs.push_back(
            multiArrayFeature("token_prob", MultiArrayDataType::Float32, {1, 1, 1}));
    if (declared("duration"))
        joint.outputs.push_back(
            multiArrayFeature("duration", MultiArrayDataType::Int32, {1, 1, 1}));
    const bool givesIds = options.topK != TinyTopK::none;
    const bool givesLogits = options.topK == TinyTopK::pair || options.topK == TinyTopK::floatIds ||
                             options.topK == TinyTopK::mismatchedLength ||
                             options.topK == TinyTopK::fixedPair;
    const bool fixedK = options.topK == TinyTopK::fixedPair;
    static constexpr std::int64_t kFixedTopK[] = {1, 1, 1, 3};
    const std::vector<std::int64_t> topKShape =
        fixedK ? std::vector<std::int64_t>(std::begin(kFixedTopK), std::end(kFixedTopK))
               : std::vector<std::int64_t>{};
    const MultiArrayDataType idType = options.topK == TinyTopK::floatIds
                                          ? MultiArrayDataType::Float32
                                          : MultiArrayDataType::Int32;
    if (givesIds)
        joint.outputs.push_back(multiArrayFeature("top_k_ids", idType, topKShape));
    if (givesLogits)
        joint.outputs.push_back(
            multiArrayFeature("top_k_logits", MultiArrayDataType::Float32, topKShape));

    platform::ml::registerTestModelIntoForTest(
        registration->jointProgram, joint,
        [options, givesIds, givesLogits, fixedK, idType, calls = registration->jointCalls](
            const FeatureProvider& input, ModelState::Buffers&,
            platform::ml::TestProgramOutputs& outputs) -> Result<void> {
            ++*calls;
            auto encoderStep = inputArray(input, "encoder_step");
            auto decoderStep = inputArray(input, "decoder_step");
            if (!encoderStep || !decoderStep)
                return fail("tiny.missing-input", "The tiny joint network lacks an input.");
            const auto read = [&](std::int64_t h) { return (*encoderStep)->value(h).valueOr(0); };
            const auto fedToken = static_cast<std::int64_t>((*decoderStep)->value(0).valueOr(-1));
            const auto count = static_cast<std::int64_t>(read(0));

            std::int64_t token = options.blankId;
            double durationIndex = read(1);
            double probability = read(2);
            std::optional<std::int64_t> alternative;
            std::int64_t chosen = 0;
            for (std::int64_t k = 0; k < count; ++k) {
                if (static_cast<std::int64_t>(read(kHeaderValues + kValuesPerToken * k)) ==
                    fedToken)
                    chosen = k + 1;
            }
            if (chosen < count) {
                const std::int64_t at = kHeaderValues + kValuesPerToken * chosen;
                token = static_cast<std::int64_t>(read(at));
                durationIndex = read(at + 1);
                probability = read(at + 2);
                if (read(at + 3) >= 0)
                    alternative = static_cast<std::int64_t>(read(at + 3));
            }

            static constexpr std::int64_t kScalar[] = {1, 1, 1};
            const auto put = [&](const std::string& name, std::span<const std::int64_t> shape,
                                 MultiArrayDataType type, double value) -> Result<void> {
                if (options.jointOmits == name)
                    return {};
                auto array = filled(outputs, name, shape, type, value);
                if (!array)
                    return fail(array.error());
                return {};
            };
            if (!put("token_id", options.tokenIdShape, MultiArrayDataType::Int32,
                     static_cast<double>(token)) ||
                !put("token_prob", kScalar, MultiArrayDataType::Float32, probability) ||
                !put("duration", kScalar, MultiArrayDataType::Int32, durationIndex)) {
                return fail("tiny.allocation", "The tiny joint network cannot allocate.");
            }
            if (!givesIds && !givesLogits)
                return {};
            if (fixedK) {
                // [token, alternative or blank, blank] with logits [3, 2 or -100, 1]; a blank
                // decision lists only blanks, the first at logit 0.
                const bool isBlank = token == options.blankId;
                const double blank = static_cast<double>(options.blankId);
                const std::array<double, 3> ids{
                    static_cast<double>(token),
                    alternative && !isBlank ? static_cast<double>(*alternative) : blank, blank};
                const std::array<double, 3> logits{isBlank ? 0.0 : 3.0,
                                                   alternative && !isBlank ? 2.0 : -100.0,
                                                   isBlank ? -100.0 : 1.0};
                auto idArray = outputs.array("top_k_ids", kFixedTopK, MultiArrayDataType::Int32);
                auto logitArray =
                    outputs.array("top_k_logits", kFixedTopK, MultiArrayDataType::Float32);
                if (!idArray || !logitArray)
                    return fail("tiny.allocation", "The tiny joint network cannot allocate.");
                for (std::int64_t i = 0; i < 3; ++i) {
                    (void)(*idArray)->setValue(i, ids[static_cast<std::size_t>(i)]);
                    (void)(*logitArray)->setValue(i, logits[static_cast<std::size_t>(i)]);
                }
                return {};
            }

            std::vector<double> ids;
            std::vector<double> logits;
            if (token == options.blankId) {
                ids = {static_cast<double>(options.blankId)};
                logits = {0};
            } else {
                ids = {static_cast<double>(token)};
                logits = {3};
                if (alternative) {
                    ids.push_back(static_cast<double>(*alternative));
                    logits.push_back(2);
                }
                ids.push_back(static_cast<double>(options.blankId));
                logits.push_back(1);
            }
            if (options.topK == TinyTopK::mismatchedLength)
                logits.push_back(0);
            const auto list = [](const std::vector<double>& values,
                                 MultiArrayDataType type) -> Result<std::shared_ptr<MultiArray>> {
                auto array = MultiArray::create({static_cast<std::int64_t>(values.size())}, type);
                if (!array)
                    return array;
                for (std::size_t i = 0; i < values.size(); ++i)
                    (*array)->setValueAtOffset(static_cast<std::int64_t>(i), values[i]);
                return array;
            };
            if (givesIds) {
                auto array = list(ids, idType);
                if (!array)
                    return fail(array.error());
                outputs.set("top_k_ids", FeatureValue::fromMultiArray(*array));
            }
            if (givesLogits) {
                auto array = list(logits, MultiArrayDataType::Float32);
                if (!array)
                    return fail(array.error());
                outputs.set("top_k_logits", FeatureValue::fromMultiArray(*array));
            }
            return {};
        });

    const std::filesystem::path decoderFolder = folder / "Decoder.mlmodelc";
    const std::filesystem::path jointFolder = folder / "JointDecisionv3.mlmodelc";
    platform::testing::writeCompiledModelFolder(
        decoderFolder, platform::testing::metadataFor(registration->decoderProgram));
    platform::testing::writeCompiledModelFolder(
        jointFolder, platform::testing::metadataFor(registration->jointProgram));
    auto decoderModel = platform::ml::Model::load(decoderFolder);
    if (!decoderModel)
        return fail(decoderModel.error());
    auto jointModel = platform::ml::Model::load(jointFolder);
    if (!jointModel)
        return fail(jointModel.error());

    TinyTransducer transducer;
    transducer.options_ = std::move(options);
    transducer.registration_ = std::move(registration);
    transducer.decoder_ = std::move(*decoderModel);
    transducer.joint_ = std::move(*jointModel);
    return transducer;
}

int TinyTransducer::decoderCalls() const {
    return registration_->decoderCalls->load();
}

int TinyTransducer::jointCalls() const {
    return registration_->jointCalls->load();
}

}  // namespace korvane::speech::testing
