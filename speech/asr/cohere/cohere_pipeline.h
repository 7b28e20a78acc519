#pragma once

// CoherePipeline: 16 kHz mono audio to text with the Cohere models. The front end makes 3500
// frames (35 s) of log-mel features, the encoder turns them into hidden states in one pass, and
// the decoder, which takes its 8 key and 8 value caches as inputs and gives them back as
// outputs, is stepped through the ten-id language prompt and then greedily until the end id (3)
// or the step budget of min(10 + maxNewTokens, 108) steps, clamped at 0. transcribeLong() cuts
// longer audio into 35 s windows every 30 s and joins their ids with mergeOverlappingTokens().
//
// A pipeline holds only its (immutable) front end; every call owns its caches, masks and lists,
// and calls run one at a time. Everything blocks while the models run. The returned caches are
// fed to the next step as they are, never copied, and a step allocates nothing once a window's
// buffers are made.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "speech/asr/cohere/cohere_asr_config.h"
#include "speech/asr/cohere/cohere_models.h"

namespace korvane::platform::ml {
class Model;
class MultiArray;
}  // namespace korvane::platform::ml

namespace korvane::speech {

class CohereMelSpectrogram;

class CoherePipeline {
public:
    using LoadedModels = CohereLoadedModels;
    using DecoderVariant = CohereDecoderVariant;

    struct TranscriptionResult {
        std::string text;
        std::vector<std::int64_t> tokenIds;
        double encoderSeconds = 0;
        double decoderSeconds = 0;
        double totalSeconds = 0;
    };

    struct Encoded {
        std::shared_ptr<platform::ml::MultiArray> hiddenStates;
        std::int64_t validLength = 0;
    };

    explicit CoherePipeline(std::shared_ptr<const CohereMelSpectrogram> melExtractor);

    // The bundle and its vocabulary (cohere_models.h) and the text of token ids
    // (cohere_detokenizer.h), under the pipeline's name.
    static Result<LoadedModels> loadModels(const std::filesystem::path& encoderDirectory,
                                           const std::filesystem::path& decoderDirectory,
                                           const std::filesystem::path& vocabularyDirectory,
                                           DecoderVariant decoderVariant,
                                           platform::ml::ComputeUnits computeUnits);
    static Result<CohereVocabulary> loadVocabulary(const std::filesystem::path& folder);
    static std::string detokenize(std::span<const std::int64_t> ids,
                                  const CohereVocabulary& vocabulary);

    // One window: only the first 35 s are heard. Fewer than 160 samples fail with invalidInput.
    Result<TranscriptionResult> transcribe(std::span<const float> audio, const LoadedModels& models,
                                           CohereAsrConfig::Language language, int maxNewTokens,
                                           float repetitionPenalty, int noRepeatNgramSize);
    // Audio of any length; a failing window fails the whole call.
    Result<TranscriptionResult> transcribeLong(std::span<const float> audio,
                                               const LoadedModels& models,
                                               CohereAsrConfig::Language language, int maxNewTokens,
                                               float repetitionPenalty, int noRepeatNgramSize);

    // Features of 128 rows of at least 3500 values (fewer fail with invalidInput).
    Result<Encoded> encode(const std::vector<std::vector<float>>& mel, std::int64_t featureLength,
                           const platform::ml::Model& encoder) const;
    // The generated ids, without prompt and end id. A repetition penalty of 1 and an n-gram size
    // below 1 switch those rules off.
    Result<std::vector<std::int64_t>> decode(
        const std::shared_ptr<platform::ml::MultiArray>& encoderHidden, std::int64_t encoderLength,
        CohereAsrConfig::Language language, int maxNewTokens, int noRepeatNgramSize,
        const platform::ml::Model& decoder, bool fixedMask, float repetitionPenalty) const;

    // max(1, min(encoderLength, ⌈featureLength × maxEncoderFrames / maxMelFrames⌉)).
    static std::int64_t encoderValidLength(std::int64_t featureLength, std::int64_t encoderLength,
                                           std::int64_t maxMelFrames,
                                           std::int64_t maxEncoderFrames);
    // The steps of one window: min(10 + maxNewTokens, 108), never below 0.
    static std::int64_t stepBudget(int maxNewTokens);

    const std::shared_ptr<const CohereMelSpectrogram>& melExtractor() const {
        return melExtractor_;
    }

private:
    struct WindowResult {
        std::vector<std::int64_t> ids;
        double encoderSeconds = 0;
        double decoderSeconds = 0;
    };
    Result<WindowResult> runWindow(std::span<const float> audio, const LoadedModels& models,
                                   CohereAsrConfig::Language language, int maxNewTokens,
                                   float repetitionPenalty, int noRepeatNgramSize) const;

    std::shared_ptr<const CohereMelSpectrogram> melExtractor_;
    std::mutex calls_;
};

}  // namespace korvane::speech
