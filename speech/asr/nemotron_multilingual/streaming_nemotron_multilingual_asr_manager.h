#pragma once

// StreamingNemotronMultilingualAsrManager: the multilingual cache-aware streaming recogniser. It
// loads a model folder (an encoder that carries caches, or a model state, from chunk to chunk, and
// whichever decode models the folder holds), takes 16 kHz mono audio in blocks of any length,
// decodes every whole chunk of `config().samplesPerChunk()` samples as it arrives (features and the
// cached encoder, then the greedy or speculative decode paths), hands the transcript so far to the
// partial callback, and on finish() decodes the rest and returns the text, in any language of the
// model, with token timings. The language is read from language-tag tokens, or forced.
//
// A chunk step is all or nothing: when it fails, the tokens, timings, bias tail, caches and
// states are as they were before it and the chunk stays buffered, so no chunk is decoded twice.
// While one chunk decodes, the next one's features and encoder run on the prefetch executor.
//
// Threads: every member may be called from any thread; the manager runs one operation at a time
// (callers wait for the one before). The partial callback runs inside processBufferedAudio() and
// finish(), on the caller's thread, with the manager busy: it may read the manager but must not
// start a stream operation. Failures are the project's Error: ASRError::toError() for the
// manager's own, the model layer's and the converter's passed on unchanged.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/scheduling/executor.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_result.h"
#include "speech/asr/custom_vocabulary_term.h"
#include "speech/asr/nemotron_multilingual/nemotron_finish_stats.h"
#include "speech/asr/nemotron_multilingual/nemotron_manager_environment.h"
#include "speech/asr/nemotron_multilingual/nemotron_manager_state.h"
#include "speech/asr/nemotron_multilingual/nemotron_multilingual_streaming_config.h"
#include "speech/asr/nemotron_multilingual/nemotron_multilingual_tokenizer.h"
#include "speech/asr/nemotron_multilingual/nemotron_vocabulary_bias.h"
#include "speech/audio/audio_converter.h"
#include "speech/audio/pcm_buffer.h"

namespace korvane {
class SerialQueue;
}

namespace korvane::speech {

class NemotronMelExtractor;
struct SharedNemotronMultilingualModels;
namespace internal {
struct ChunkWork;
struct ChunkScratch;
struct ChunkSnapshot;
class PrefetchTask;
struct StepOutcome;
enum class DecodePath;
}  // namespace internal

class StreamingNemotronMultilingualAsrManager {
public:
    using PartialCallback = std::function<void(const std::string& text)>;
    using LastFinishStats = NemotronLastFinishStats;
    using FinishedText = NemotronFinishedText;

    // Without a configuration: compute units CPU and Neural Engine (all runs on the CPU), low
    // precision accumulation allowed.
    explicit StreamingNemotronMultilingualAsrManager(
        std::optional<platform::ml::ModelConfiguration> configuration = std::nullopt,
        NemotronManagerEnvironment environment = {});
    ~StreamingNemotronMultilingualAsrManager();
    StreamingNemotronMultilingualAsrManager(const StreamingNemotronMultilingualAsrManager&) =
        delete;
    StreamingNemotronMultilingualAsrManager& operator=(
        const StreamingNemotronMultilingualAsrManager&) = delete;

    // Loading.
    Result<void> loadModels(const std::filesystem::path& folder);
    Result<void> loadModels(const SharedNemotronMultilingualModels& shared);
    void warmUp();
    Result<std::filesystem::path> compiledModelURL(const std::filesystem::path& folder,
                                                   std::string_view compiledName,
                                                   std::string_view packageName) const;

