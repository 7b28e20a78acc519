// The English Nemotron engine's chunk step (mel window, encoder with its caches, greedy decoding,
// token times, partial transcript) and its load-time encoder probe.

#include <algorithm>
#include <cmath>

#include "platform/ml/dictionary_feature_provider.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/nemotron_mel_window.h"
#include "speech/asr/nemotron_streaming/internal/nemotron_stream_state.h"
#include "speech/asr/nemotron_streaming/streaming_nemotron_asr_manager.h"
#include "speech/asr/streaming/streaming_arrays.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

constexpr double kEnglishFrameSeconds = 0.08;

std::shared_ptr<ml::MultiArray> englishOutput(const ml::FeatureProvider& outputs,
                                              std::string_view name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

Unexpected<Error> englishFailure(const char* message) {
    return fail(ASRError::processingFailed(message).toError());
}

// The position of the first largest of all the logits, read flat in row-major order.
std::int64_t englishArgmax(const ml::MultiArray& logits) {
    const std::int64_t count = logits.count();
    if (count < 1)
        return 0;
    std::int64_t best = 0;
    if (const float* values = logits.dataAs<float>(); values && logits.isDense()) {
        for (std::int64_t i = 1; i < count; ++i) {
            if (values[i] > values[best])
                best = i;
        }
        return best;
    }
    double top = -INFINITY;
    for (std::int64_t i = 0; i < count; ++i) {
        const double value = *logits.value(i);
        if (i == 0 || value > top) {
            top = value;
            best = i;
        }
    }
    return best;
}

// One decode step's outputs: the logits and the state after feeding the token.
struct EnglishStep {
    std::shared_ptr<ml::MultiArray> logits;
    std::shared_ptr<ml::MultiArray> hState;
    std::shared_ptr<ml::MultiArray> cState;
};

}  // namespace

Result<void> StreamingNemotronAsrManager::processChunkLocked(std::span<const float> chunk) {
    StreamState& state = *state_;
    if (!melExtractor_ || !encoder_ || !decoder_ || !joint_ || !state.cacheChannel ||
        !state.cacheTime || !state.cacheLen || !state.hState || !state.cState) {
        return fail(ASRError::notInitialized().toError());
    }
    std::int32_t token = state.lastToken;
    std::shared_ptr<ml::MultiArray> h = state.hState;
    std::shared_ptr<ml::MultiArray> c = state.cState;

    auto mel = melExtractor_->extract(chunk);
    if (!mel)
        return fail(mel.error());
    auto window = encoderMelInput(**mel, state.melCache.get(), config_.totalMelFrames,
                                  config_.melFeatures, config_.preEncodeCache, state.windowSlot);
    if (!window)
        return fail(window.error());
    auto melLength = int32Array({1}, static_cast<std::int32_t>(config_.totalMelFrames));
    if (!melLength)
        return fail(melLength.error());
    const ml::DictionaryFeatureProvider encoderInputs({
        {"mel", ml::FeatureValue::fromMultiArray(*window)},
        {"mel_length", ml::FeatureValue::fromMultiArray(*melLength)},
        {"cache_channel", ml::FeatureValue::fromMultiArray(state.cacheChannel)},
        {"cache_time", ml::FeatureValue::fromMultiArray(state.cacheTime)},
        {"cache_len", ml::FeatureValue::fromMultiArray(state.cacheLen)},
    });
    auto encoded = encoder_->prediction(encoderInputs);
    if (!encoded)
        return fail(encoded.error());
    StreamState next = state;
    if (auto value = englishOutput(**encoded, "cache_channel_out"))
        next.cacheChannel = value;
    if (auto value = englishOutput(**encoded, "cache_time_out"))
        next.cacheTime = value;
    if (auto value = englishOutput(**encoded, "cache_len_out"))
        next.cacheLen = value;
    const auto frames = englishOutput(**encoded, "encoded");
    if (!frames || frames->shape().size() != 3)
        return englishFailure("Encoder failed to produce output");
    // A fresh array: the mel extractor writes its next chunk over the one it handed out.
    std::shared_ptr<ml::MultiArray> noSpare;
    auto melTail = melCacheTail(**mel, config_.preEncodeCache, noSpare);
    if (!melTail)
        return fail(melTail.error());
    next.melCache = *melTail;

    const std::int64_t frameCount = frames->shape()[2];
    std::vector<std::int64_t> chunkTokens;
    std::vector<TokenTiming> chunkTimings;
    const auto step = [&](const std::shared_ptr<ml::MultiArray>& frame) -> Result<EnglishStep> {
        auto tokenArray = int32Array({1, 1}, token);
        auto tokenLength = int32Array({1}, 1);
        if (!tokenArray || !tokenLength)
            return fail(!tokenArray ? tokenArray.error() : tokenLength.error());
        if (decoderJoint_) {
            const ml::DictionaryFeatureProvider inputs({
                {"token", ml::FeatureValue::fromMultiArray(*tokenArray)},
                {"token_length", ml::FeatureValue::fromMultiArray(*tokenLength)},
                {"h_in", ml::FeatureValue::fromMultiArray(h)},
                {"c_in", ml::FeatureValue::fromMultiArray(c)},
                {"encoder", ml::FeatureValue::fromMultiArray(frame)},
            });
            auto outputs = decoderJoint_->prediction(inputs);
            if (!outputs)
                return fail(outputs.error());
            EnglishStep result{englishOutput(**outputs, "logits"), englishOutput(**outputs, "h_out"),
                               englishOutput(**outputs, "c_out")};
            if (!result.logits || !result.hState || !result.cState)
                return englishFailure("Fused decoder_joint failed");
            return result;
        }
        const ml::DictionaryFeatureProvider decoderInputs({
            {"token", ml::FeatureValue::fromMultiArray(*tokenArray)},
            {"token_length", ml::FeatureValue::fromMultiArray(*tokenLength)},
            {"h_in", ml::FeatureValue::fromMultiArray(h)},
            {"c_in", ml::FeatureValue::fromMultiArray(c)},
        });
        auto decoded = decoder_->prediction(decoderInputs);
        if (!decoded)
            return fail(decoded.error());
        const auto decoderOut = englishOutput(**decoded, "decoder_out");
        EnglishStep result{nullptr, englishOutput(**decoded, "h_out"),
                           englishOutput(**decoded, "c_out")};
        if (!decoderOut || !result.hState || !result.cState)
            return englishFailure("Decoder failed");
        auto decoderVector = copyColumn(*decoderOut, 0);
        if (!decoderVector)
            return fail(decoderVector.error());
        const ml::DictionaryFeatureProvider jointInputs({
            {"encoder", ml::FeatureValue::fromMultiArray(frame)},
            {"decoder", ml::FeatureValue::fromMultiArray(*decoderVector)},
        });
        auto joined = joint_->prediction(jointInputs);
        if (!joined)
            return fail(joined.error());
        result.logits = englishOutput(**joined, "logits");
        if (!result.logits)
            return englishFailure("Joint failed");
        return result;
    };
    for (std::int64_t t = 0; t < frameCount; ++t) {
        auto frame = copyColumn(*frames, t);
        if (!frame)
            return fail(frame.error());
        for (int symbols = 0; symbols < kMaxSymbolsPerFrame;) {
            auto outputs = step(*frame);
            if (!outputs)
                return fail(outputs.error());
            const std::int64_t k = englishArgmax(*outputs->logits);
            if (k == config_.blankIdx)
                break;
            chunkTokens.push_back(k);
            TokenTiming timing;
            const std::string* piece = tokenizer_ ? tokenizer_->token(k) : nullptr;
            timing.token = piece ? *piece : std::string();
            timing.tokenId = k;
            timing.startTime = static_cast<double>(absoluteFrameBase_ + t) * kEnglishFrameSeconds;
            timing.endTime = timing.startTime + kEnglishFrameSeconds;
            timing.confidence = 1.0f;
            chunkTimings.push_back(std::move(timing));
            token = static_cast<std::int32_t>(k);
            h = std::move(outputs->hState);
            c = std::move(outputs->cState);
            ++symbols;
        }
    }

    next.lastToken = token;
    next.hState = std::move(h);
    next.cState = std::move(c);
    *state_ = std::move(next);
    absoluteFrameBase_ += frameCount;
    accumulatedTokenIds_.insert(accumulatedTokenIds_.end(), chunkTokens.begin(), chunkTokens.end());
    accumulatedTokenTimings_.insert(accumulatedTokenTimings_.end(), chunkTimings.begin(),
                                    chunkTimings.end());
    if (!chunkTokens.empty() && partialCallback_ && tokenizer_)
        partialCallback_(transcriptLocked());
    ++processedChunks_;
    return {};
}

