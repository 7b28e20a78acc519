// One Nemotron 3 inference: the monolithic graph takes the chunk, cache and FIFO as padded inputs
// with their valid lengths and gives the chunk's embeddings itself; the split graph gets one packed
// sequence of the cache's, the FIFO's and the chunk's valid rows (the chunk's projected here, one
// single-precision matrix product) with an attention bias and an output mask. Both give predictions
// whose rows are the cache's, then the FIFO's, then the chunk's.

#include <cblas.h>

#include <algorithm>

#include "core/time/clock.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "speech/app_logger.h"
#include "speech/diarization/internal/cache_fifo_chunk_inputs.h"
#include "speech/diarization/internal/model_array_io.h"
#include "speech/diarization/nemotron3/nemotron3_error.h"
#include "speech/diarization/nemotron3/nemotron3_models.h"
#include "speech/diarization/zero_copy_diarizer_feature_provider.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

double nemotron3PhaseSeconds(MonotonicTime& phase) {
    const MonotonicTime now = systemClock().monotonicNow();
    const double seconds = std::chrono::duration<double>(now - phase).count();
    phase = now;
    return seconds;
}

std::int64_t nemotron3ValidFrames(std::int64_t length) {
    const std::int64_t sub = Nemotron3Config::subsamplingFactor;
    return (length + sub - 1) / sub;
}

}  // namespace

std::vector<float> Nemotron3Models::readFloats(const ml::MultiArray& array) {
    return internal::readModelFloats(array);
}

Result<std::shared_ptr<ml::FeatureProvider>> Nemotron3Models::predict(const ml::FeatureProvider& input) {
    auto result = model_->prediction(input, options_);
    if (result || options_.outputBackings.empty())
        return result;
    static const AppLogger* logger = new AppLogger("Nemotron3Models");
    logger->warning("Output backings rejected ({}); retrying without them",
                    result.error().message);
    // The options are the record's: every later call runs without backings too.
    options_.outputBackings.clear();
    return model_->prediction(input, options_);
}

Result<Nemotron3Models::Output> Nemotron3Models::readOutputs(const ml::FeatureProvider& result,
                                                             bool wantEmbeddings) {
    const auto array = [&](const char* name, const std::shared_ptr<ml::MultiArray>& backing)
        -> std::shared_ptr<ml::MultiArray> {
        const auto value = result.featureValue(name);
        if (value && value->multiArrayValue())
            return value->multiArrayValue();
        return options_.outputBackings.contains(name) ? backing : nullptr;
    };
    const auto predictions = array("speaker_preds", predsBacking_);
    const auto highRes = array("speaker_preds_10ms", hiresBacking_);
    if (!predictions || !highRes)
        return fail(Nemotron3Error::inferenceFailed("Missing speaker_preds output").toError());
    Output output;
    output.predictions = readFloats(*predictions);
    output.highResPredictions = readFloats(*highRes);
    if (wantEmbeddings) {
        const auto embeddings = array("chunk_pre_encode_embs", embsBacking_);
        if (!embeddings)
            return fail(Nemotron3Error::inferenceFailed("Missing chunk_pre_encode_embs output").toError());
        output.chunkEmbeddings = readFloats(*embeddings);
    }
    return output;
}

Result<Nemotron3Models::Output> Nemotron3Models::predictAndRead(const ml::FeatureProvider& input,
                                                                bool wantEmbeddings, MonotonicTime& phase) {
    const double prep = nemotron3PhaseSeconds(phase);
    auto result = predict(input);
    if (!result)
        return fail(result.error());
    const double call = nemotron3PhaseSeconds(phase);
    auto output = readOutputs(**result, wantEmbeddings);
    if (!output)
        return output;
    output->inputPrepSeconds = prep;
    output->predictSeconds = call;
    output->readbackSeconds = nemotron3PhaseSeconds(phase);
    return output;
}

Result<Nemotron3Models::Output> Nemotron3Models::run(std::span<const float> features, std::int64_t length,
                                                     const Nemotron3StreamingState& state) {
    MonotonicTime phase = systemClock().monotonicNow();
    const auto provider = internal::writeCacheFifoChunkInputs(
        {chunkArray_, chunkLengthArray_, spkcacheArray_, spkcacheLengthArray_, fifoArray_, fifoLengthArray_},
        {features, length, state.spkcache, state.spkcacheLength, state.fifo, state.fifoLength});
    auto output = predictAndRead(provider, true, phase);
    if (output)
        output->chunkLength = nemotron3ValidFrames(length);
    return output;
}

Result<Nemotron3Models::Output> Nemotron3Models::runSplit(std::span<const float> features,
                                                          std::int64_t length,
                                                          const Nemotron3StreamingState& state) {
    if (!packedArray_ || !attnBiasArray_ || !outputMaskArray_ || !preEncodeProjection_)
        return fail(Nemotron3Error::invalidState("runSplit called on a non-split configuration").toError());
    MonotonicTime phase = systemClock().monotonicNow();
    const std::int64_t d = Nemotron3Config::preEncoderDims;
    const std::int64_t m = config_.chunkFrames();
    const std::int64_t t = config_.sequenceLength();
    constexpr std::int64_t kProjectionRows = 1024;
    // E (M x 512) = features (M x 1024, eight mel frames a row) x projection (1024 x 512).
    std::vector<float> rows(static_cast<std::size_t>(m * kProjectionRows), 0.0f);
    std::copy_n(features.begin(), std::min<std::size_t>(features.size(), rows.size()), rows.begin());
    std::vector<float> projected(static_cast<std::size_t>(m * d), 0.0f);
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, static_cast<int>(m), static_cast<int>(d),
                static_cast<int>(kProjectionRows), 1.0f, rows.data(), static_cast<int>(kProjectionRows),
                preEncodeProjection_->data(), static_cast<int>(d), 0.0f, projected.data(), static_cast<int>(d));
    const std::int64_t valid = std::clamp<std::int64_t>(nemotron3ValidFrames(length), 0, m);
    std::vector<float> packed(static_cast<std::size_t>(t * d), 0.0f);
    auto at = packed.begin();
    at = std::copy_n(state.spkcache.begin(), state.spkcacheLength * d, at);
    at = std::copy_n(state.fifo.begin(), state.fifoLength * d, at);
    std::copy_n(projected.begin(), valid * d, at);
    internal::writeModelFloats(*packedArray_, packed);
    const std::int64_t used = state.spkcacheLength + state.fifoLength + valid;
    std::vector<float> bias(static_cast<std::size_t>(t), -30000.0f);
    std::vector<float> mask(static_cast<std::size_t>(t), 0.0f);
    std::fill_n(bias.begin(), used, 0.0f);
    std::fill_n(mask.begin(), used, 1.0f);
    internal::writeModelFloats(*attnBiasArray_, bias);
    internal::writeModelFloats(*outputMaskArray_, mask);
    const ZeroCopyDiarizerFeatureProvider provider(
        {{"packed", ml::FeatureValue::fromMultiArray(packedArray_)},
         {"attn_bias", ml::FeatureValue::fromMultiArray(attnBiasArray_)},
         {"output_mask", ml::FeatureValue::fromMultiArray(outputMaskArray_)}});
    auto output = predictAndRead(provider, false, phase);
    if (output) {
        output->chunkEmbeddings = std::move(projected);
        output->chunkLength = valid;
    }
    return output;
}

}  // namespace korvane::speech
