#pragma once

// AsrManager: the batch recogniser. It holds one loaded Parakeet bundle (AsrModels) and turns
// 16 kHz mono samples, a PCM buffer of any format or an audio file into an ASRResult with token
// timings: audio up to one 15-second window is decoded as one window (WindowDecoder), longer audio
// goes to the long-audio chunker (ChunkProcessor), and a stream transcribed window by window takes
// the sliding-window step (SlidingWindowTranscriber). Text, timings and confidence come from
// TokenTimings.
//
// Threads: every member may be called from any thread. The loaded models, vocabulary and
// punctuation ids change together under one lock (AsrLoadedBundle); a transcription takes a
// snapshot of them when it starts, so two transcriptions on one recogniser may run at once, each
// with its own decoder state. Calls run synchronously on the caller's (worker) thread; only the
// pool prewarm at creation and the pool clearing of resetState()/cleanup() are posted to the
// background executor. Errors are the project's Error: ASRError::toError() for the recogniser's
// own, the model layer's, the decoder's and the converter's passed on unchanged.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"
#include "core/scheduling/executor.h"
#include "core/result.h"
#include "platform/ml/prediction_options.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_config.h"
#include "speech/asr/batch/asr_loaded_bundle.h"
#include "speech/asr/asr_result.h"
#include "speech/asr/chunking/chunk_recognizer.h"
#include "speech/asr/decode/tdt_decoder_state.h"
#include "speech/asr/batch/inference_length_policy.h"
#include "speech/asr/models/asr_models.h"
#include "speech/asr/progress_emitter.h"
#include "speech/asr/batch/sliding_window_step.h"
#include "speech/asr/batch/window_decoder.h"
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

    // One window pass over the loaded bundle (WindowDecoder::decode / decodeWithRecovery).
    Result<WindowResult> decodeWindow(std::span<const float> samples, const WindowOptions& options,
                                      InferenceLengthPolicy lengthPolicy,
                                      TdtDecoderState& decoderState,
                                      const CancellationToken& cancel = {});
    Result<WindowResult> decodeWindowWithRecovery(std::span<const float> samples,
                                                  const WindowOptions& options,
                                                  TdtDecoderState& decoderState,
                                                  const CancellationToken& cancel = {});

    // The sliding-window step over the loaded bundle (SlidingWindowTranscriber).
    Result<SlidingWindowStep> transcribeWindow(
        std::span<const float> samples, TdtDecoderState& decoderState,
        std::span<const std::int64_t> previousTokens,
        std::optional<std::span<const std::int64_t>> previousTimestamps,
        std::int64_t globalFrameOffset, bool isLastChunk, std::optional<Language> language,
        const CancellationToken& cancel = {});

    // TokenTimings over the loaded vocabulary and the recogniser's environment.
    std::string tokensToText(const std::vector<std::int64_t>& tokenIds) const override;
    std::vector<TokenTiming> makeTokenTimings(const std::vector<std::int64_t>& tokenIds,
                                              const std::vector<std::int64_t>& frames,
                                              const std::vector<std::int64_t>& durations,
                                              const std::vector<float>& confidences) const override;
    float calculateConfidence(int tokenCount, bool isEmpty,
                              const std::vector<float>& confidences) const override;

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
    std::shared_ptr<const AsrLoadedBundle> snapshot() const;
    MLArrayCache& arrayCache() const;
    Executor& background() const;
    const Clock& clock() const;
    // Runs the chunker over a source and builds its result (the core's and the disk road's).
    Result<ASRResult> runChunked(const AudioSampleSource& source, MonotonicTime start,
                                 std::optional<Language> language, const CancellationToken& cancel);
    // Keep the progress stream in step with a transcription longer than one window.
    void beginProgress(bool isLong);
    void endProgress(bool isLong, const Result<ASRResult>& result);

    AppLogger logger_{"ASR"};
    const ASRConfig config_;
    AudioConverter audioConverter_;
    AsrManagerEnvironment environment_;
    std::shared_ptr<ProgressEmitter> progressEmitter_ = std::make_shared<ProgressEmitter>();
    const platform::ml::PredictionOptions predictionOptions_{};
    WindowDecoder windowDecoder_{config_, arrayCache(), logger_};
    SlidingWindowTranscriber slidingWindow_{windowDecoder_, config_, logger_};

    mutable std::mutex mutex_;
    std::shared_ptr<const AsrLoadedBundle> loaded_;
};

}  // namespace korvane::speech