    // The stream.
    void setPartialCallback(PartialCallback callback);
    // Converts to 16 kHz mono and buffers, decoding nothing.
    Result<void> appendAudio(const PcmBuffer& buffer);
    Result<std::string> process(const PcmBuffer& buffer);
    // Buffers the samples and decodes every whole chunk; the result is always the empty text.
    // Samples that are not finite numbers refuse the whole block.
    Result<std::string> processBufferedAudio(std::span<const float> samples);
    // Decodes everything still buffered (the last chunk filled with zeros) and returns the text.
    Result<std::string> finish();
    Result<FinishedText> finishWithTimings();
    void reset();
    void cleanup();
    Result<void> resetStates();
    std::string currentTranscript();
    std::vector<TokenTiming> tokenTimings() const;
    LastFinishStats lastFinishStats() const;
    static std::string punctuateFinalText(std::string_view text,
                                          const std::optional<std::string>& language);

    // Language.
    void setLanguage(std::optional<std::string> languageCode);
    void setForcedPrefix(bool enabled);
    bool isForcedPrefixEnabled() const;
    // An id outside the signed 32-bit range is refused with a warning.
    void setPromptId(std::int64_t promptId);
    std::int32_t promptId() const;
    std::optional<std::string> firstDetectedLanguage() const;
    Result<void> seedForcedPrefix();

    // Custom vocabulary.
    void setVocabularyTerms(std::vector<CustomVocabularyTerm> terms);
    // The position of the first largest of the Float32 logits, moved to a vocabulary candidate
    // whose boosted logit beats it.
    std::int64_t biasedArgmax(const platform::ml::MultiArray& logits);

    // Readable state.
    NemotronMultilingualStreamingConfig config() const;
    platform::ml::ModelConfiguration mlConfiguration() const;
    NemotronStatistics statistics() const;
    bool appendTerminalPunctuation() const;
    void setAppendTerminalPunctuation(bool enabled);
    std::int64_t processedChunks() const;
    std::int64_t absoluteFrameBase() const;
    std::int64_t jointNoEncProjBatchedK() const;
    NemotronEncoderMemory encoderMemoryForTest() const;
    NemotronDecoderMemory decoderMemoryForTest() const;
    std::size_t bufferedSampleCountForTest() const;
    std::size_t audioBufferOffsetForTest() const;

private:
    // State and intake (streaming_nemotron_multilingual_asr_manager.cpp).
    bool isReady(bool needsTokenizer) const;
    Result<void> appendSamples(std::span<const float> samples);
    Result<void> decodeBufferedChunks(bool untilEmpty);
    std::uint64_t nowNanos() const;
    Executor& prefetchExecutor();
    const std::string& partialText();

    // Loading (nemotron_model_loading.cpp, nemotron_shared_loading.cpp, nemotron_warm_up.cpp).
    Result<void> loadFolder(const std::filesystem::path& folder);
    Result<void> adoptConfig(const NemotronMultilingualStreamingConfig& config);
    void makeStepBuffers();
    void makePredictionOptionsForModels();
    void updateBatchedWindow();

    // The chunk step (nemotron_chunk_step.cpp).
    Result<void> processChunk(std::span<const float> chunk,
                              std::optional<std::span<const float>> nextChunk);
    Result<void> encodeChunk(std::span<const float> chunk, internal::ChunkWork& work,
                             internal::ChunkSnapshot& snapshot);
    bool startPrefetch(std::span<const float> nextChunk);
    void collectPrefetch();
    void restoreChunkStart(const internal::ChunkSnapshot& snapshot);
    void writeBack(internal::ChunkWork& work);
    void recordTokenTiming(std::int64_t token, std::int64_t frame);
    std::optional<std::string> tokenDisplayText(std::int64_t token) const;
    bool energyGateSkips(std::span<const float> chunk);

