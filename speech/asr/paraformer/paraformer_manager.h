#pragma once

// ParaformerManager: one utterance of 16 kHz mono speech to Mandarin text in a single
// non-autoregressive pass: the preprocessor makes feature frames ([1, T, 560]; more than 512 are
// cut with a warning), the encoder makes one row of 512 values per frame (its input padded to
// 128, 256 or 512 frames), the weight model one integrate-and-fire weight per frame, the manager
// integrates the rows into one acoustic embedding per token (at most 128) and the decoder scores
// every token position at once. transcribeWithTimestamps() also times each piece
// (paraformer_timestamps.h).
//
// Arrays are read by their element type and through their strides; an output of another rank or
// shorter than the frames or tokens it must hold is ASRError::processingFailed, never a read past
// it. Missing outputs are processingFailed with the texts of ParaformerOutputs; model and
// converter errors pass on unchanged. Silence, or audio in which nothing fires, is the empty text.
//
// A manager is a serial executor: calls from several threads run one at a time. Besides its
// bundle it keeps only the decoder's input arrays, reused from call to call (the rows a call
// wrote are zeroed again before the next), and, when the decoder states the fixed shape of its
// scores, the array it writes them into; the scores runDecoder() returns are then that array,
// valid until the next call. No call leaves a result behind.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "speech/asr/paraformer/paraformer_models.h"
#include "speech/asr/paraformer/paraformer_timestamps.h"

namespace korvane::platform::ml {
class DictionaryFeatureProvider;
class MultiArray;
}  // namespace korvane::platform::ml

namespace korvane::speech {

class ParaformerManager {
public:
    explicit ParaformerManager(ParaformerModels models);
    ~ParaformerManager();

    // ParaformerModels::downloadAndLoad() into a manager.
    static Result<std::unique_ptr<ParaformerManager>> downloadAndLoad(
        const std::filesystem::path& modelsRoot, ParaformerPrecision precision,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});

    // The audio file converted to 16 kHz mono float samples, then transcribe(samples).
    Result<std::string> transcribe(const std::filesystem::path& url);
    Result<std::string> transcribe(std::span<const float> samples);
    // The pass of transcribe(), then buildSegments() with all the samples (also when the
    // features were cut). Nothing fired: no segments.
    Result<std::vector<TimestampedSegment>> transcribeWithTimestamps(
        const std::filesystem::path& url);
    Result<std::vector<TimestampedSegment>> transcribeWithTimestamps(
        std::span<const float> samples);
    // The timed pieces of the first `tokenCount` ids of the scores (none when the scores cannot
    // be read), given the frame weights and the input samples.
    std::vector<TimestampedSegment> buildSegments(const platform::ml::MultiArray& logits,
                                                  std::int64_t tokenCount,
                                                  std::span<const float> alphas,
                                                  std::span<const float> samples);

    // The steps of a pass, callable one by one.
    Result<std::shared_ptr<platform::ml::MultiArray>> runPreprocessor(
        std::span<const float> samples);
    Result<std::shared_ptr<platform::ml::MultiArray>> runEncoder(
        const platform::ml::MultiArray& features, std::int64_t frames, std::int64_t paddedFrames);
    // The first `frames` weights.
    Result<std::vector<float>> runCifAlphas(
        const std::shared_ptr<platform::ml::MultiArray>& encoderOutput, std::int64_t frames);
    // `encoderRows` holds `frames` rows and `acousticEmbeddings` at least `tokenCount` rows, 512
    // values each.
    Result<std::shared_ptr<platform::ml::MultiArray>> runDecoder(
        std::span<const float> encoderRows, std::int64_t frames,
        std::span<const float> acousticEmbeddings, std::int64_t tokenCount);
    Result<std::string> decodeText(const platform::ml::MultiArray& logits, std::int64_t tokenCount);

    // The first `frames` rows of the encoder's output, `width` values each, as float32.
    static Result<std::vector<float>> encoderRows(const platform::ml::MultiArray& encoderOutput,
                                                  std::int64_t frames, std::int64_t width);

    const ParaformerModels& models() const { return models_; }

private:
    struct Pass;
    struct DecoderInputs;

    // Steps 1 to 9 of a pass: the frame count, the weights, the rows and the embeddings.
    Result<Pass> encodeLocked(std::span<const float> samples);
    Result<std::shared_ptr<platform::ml::MultiArray>> preprocessLocked(
        std::span<const float> samples);
    Result<std::shared_ptr<platform::ml::MultiArray>> encodeFeaturesLocked(
        const platform::ml::MultiArray& features, std::int64_t frames, std::int64_t paddedFrames);
    Result<std::vector<float>> alphasLocked(
        const std::shared_ptr<platform::ml::MultiArray>& encoderOutput, std::int64_t frames);
    Result<std::shared_ptr<platform::ml::MultiArray>> decodeLocked(
        std::span<const float> encoderRows, std::int64_t frames,
        std::span<const float> acousticEmbeddings, std::int64_t tokenCount);
    std::vector<TimestampedSegment> segmentsLocked(const platform::ml::MultiArray& logits,
                                                   std::int64_t tokenCount,
                                                   std::span<const float> alphas,
                                                   std::span<const float> samples);
    Result<std::string> textLocked(const platform::ml::MultiArray& logits, std::int64_t tokenCount);

    const ParaformerModels models_;
    std::mutex executor_;
    std::unique_ptr<DecoderInputs> decoderInputs_;
    std::vector<std::int32_t> ids_;
    std::vector<float> scratch_;
};

}  // namespace korvane::speech
