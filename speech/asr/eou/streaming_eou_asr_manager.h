#pragma once

// StreamingEouAsrManager: the small streaming recogniser "Parakeet EOU 120M" with its
// end-of-utterance detection. Audio is buffered as 16 kHz mono samples and cut into the fixed
// windows of its chunk size (eou_chunk_geometry.h); each window becomes 128 log-mel bands, runs
// through the cache-aware encoder with the caches of the previous window, and its frames are
// decoded greedily (RnntDecoder). The model's end-of-utterance token starts a debounce: once no
// token has come for `eouDebounceMs` of stream time, the end is confirmed (logged, stored, the
// callback called) — at most once until reset().
//
// A window step is all or nothing: the caches, the decoder state, the token lists and the counters
// change only when the whole window decoded, and a failed window stays at the head of the buffer,
// so a retry decodes it once, not twice.
//
// Model folder (one per chunk size): "streaming_encoder.mlmodelc", "decoder.mlmodelc",
// "joint_decision.mlmodelc", "vocab.json", and "decoder_joint_decision_fused.mlmodelc", used only
// when TAMBER_EOU_FUSED is exactly "1". Fetched folder: <base>/<repository folder>, the default base
// being <Application Support>/Tamberlune/Models/parakeet-eou-streaming (so the name occurs twice).
//
// Threads: one operation at a time (a recursive lock); callbacks run inside the operation that
// decoded, on the caller's thread, and may read the engine. Logs under "StreamingEOU".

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
#include "platform/ml/model.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/asr/eou/eou_chunk_geometry.h"
#include "speech/asr/streaming/rnnt_decoder.h"
#include "speech/asr/streaming/streaming_asr_manager.h"
#include "speech/asr/streaming/streaming_engine_environment.h"
#include "speech/asr/streaming/tokenizer.h"
#include "speech/audio/audio_converter.h"
#include "speech/audio/audio_mel_spectrogram.h"
#include "speech/hub/download_progress.h"

namespace korvane::speech {

class StreamingEouAsrManager final : public StreamingAsrManager,
                                     public StreamingAsrEouProvider,
                                     public StreamingAsrRawTokenProvider,
                                     public StreamingAsrTokenTimestampProvider {
public:
    using TextCallback = std::function<void(const std::string& text)>;

    static constexpr std::string_view kFusedModelFile = "decoder_joint_decision_fused.mlmodelc";

    StreamingEouAsrManager(platform::ml::ModelConfiguration configuration,
                           StreamingChunkSize chunkSize, std::int64_t eouDebounceMs = 1280,
                           bool debugFeatures = false, StreamingEngineEnvironment environment = {});
    ~StreamingEouAsrManager() override;

    // Loading.
    Result<void> loadModels(const std::filesystem::path& folder);
    // Fetches the chunk size's repository into `baseFolder` (none: the default base) when files
    // are missing, then loads it; a configuration given replaces the engine's.
    Result<void> loadModels(const std::optional<std::filesystem::path>& baseFolder,
                            std::optional<platform::ml::ModelConfiguration> configuration,
                            const DownloadProgressHandler& progressHandler = {});
    Result<void> loadModels() override;

    // The stream.
    Result<void> appendAudio(const PcmBuffer& buffer) override;
    // appendAudio() then processBufferedAudio(); always the empty text.
    Result<std::string> process(const PcmBuffer& buffer);
    Result<void> processBufferedAudio() override;
    Result<std::string> finish() override;
    Result<void> reset() override;
    void cleanup() override;
    // Appends seconds × 16000 zero samples (truncated); a duration that is not a finite number
    // above 0, or longer than an hour, appends nothing and logs a warning.
    void appendSilence(double seconds);

    void setPartialTranscriptCallback(PartialTranscriptCallback callback) override;
    void setEouCallback(TextCallback callback);
    std::string getPartialTranscript() override;
    std::string displayName() const override;

    std::vector<std::int64_t> eouTimestampsMs() const override;
    std::vector<std::string> rawTokenStrings() const override;
    std::vector<std::int64_t> tokenTimestampsMs() const override;

    bool eouDetected() const;
    std::int64_t eouDebounceMs() const;
    void setEouDebounceMs(std::int64_t milliseconds);
    StreamingChunkSize chunkSize() const { return chunkSize_; }

    // The kept features as {"mel_features": [...], "count": n}, pretty-printed.
    Result<void> dumpDebugFeatures(const std::filesystem::path& file) const;

    std::size_t bufferedSampleCountForTest() const;
    std::int64_t processedChunksForTest() const;
    bool usesFusedDecoderForTest() const;

private:
    struct Caches {
        std::shared_ptr<platform::ml::MultiArray> preCache;
        std::shared_ptr<platform::ml::MultiArray> channel;
        std::shared_ptr<platform::ml::MultiArray> time;
        std::shared_ptr<platform::ml::MultiArray> channelLength;
    };

    Result<void> loadFolderLocked(const std::filesystem::path& folder);
    Result<void> resetEncoderCachesLocked();
    Result<void> processBufferedLocked();
    Result<void> processChunkLocked(std::span<const float> window);
    void debounceLocked(bool windowHadTokens, bool stoppedOnEou);
    std::string transcriptLocked() const;

    mutable std::recursive_mutex mutex_;
    const AppLogger logger_{"StreamingEOU"};
    const StreamingChunkSize chunkSize_;
    const EouChunkGeometry geometry_;
    const AudioConverter audioConverter_;
    const StreamingEngineEnvironment environment_;
    platform::ml::ModelConfiguration configuration_;
    AudioMelSpectrogram melProcessor_;
    const bool debugFeatures_;

    std::shared_ptr<platform::ml::Model> streamingEncoder_;
    std::shared_ptr<platform::ml::Model> decoder_;
    std::shared_ptr<platform::ml::Model> joint_;
    std::optional<RnntDecoder> rnntDecoder_;
    std::shared_ptr<const Tokenizer> tokenizer_;
    std::optional<Caches> caches_;

    std::vector<float> audioBuffer_;
    std::vector<std::int64_t> accumulatedTokenIds_;
    std::vector<std::int64_t> accumulatedTokenTimestampsMs_;
    std::vector<std::string> accumulatedRawTokenStrings_;
    std::vector<std::int64_t> accumulatedEouTimestampsMs_;
    std::int64_t processedChunks_ = 0;
    std::int64_t totalSamplesProcessed_ = 0;
    bool eouDetected_ = false;
    std::optional<std::int64_t> eouFirstDetectedAt_;
    std::int64_t eouDebounceMs_;
    std::vector<float> debugFeatureBuffer_;

    PartialTranscriptCallback partialCallback_;
    TextCallback eouCallback_;
};

}  // namespace korvane::speech
