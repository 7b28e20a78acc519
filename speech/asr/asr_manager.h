#pragma once

// AsrManager: the batch recogniser. It holds one loaded Parakeet bundle (AsrModels) and turns
// 16 kHz mono samples, a PCM buffer of any format or an audio file into an ASRResult with token
// timings: audio up to one 15-second window is decoded as one window (preprocessor, encoder,
// token-and-duration decoder), longer audio goes to the long-audio chunker.
//
// Threads: every member may be called from any thread. The loaded models, vocabulary and
// punctuation ids change together under one lock; a transcription takes a snapshot of them when
// it starts, so two transcriptions on one recogniser may run at once, each with its own decoder
// state. Calls run synchronously on the caller's (worker) thread; only the pool prewarm at
// creation and the pool clearing of resetState()/cleanup() are posted to the background executor.
// Errors are the project's Error: ASRError::toError() for the recogniser's own, the model layer's,
// the decoder's and the converter's passed on unchanged.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/cancellation.h"
#include "core/clock.h"
#include "core/executor.h"
#include "core/result.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/prediction_options.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_config.h"
#include "speech/asr/asr_result.h"
#include "speech/asr/chunking/chunk_recognizer.h"
#include "speech/asr/decode/tdt_decoder_state.h"
#include "speech/asr/decode/tdt_decoder_v3.h"
#include "speech/asr/decode/tdt_hypothesis.h"
#include "speech/asr/inference_length_policy.h"
#include "speech/asr/internal/pooled_output_backings.h"
#include "speech/asr/merge/boundary_token_merge.h"
#include "speech/asr/merge/window_seam_reconciliation.h"
#include "speech/asr/models/asr_models.h"
#include "speech/asr/progress_emitter.h"
#include "speech/audio/audio_converter.h"
#include "speech/audio/audio_sample_source.h"
#include "speech/audio/pcm_buffer.h"
#include "speech/environment.h"
#include "speech/language.h"
#include "speech/ml/ml_array_cache.h"

namespace korvane::speech {

// What the recogniser takes from its surroundings; tests hand in their own.
struct AsrManagerEnvironment {
    // Runs the pool prewarm and clearing; null means a process-wide background queue.
    Executor* background = nullptr;
    // The shared model array pool; null means MLArrayCache::shared().
    MLArrayCache* arrayCache = nullptr;
    // Read for TDT_EMISSION_DELAY_FRAMES on every timing call.
    Environment environment = processEnvironment();
    // Measures processing time; null means the system clock.
    const Clock* clock = nullptr;
};

class AsrManager final : public ChunkRecognizer {
public:
    using InferenceLengthPolicy = speech::InferenceLengthPolicy;
    using Features = platform::ml::DictionaryFeatureProvider::Features;

    // The arguments of one window pass besides the samples, the policy and the decoder state.
    struct WindowOptions {
        // Valid samples; none means all of them.
        std::optional<std::int64_t> actualLength;
        // Valid encoder frames; none means ceil(valid samples / 1280).
        std::optional<std::int64_t> actualFrameCount;
        int contextFrameAdjustment = 0;
        bool isLastChunk = false;
        std::int64_t globalFrameOffset = 0;
        std::optional<Language> language;
        std::optional<std::int64_t> suppressBeforeFrame;
        std::optional<std::int64_t> startFrameOverride;
    };
    struct WindowResult {
        TdtHypothesis hypothesis;
        // Frames the encoder reported.
        std::int64_t encoderSequenceLength = 0;
    };

    explicit AsrManager(ASRConfig config = ASRConfig::defaultConfig(),
                        std::optional<AsrModels> models = std::nullopt,
                        AsrManagerEnvironment environment = {});
    ~AsrManager() override;
    AsrManager(const AsrManager&) = delete;
    AsrManager& operator=(const AsrManager&) = delete;

    // Lifecycle.
    void loadModels(const AsrModels& models);
    // Releases the models (vocabulary, punctuation ids and configuration stay) and empties the
    // array pool in the background; transcriptions fail with notInitialized until loadModels().
    void cleanup();
    // Empties the array pool in the background; nothing else changes.
    void resetState();
    bool isAvailable() const;
    std::optional<AsrModelVersion> modelVersion() const;
    std::optional<AsrModels> asrModels() const;
    std::set<std::int64_t> punctuationTokenIds() const;
    // The emitter's current progress stream, or a new one when none is running.
    std::shared_ptr<FractionStream> progress();
    const platform::ml::PredictionOptions& predictionOptions() const { return predictionOptions_; }

    // Transcription entry points. Decoder states are the caller's: pass a fresh one for an
    // independent utterance.
    Result<ASRResult> transcribe(std::span<const float> samples, TdtDecoderState& decoderState,
                                 std::optional<Language> language = std::nullopt,
                                 const CancellationToken& cancel = {});
    Result<ASRResult> transcribe(const PcmBuffer& buffer, TdtDecoderState& decoderState,
                                 std::optional<Language> language = std::nullopt,
                                 const CancellationToken& cancel = {});
    Result<ASRResult> transcribe(const std::filesystem::path& url, TdtDecoderState& decoderState,
                                 std::optional<Language> language = std::nullopt,
                                 const CancellationToken& cancel = {});
    // Long files: converted into a private memory-mapped temporary file and decoded in chunks.
    Result<ASRResult> transcribeDiskBacked(const std::filesystem::path& url,
                                           std::optional<Language> language = std::nullopt,
                                           const CancellationToken& cancel = {});

