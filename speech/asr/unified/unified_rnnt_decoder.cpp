#include "speech/asr/unified/unified_rnnt_decoder.h"

#include <algorithm>

#include "platform/ml/dictionary_feature_provider.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/streaming/rnnt_decoder.h"
#include "speech/asr/streaming/streaming_arrays.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

std::shared_ptr<ml::MultiArray> unifiedOutput(const ml::FeatureProvider& outputs,
                                              std::string_view name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

}  // namespace

UnifiedRnntDecoder::UnifiedRnntDecoder(std::shared_ptr<const ml::Model> decoderModel,
                                       std::shared_ptr<const ml::Model> jointModel,
                                       UnifiedConfig config)
    : decoderModel_(std::move(decoderModel)), jointModel_(std::move(jointModel)), config_(config) {}

Result<UnifiedRnntDecoder> UnifiedRnntDecoder::make(std::shared_ptr<const ml::Model> decoderModel,
                                                    std::shared_ptr<const ml::Model> jointModel,
                                                    UnifiedConfig config) {
    UnifiedRnntDecoder decoder(std::move(decoderModel), std::move(jointModel), config);
    if (auto reset = decoder.reset(); !reset)
        return fail(reset.error());
    return decoder;
}

Result<void> UnifiedRnntDecoder::reset() {
    auto h = RnntDecoder::makeZeroState(config_.decoderLayers, config_.decoderHidden);
    if (!h)
        return fail(h.error());
    auto c = RnntDecoder::makeZeroState(config_.decoderLayers, config_.decoderHidden);
    if (!c)
        return fail(c.error());
    hState_ = std::move(*h);
    cState_ = std::move(*c);
    lastToken_ = static_cast<std::int32_t>(config_.blankIdx);
    return {};
}

Result<UnifiedRnntDecoder::DecoderStep> UnifiedRnntDecoder::runDecoder(
    std::int32_t token, const std::shared_ptr<ml::MultiArray>& h,
    const std::shared_ptr<ml::MultiArray>& c) const {
    auto targets = int32Array({1, 1}, token);
    if (!targets)
        return fail(targets.error());
    auto length = int32Array({1}, 1);
    if (!length)
        return fail(length.error());
    const ml::DictionaryFeatureProvider input({
        {"targets", ml::FeatureValue::fromMultiArray(*targets)},
        {"target_length", ml::FeatureValue::fromMultiArray(*length)},
        {"h_in", ml::FeatureValue::fromMultiArray(h)},
        {"c_in", ml::FeatureValue::fromMultiArray(c)},
    });
    auto outputs = decoderModel_->prediction(input);
    if (!outputs)
        return fail(outputs.error());
    DecoderStep step{unifiedOutput(**outputs, "decoder"), unifiedOutput(**outputs, "h_out"),
                     unifiedOutput(**outputs, "c_out")};
    if (!step.output || !step.h || !step.c)
        return fail(ASRError::processingFailed("Unified decoder failed").toError());
    return step;
}

Result<std::vector<UnifiedRnntDecoder::Emission>> UnifiedRnntDecoder::decode(
    const ml::MultiArray& encoderOutput, std::int64_t startFrame, std::int64_t endFrame,
    std::int64_t frameOffset) {
    const std::int64_t frames = encoderOutput.shape().size() == 3 ? encoderOutput.shape()[2] : 0;
    endFrame = std::min(endFrame, frames);
    std::int32_t lastToken = lastToken_;
    std::shared_ptr<ml::MultiArray> h = hState_;
    std::shared_ptr<ml::MultiArray> c = cState_;
    auto step = runDecoder(lastToken, h, c);
    if (!step)
        return fail(step.error());
    std::vector<Emission> emissions;
    for (std::int64_t t = std::max<std::int64_t>(startFrame, 0); t < endFrame; ++t) {
        auto encoderStep = copyColumn(encoderOutput, t);
        if (!encoderStep)
            return fail(encoderStep.error());
        for (std::int64_t symbol = 0; symbol < config_.maxSymbolsPerFrame; ++symbol) {
            const ml::DictionaryFeatureProvider input({
                {"encoder_step", ml::FeatureValue::fromMultiArray(*encoderStep)},
                {"decoder_step", ml::FeatureValue::fromMultiArray(step->output)},
            });
            auto outputs = jointModel_->prediction(input);
            if (!outputs)
                return fail(outputs.error());
            const auto tokenArray = unifiedOutput(**outputs, "token_id");
            const auto token = tokenArray ? firstValue(*tokenArray) : std::nullopt;
            if (!token) {
                return fail(ASRError::processingFailed("Unified joint decision missing token_id")
                                .toError());
            }
            const auto id = static_cast<std::int32_t>(*token);
            if (id == config_.blankIdx)
                break;
            const auto probArray = unifiedOutput(**outputs, "token_prob");
            const auto prob = probArray ? firstValue(*probArray) : std::nullopt;
            emissions.push_back({id, t + frameOffset, static_cast<float>(prob.value_or(0.0))});
            // The state from before `id` is fed: the next decode starts by feeding it.
            h = step->h;
            c = step->c;
            lastToken = id;
            step = runDecoder(id, h, c);
            if (!step)
                return fail(step.error());
        }
    }
    lastToken_ = lastToken;
    hState_ = std::move(h);
    cState_ = std::move(c);
    return emissions;
}

}  // namespace korvane::speech