Result<bool> StreamingNemotronAsrManager::probeEncoderLocked() {
    const StreamState& state = *state_;
    if (!encoder_ || !state.cacheChannel || !state.cacheTime || !state.cacheLen)
        return fail(ASRError::notInitialized().toError());
    auto mel = ml::MultiArray::create({1, config_.melFeatures, config_.totalMelFrames},
                                      ml::MultiArrayDataType::Float32);
    if (!mel)
        return fail(mel.error());
    float* values = (*mel)->dataAs<float>();
    for (std::int64_t k = 0; k < (*mel)->count(); ++k)
        values[k] = static_cast<float>(k % 17) * 0.01f + 0.1f;
    auto melLength = int32Array({1}, static_cast<std::int32_t>(config_.totalMelFrames));
    if (!melLength)
        return fail(melLength.error());
    const ml::DictionaryFeatureProvider inputs({
        {"mel", ml::FeatureValue::fromMultiArray(*mel)},
        {"mel_length", ml::FeatureValue::fromMultiArray(*melLength)},
        {"cache_channel", ml::FeatureValue::fromMultiArray(state.cacheChannel)},
        {"cache_time", ml::FeatureValue::fromMultiArray(state.cacheTime)},
        {"cache_len", ml::FeatureValue::fromMultiArray(state.cacheLen)},
    });
    auto outputs = encoder_->prediction(inputs);
    if (!outputs)
        return fail(outputs.error());
    const auto encoded = englishOutput(**outputs, "encoded");
    if (!encoded)
        return englishFailure("Encoder probe produced no `encoded` output");
    for (std::int64_t i = 0; i < encoded->count(); ++i) {
        const auto offset = encoded->offsetOfLinear(i);
        if (offset && encoded->valueAtOffset(*offset) != 0.0)
            return true;
    }
    return false;
}

}  // namespace korvane::speech