    // The recognition core: one window up to 240000 samples, the chunker above.
    Result<ASRResult> runTranscription(std::span<const float> samples,
                                       TdtDecoderState& decoderState,
                                       std::optional<Language> language,
                                       const CancellationToken& cancel = {});

    // Window decoding.
    Result<WindowResult> decodeWindow(std::span<const float> samples, const WindowOptions& options,
                                      InferenceLengthPolicy lengthPolicy,
                                      TdtDecoderState& decoderState,
                                      const CancellationToken& cancel = {});
    Result<WindowResult> decodeWindowWithRecovery(std::span<const float> samples,
                                                  const WindowOptions& options,
                                                  TdtDecoderState& decoderState,
                                                  const CancellationToken& cancel = {});
    // "audio_signal" [1, N] float32 from the array pool holding the samples, and "audio_length"
    // [1] int32 holding the valid length (N when absent). Give both arrays back with
    // returnPreprocessorInput().
    Result<std::shared_ptr<platform::ml::DictionaryFeatureProvider>> preparePreprocessorInput(
        std::span<const float> samples, std::optional<std::int64_t> actualLength);
    void returnPreprocessorInput(const platform::ml::FeatureProvider& input);

    // The sliding-window step: one window of a stream transcribed in overlapping windows,
    // reconciled with the tokens the caller accumulated (ids with global frames). The caller
    // removes dropPrevious tokens from the end of what it accumulated, then appends the tokens;
    // frames are window-local. With accumulated frames the decoder state is reset every window.
    struct SlidingWindowStep {
        std::vector<std::int64_t> tokens;
        std::vector<std::int64_t> frames;
        std::vector<float> confidences;
        std::int64_t encoderFrameCount = 0;
        int dropPrevious = 0;
    };
    Result<SlidingWindowStep> transcribeWindow(
        std::span<const float> samples, TdtDecoderState& decoderState,
        std::span<const std::int64_t> previousTokens,
        std::optional<std::span<const std::int64_t>> previousTimestamps,
        std::int64_t globalFrameOffset, bool isLastChunk, std::optional<Language> language,
        const CancellationToken& cancel = {});

    // The token merge and word-seam helpers of the sliding-window step, under the recogniser's
    // names (boundary_token_merge.h, window_seam_reconciliation.h). Their timed token stays
    // BoundaryTokenMerge::TimedToken: TimedToken here is the chunker's.
    static constexpr auto& makeTimedTokens = BoundaryTokenMerge::makeTimedTokens;
    static constexpr auto& tokensMatch = BoundaryTokenMerge::tokensMatch;
    static constexpr auto& findExactSuffixPrefixOverlap =
        BoundaryTokenMerge::findExactSuffixPrefixOverlap;
    static constexpr auto& findDuplicateSequence = BoundaryTokenMerge::findDuplicateSequence;
    static constexpr auto& mergeBoundaryTokens = BoundaryTokenMerge::mergeBoundaryTokens;
    static constexpr auto& reconcileWindowSeam = WindowSeam::reconcileWindowSeam;
    static constexpr auto& lastWordStartIndex = WindowSeam::lastWordStartIndex;
    static constexpr auto& isWordStart = WindowSeam::isWordStart;
    static constexpr auto& wordEnd = WindowSeam::wordEnd;
    static constexpr auto& normalizedWord = WindowSeam::normalizedWord;
    static constexpr auto& extractWords = WindowSeam::extractWords;
    static constexpr auto& firstWordPieces = WindowSeam::firstWordPieces;
    static constexpr auto& isPunctuationOnlyPiece = WindowSeam::isPunctuationOnlyPiece;
    static constexpr auto& containsNonPunctuation = WindowSeam::containsNonPunctuation;

    // Pure helpers shared with the other decoding roads.
    static Result<std::shared_ptr<platform::ml::DictionaryFeatureProvider>> makeFeatureProvider(
        const std::vector<std::pair<std::string, std::shared_ptr<platform::ml::MultiArray>>>&
            features);
    static Result<std::shared_ptr<platform::ml::FeatureProvider>> bindEncoderInputs(
        const platform::ml::Model& encoder,
        const std::shared_ptr<platform::ml::FeatureProvider>& preprocessorOutput,
        const platform::ml::FeatureProvider& fallback);
    // `lengthArray`, when it has mel_length's shape and element type, receives the full length
    // instead of a new array.
    static Result<std::shared_ptr<platform::ml::FeatureProvider>> withFullMelLength(
        const std::shared_ptr<platform::ml::FeatureProvider>& features,
        const std::shared_ptr<platform::ml::MultiArray>& lengthArray = nullptr);
    // At least 2 s of valid audio whose RMS is at least 0.003.
    static bool isRecoveryEligible(std::span<const float> samples, std::int64_t length);
    // More than one token and a mean confidence of at least 0.7.
    static bool isAcceptableRecovery(const TdtHypothesis& hypothesis);
    // Zero-pads to the next whole encoder frame while that stays below 188 frames.
    static std::pair<std::vector<float>, std::int64_t> padToFrameBoundary(
        std::vector<float> samples, bool enabled);
    // The valid length after the trimmedTail policy: floor(max(n - 3200, 32000) / 1280) * 1280.
    static std::int64_t trimmedTailLength(std::int64_t validLength);

