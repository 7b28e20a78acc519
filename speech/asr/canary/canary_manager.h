#pragma once

// CanaryManager: 16 kHz mono audio to text with the Canary bundle. Audio runs in windows of at
// most 15 s (CanaryConfig): each window goes through the preprocessor and the encoder once, then
// the fixed-length decoder and the projection generate token ids greedily after the prompt, the
// whole sequence decoded again at every step (the decoder keeps no state). Windows of long audio
// start every 12 s and their id lists are joined by mergeOverlappingTokens().
//
// A manager keeps its bundle and prompt unchanged for its life. transcribe() calls run one at a
// time; the step operations below it keep nothing between calls and may run on any thread.
// Everything blocks while the models run. Model errors are passed on unchanged; missing or
// too-small model outputs fail with ASRError::processingFailed, never a read outside an array.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "speech/asr/canary/canary_models.h"

namespace korvane::platform::ml {
class MultiArray;
}

namespace korvane::speech {

struct HubContext;

struct CanaryPreprocessed {
    std::shared_ptr<platform::ml::MultiArray> processed;
    std::shared_ptr<platform::ml::MultiArray> processedLength;
};

struct CanaryEncoded {
    std::shared_ptr<platform::ml::MultiArray> encoder;
    std::int64_t length = 0;
};

struct CanaryDecoderInputs {
    std::shared_ptr<platform::ml::MultiArray> embeddings;
    std::shared_ptr<platform::ml::MultiArray> encoderMask;
};

class CanaryManager {
public:
    // Fails with ASRError::processingFailed for an empty prompt or a bundle with a model missing.
    static Result<std::unique_ptr<CanaryManager>> create(CanaryModels models,
                                                         std::vector<std::int32_t> prompt);
    // CanaryModels::download() without force, load(), and a manager with the default prompt.
    static Result<std::unique_ptr<CanaryManager>> load(
        CanaryPrecision precision, const DownloadProgressHandler& progressHandler = {},
        const std::optional<std::filesystem::path>& modelsRoot = std::nullopt,
        const HubContext* context = nullptr);

    // The file converted to 16 kHz mono (conversion errors passed on), then transcribed.
    Result<std::string> transcribe(const std::filesystem::path& url);
    Result<std::string> transcribe(std::span<const float> samples);

    // Steps 1-4 of one window: its generated ids, without prompt and end id.
    Result<std::vector<std::int64_t>> transcribeWindow(std::span<const float> samples) const;
    // At most maxSamples samples (more are cut, with a warning), zero-padded to a whole window.
    Result<CanaryPreprocessed> runPreprocessor(std::span<const float> samples) const;
    Result<CanaryEncoded> runEncoder(const std::shared_ptr<platform::ml::MultiArray>& features,
                                     const platform::ml::MultiArray& length) const;
    // The first 188 frames of the channel-major encoder output, frame-major, and their mask.
    Result<CanaryDecoderInputs> makeDecoderInputs(const platform::ml::MultiArray& encoder,
                                                  std::int64_t length) const;
    Result<std::vector<std::int64_t>> greedyDecode(
        const std::shared_ptr<platform::ml::MultiArray>& embeddings,
        const std::shared_ptr<platform::ml::MultiArray>& encoderMask) const;
    // Token texts joined, word-start marks as spaces, "<|...|>" tags removed, trimmed.
    std::string detokenize(std::span<const std::int64_t> ids) const;

    // The decoder's sequence length: the last dimension of its "input_ids", else 128.
    std::int64_t decoderSequenceLength() const;
    const std::vector<std::int32_t>& prompt() const { return prompt_; }
    const CanaryModels& models() const { return models_; }

private:
    CanaryManager(CanaryModels models, std::vector<std::int32_t> prompt);

    CanaryModels models_;
    std::vector<std::int32_t> prompt_;
    std::mutex transcription_;
};

}  // namespace korvane::speech
