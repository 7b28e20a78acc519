#include "speech/asr/streaming/rnnt_decoder.h"

#include <algorithm>

#include "platform/ml/dictionary_feature_provider.h"
#include "speech/asr/streaming/streaming_arrays.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

Unexpected<Error> missingRnntOutput(std::string name) {
    return fail(RnntDecoderError{std::move(name)}.toError());
}

// The named multi-array output of a prediction, or null.
std::shared_ptr<ml::MultiArray> rnntOutput(const ml::FeatureProvider& outputs,
                                           std::string_view name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

// The decoder's output, cut to its last time step when it carries several: [1, D, U] with U >= 2
// becomes [1, D, 1].
Result<std::shared_ptr<ml::MultiArray>> lastTimeStep(std::shared_ptr<ml::MultiArray> decoder) {
    const auto& shape = decoder->shape();
    if (shape.size() == 3 && shape[2] >= 2)
        return copyColumn(*decoder, shape[2] - 1);
    return decoder;
}

}  // namespace

std::string RnntDecoderError::description() const {
    return "RNNT decoder missing expected output: " + missingOutput;
}

Error RnntDecoderError::toError() const {
    return Error{"rnnt-decoder.missing-output", description()};
}

RnntDecoder::RnntDecoder(std::shared_ptr<const ml::Model> decoderModel,
                         std::shared_ptr<const ml::Model> jointModel,
                         std::shared_ptr<const ml::Model> fusedModel, State state)
    : decoderModel_(std::move(decoderModel)),
      jointModel_(std::move(jointModel)),
      fusedModel_(std::move(fusedModel)),
      state_(std::move(state)) {}

Result<std::shared_ptr<ml::MultiArray>> RnntDecoder::makeZeroState(std::int64_t layers,
                                                                   std::int64_t hiddenSize) {
    return ml::MultiArray::create({layers, 1, hiddenSize}, ml::MultiArrayDataType::Float32);
}

Result<RnntDecoder> RnntDecoder::make(std::shared_ptr<const ml::Model> decoderModel,
                                      std::shared_ptr<const ml::Model> jointModel,
                                      std::shared_ptr<const ml::Model> fusedModel) {
    auto h = makeZeroState(kLayers, kHiddenSize);
    if (!h)
        return fail(h.error());
    auto c = makeZeroState(kLayers, kHiddenSize);
    if (!c)
        return fail(c.error());
    return RnntDecoder(std::move(decoderModel), std::move(jointModel), std::move(fusedModel),
                       State{*h, *c, kBlankId});
}

Result<void> RnntDecoder::reset() {
    auto h = makeZeroState(kLayers, kHiddenSize);
    if (!h)
        return fail(h.error());
    auto c = makeZeroState(kLayers, kHiddenSize);
    if (!c)
        return fail(c.error());
    state_ = State{*h, *c, kBlankId};
    return {};
}

Result<RnntDecoder::Step> RnntDecoder::stepReference(
    const std::shared_ptr<ml::MultiArray>& encoderFrame) const {
    auto targets = int32Array({1, 1}, state_.lastToken);
    if (!targets)
        return fail(targets.error());
    auto length = int32Array({1}, 1);
    if (!length)
        return fail(length.error());
    const ml::DictionaryFeatureProvider decoderInputs({
        {"targets", ml::FeatureValue::fromMultiArray(*targets)},
        {"target_length", ml::FeatureValue::fromMultiArray(*length)},
        {"h_in", ml::FeatureValue::fromMultiArray(state_.hState)},
        {"c_in", ml::FeatureValue::fromMultiArray(state_.cState)},
    });
    auto decoded = decoderModel_->prediction(decoderInputs);
    if (!decoded)
        return fail(decoded.error());
    auto decoder = rnntOutput(**decoded, "decoder");
    if (!decoder)
        return missingRnntOutput("decoder");
    auto h = rnntOutput(**decoded, "h_out");
    if (!h)
        return missingRnntOutput("h_out");
    auto c = rnntOutput(**decoded, "c_out");
    if (!c)
        return missingRnntOutput("c_out");
    auto step = lastTimeStep(std::move(decoder));
    if (!step)
        return fail(step.error());
    const ml::DictionaryFeatureProvider jointInputs({
        {"encoder_step", ml::FeatureValue::fromMultiArray(encoderFrame)},
        {"decoder_step", ml::FeatureValue::fromMultiArray(*step)},
    });
    auto joined = jointModel_->prediction(jointInputs);
    if (!joined)
        return fail(joined.error());
    auto token = rnntOutput(**joined, "token_id");
    const auto value = token ? firstValue(*token) : std::nullopt;
    if (!value)
        return missingRnntOutput("token_id");
    return Step{static_cast<std::int32_t>(*value), std::move(h), std::move(c)};
}

Result<RnntDecoder::Step> RnntDecoder::stepFused(
    const std::shared_ptr<ml::MultiArray>& encoderFrame) const {
    auto targets = int32Array({1, 1}, state_.lastToken);
    if (!targets)
        return fail(targets.error());
    const ml::DictionaryFeatureProvider inputs({
        {"targets", ml::FeatureValue::fromMultiArray(*targets)},
        {"h_in", ml::FeatureValue::fromMultiArray(state_.hState)},
        {"c_in", ml::FeatureValue::fromMultiArray(state_.cState)},
        {"encoder_step", ml::FeatureValue::fromMultiArray(encoderFrame)},
    });
    auto outputs = fusedModel_->prediction(inputs);
    if (!outputs)
        return fail(outputs.error());
    auto token = rnntOutput(**outputs, "token_id");
    const auto value = token ? firstValue(*token) : std::nullopt;
    if (!value)
        return missingRnntOutput("token_id");
    auto h = rnntOutput(**outputs, "h_out");
    if (!h)
        return missingRnntOutput("h_out");
    auto c = rnntOutput(**outputs, "c_out");
    if (!c)
        return missingRnntOutput("c_out");
    return Step{static_cast<std::int32_t>(*value), std::move(h), std::move(c)};
}

Result<DecodeResult> RnntDecoder::decode(const ml::MultiArray& encoderOutput,
                                         std::int64_t startFrame, std::int64_t frameCount,
                                         bool decodeAll) {
    DecodeResult result;
    const auto& shape = encoderOutput.shape();
    if (shape.size() != 3)
        return result;
    const std::int64_t frames = shape[2];
    const std::int64_t limit = decodeAll ? frames : std::min(frames, frameCount);
    for (std::int64_t t = std::max<std::int64_t>(startFrame, 0); t < limit; ++t) {
        auto frame = copyColumn(encoderOutput, t);
        if (!frame)
            return fail(frame.error());
        for (int symbol = 0; symbol < kMaxSymbolsPerStep; ++symbol) {
            auto step = fusedModel_ ? stepFused(*frame) : stepReference(*frame);
            if (!step)
                return fail(step.error());
            if (step->token == kEouId) {
                result.eouDetected = true;
                return result;
            }
            if (step->token == kBlankId)
                break;
            result.tokenIds.push_back(step->token);
            result.tokenFrames.push_back(t);
            state_ = State{std::move(step->hState), std::move(step->cState), step->token};
        }
    }
    return result;
}

}  // namespace korvane::speech