    // Token ids to text: pieces joined, U+2581 read as a space, spaces and tabs trimmed.
    std::string tokensToText(const std::vector<std::int64_t>& tokenIds) const override;
    // One TokenTiming per token, sorted by frame, with the emission delay of
    // TDT_EMISSION_DELAY_FRAMES (1 frame when unset or unreadable); empty on mismatched lists.
    std::vector<TokenTiming> makeTokenTimings(const std::vector<std::int64_t>& tokenIds,
                                              const std::vector<std::int64_t>& frames,
                                              const std::vector<std::int64_t>& durations,
                                              const std::vector<float>& confidences) const override;
    // 0.1 for a blank text, 0.5 (with a warning) when the confidences do not match the tokens,
    // else their mean clamped to [0.1, 1].
    float calculateConfidence(int tokenCount, bool isEmpty,
                              const std::vector<float>& confidences) const override;
    // The same timing rule for any vocabulary and environment.
    static std::vector<TokenTiming> makeTokenTimings(const TokenVocabulary& vocabulary,
                                                     const Environment& environment,
                                                     const std::vector<std::int64_t>& tokenIds,
                                                     const std::vector<std::int64_t>& frames,
                                                     const std::vector<std::int64_t>& durations,
                                                     const std::vector<float>& confidences);
    // The emission delay in frames read from TDT_EMISSION_DELAY_FRAMES.
    static std::int64_t emissionDelayFrames(const Environment& environment);

    // ChunkRecognizer.
    const ASRConfig& config() const override { return config_; }
    ChunkModelTraits modelTraits() const override;
    bool usesMelChunkContext() const override;
    int decoderLayerCount() const override;
    // Valid until the next loadModels() on this recogniser.
    const TokenVocabulary& vocabulary() const override;
    Result<DecodedWindow> decodeFreshWindow(const ChunkWindowRequest& request,
                                            const CancellationToken& cancel) override;
    std::unique_ptr<ChunkRecognizer> makeWorker() const override;

private:
    static constexpr std::size_t kWorkingArrayBudget = 100;

    // What loadModels() and cleanup() change together.
    struct Loaded {
        std::optional<AsrModels> models;
        std::shared_ptr<platform::ml::Model> preprocessor;
        std::shared_ptr<platform::ml::Model> encoder;
        std::shared_ptr<platform::ml::Model> decoder;
        std::shared_ptr<platform::ml::Model> joint;
        std::shared_ptr<const TokenVocabulary> vocabulary;
        std::set<std::int64_t> punctuationTokenIds;
    };

    std::shared_ptr<const Loaded> snapshot() const;
    // Every U+2581 word-start marker read as a space.
    static std::string replacingWordBoundaries(std::string_view text);
    void takeOver(const AsrModels& models);
    static bool isAvailable(const Loaded& loaded);
    MLArrayCache& arrayCache() const;
    Executor& background() const;
    const Clock& clock() const;
    // Runs the chunker over a source and builds its result (the core's and the disk road's).
    Result<ASRResult> runChunked(const AudioSampleSource& source, MonotonicTime start,
                                 std::optional<Language> language, const CancellationToken& cancel);
    Result<WindowResult> decodeWindow(const Loaded& loaded, std::span<const float> samples,
                                      const WindowOptions& options,
                                      InferenceLengthPolicy lengthPolicy,
                                      TdtDecoderState& decoderState,
                                      const CancellationToken& cancel);

    AppLogger logger_{"ASR"};
    const ASRConfig config_;
    AudioConverter audioConverter_;
    AsrManagerEnvironment environment_;
    std::shared_ptr<ProgressEmitter> progressEmitter_ = std::make_shared<ProgressEmitter>();
    const platform::ml::PredictionOptions predictionOptions_{};
    // This recogniser's own pool for the arrays a window pass writes model outputs into (the
    // features, encoder frames and decoder steps), apart from the shared pool of model inputs so
    // that their keys do not thin out its budget; and the output shapes it has seen.
    MLArrayCache workingArrays_{kWorkingArrayBudget};
    internal::PooledOutputBackings outputBackings_{workingArrays_};
    // A decoder kept from one window to the next (its call options, input provider and the
    // names of its backings stay), lent to one window at a time; a window that finds it lent
    // makes its own. Declared after the pool its decodes borrow from, so it goes first.
    std::mutex spareDecoderMutex_;
    std::unique_ptr<TdtDecoderV3> spareDecoder_;

    mutable std::mutex mutex_;
    std::shared_ptr<const Loaded> loaded_;
};

}  // namespace korvane::speech