    // Decode paths (nemotron_greedy_decode.cpp, nemotron_speculative_decode.cpp).
    Result<void> decodeGreedily(internal::ChunkWork& work);
    Result<void> decodeSpeculatively(internal::ChunkWork& work);
    Result<internal::StepOutcome> runSymbolStep(internal::ChunkWork& work,
                                                internal::DecodePath path, bool reuseTokenArrays,
                                                bool drain);
    Result<internal::DecodePath> chooseDecodePath(bool hasProjectedStep, bool drain) const;
    Result<void> makeFrameSteps(internal::ChunkWork& work, std::int64_t frame, bool withProjection);
    // The legacy joint's "decoder" input: [1, H, 1] Float32 from the decoder's output.
    Result<std::shared_ptr<platform::ml::MultiArray>> decoderStepOf(
        const platform::ml::MultiArray& decoderOut);
    void recordToken(internal::ChunkWork& work, std::int32_t token, std::int64_t frame,
                     std::shared_ptr<platform::ml::MultiArray> h,
                     std::shared_ptr<platform::ml::MultiArray> c);
    // The biased arg-max of row `row` of the batched joint's [1, K, 1, V] logits.
    std::int64_t windowRowArgmax(const platform::ml::MultiArray& logits, std::int64_t row);
    Result<std::int64_t> tokenOfLogits(const platform::ml::MultiArray& logits,
                                       std::string_view failure);

    // Blank-span rescue (nemotron_blank_rescue.cpp).
    Result<void> processChunkTracked(std::span<const float> chunk,
                                     std::optional<std::span<const float>> nextChunk);
    void trackBlankSpans(std::span<const float> chunk, std::int64_t startFrame);
    void closeBlankSpan();
    Result<void> rescueBlankSpan(std::span<const float> audio, std::int64_t startFrame,
                                 std::int64_t endFrame);
    Result<void> resetStatesForRescue();
    void resetBlankRescueState();
    bool isTrackingOn() const;

    // Custom vocabulary (nemotron_vocabulary.cpp).
    void rebuildVocabularyBias();
    // Loads the logits-giving merged decoder ("B1") from the model folder when it is not loaded
    // yet; a folder without one is left silently, a failed compile or load with a warning.
    void loadDecoderJointForVocabulary();
    // One trace line when TAMBERLUNE_BIAS_LOG is on: the plain winner and the token chosen
    // instead, each with its logit as the model gave it.
    void logBiasSwitch(std::int64_t from, std::int64_t to, float fromLogit, float toLogit) const;

    // Language (nemotron_language_prompt.cpp).
    Result<void> seedForcedPrefixLocked();

    mutable std::recursive_mutex mutex_;
    const AppLogger logger_{"NemotronMultilingualStreaming"};
    const AudioConverter audioConverter_;
    platform::ml::ModelConfiguration mlConfiguration_;
    NemotronManagerEnvironment environment_;
    // Declared before the task so that the task, which waits for itself, goes first.
    std::unique_ptr<SerialQueue> ownPrefetchQueue_;
    std::unique_ptr<internal::PrefetchTask> prefetch_;

    // Models, front ends and configuration.
    std::unique_ptr<NemotronMelExtractor> melExtractor_;
    std::shared_ptr<NemotronMelExtractor> prefetchMelExtractor_;
    NemotronModels models_;
    std::int64_t jointNoEncProjBatchedK_ = 8;
    std::shared_ptr<const NemotronMultilingualTokenizer> tokenizer_;
    NemotronMultilingualStreamingConfig config_;
    std::optional<std::filesystem::path> modelDirectory_;
    NemotronPredictionOptions options_;
    NemotronStepBuffers buffers_;

    // The audio stream: samples received, and the first one not yet decoded.
    std::vector<float> audioBuffer_;
    std::size_t audioBufferOffset_ = 0;

    NemotronEncoderMemory encoder_;
    NemotronDecoderMemory decoder_;

    NemotronLanguageState language_;
    NemotronDecodedStream decoded_;
    PartialCallback partialCallback_;

    NemotronLastFinish lastFinish_;

    bool appendTerminalPunctuation_ = false;
    std::vector<CustomVocabularyTerm> vocabularyTerms_;
    std::optional<NemotronVocabularyBias> vocabularyBias_;
    NemotronStatistics statistics_;
    std::int64_t vadConsecutiveLowChunks_ = 0;
    BlankSpanTracker tracker_;

    // Arrays, inputs and texts reused from chunk to chunk.
    std::unique_ptr<internal::ChunkScratch> scratch_;
};

}  // namespace korvane::speech
