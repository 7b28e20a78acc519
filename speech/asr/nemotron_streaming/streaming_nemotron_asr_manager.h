#pragma once

// StreamingNemotronAsrManager: the English Nemotron 0.6B cache-aware streaming recogniser, in
// chunks of 2240, 1120 or 560 ms. Audio is buffered as 16 kHz mono samples; each whole chunk of
// chunkMelFrames × 160 samples becomes a mel window joined to the tail of the previous chunk
// (nemotron_mel_window.h), runs through the encoder with its three caches, and the encoder frames
// are decoded greedily by the fused decoder-and-joint model when the folder has one, else by the
// decoder and the joint, at most ten tokens a frame, each token timed by its frame (80 ms). The
// running transcript goes to the partial callback after each chunk that emitted a token.
//
// A chunk step is all or nothing: the caches, the mel cache, the decoder state, the tokens, the
// timings and the frame base change only when the whole chunk decoded; a failed chunk stays
// buffered, and the retry decodes it once.
//
// Model folder: "metadata.json" (optional), "encoder/encoder_int8.mlmodelc", "decoder.mlmodelc",
// "joint.mlmodelc", "decoder_joint.mlmodelc" (optional), "tokenizer.json". The encoder is probed
// once at load: an all-zero output refuses the models (ASRError::encoderInstantiationFailed).
//
// Threads: one operation at a time (a recursive lock); the callback runs inside the operation
// that decoded, on the caller's thread, and may read the engine. Logs under "NemotronStreaming".

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_result.h"
#include "speech/asr/nemotron_multilingual/nemotron_mel_extractor.h"
#include "speech/asr/nemotron_streaming/nemotron_streaming_config.h"
#include "speech/asr/streaming/streaming_asr_manager.h"
#include "speech/asr/streaming/streaming_engine_environment.h"
#include "speech/asr/streaming/streaming_model_variant.h"
#include "speech/asr/streaming/tokenizer.h"
#include "speech/audio/audio_converter.h"
#include "speech/hub/download_progress.h"

namespace korvane::speech {

class StreamingNemotronAsrManager final : public StreamingAsrManager {
public:
    static constexpr int kMaxSymbolsPerFrame = 10;

    // Without a configuration: compute units CPU and Neural Engine, low-precision GPU
    // accumulation allowed. The configuration holds the built-in 2240 ms values whatever chunk
    // size is asked for, until a folder's "metadata.json" says otherwise.
    explicit StreamingNemotronAsrManager(
        std::optional<platform::ml::ModelConfiguration> configuration = std::nullopt,
        std::optional<NemotronChunkSize> chunkSize = std::nullopt,
        StreamingEngineEnvironment environment = {});
    ~StreamingNemotronAsrManager() override;

    // Loading.
    Result<void> loadModels(const std::filesystem::path& folder);
    // Fetches the chosen chunk size's repository under `modelsRoot` (none: the package's models
    // root) when files are missing, then loads; the repository is deleted and fetched again once
    // when a load fails for a reason a fresh copy could mend. A configuration given is kept even
    // when the rest fails.
    Result<void> downloadAndLoadModels(
        const std::optional<std::filesystem::path>& modelsRoot,
        std::optional<platform::ml::ModelConfiguration> configuration,
        const DownloadProgressHandler& progressHandler = {});
    Result<void> loadModels() override;

    // The stream.
    void setPartialCallback(PartialTranscriptCallback callback);
    Result<void> appendAudio(const PcmBuffer& buffer) override;
    // Refuses before converting when no models are loaded; always the empty text.
    Result<std::string> process(const PcmBuffer& buffer);
    Result<void> processBufferedAudio() override;
    // Decodes the rest as one chunk padded with zeros (samples beyond one chunk are dropped)
    // and returns the transcript; the streaming state stays for the next utterance until reset().
    Result<std::string> finish() override;
    Result<std::pair<std::string, std::vector<TokenTiming>>> finishWithTimings();
    Result<void> reset() override;
    void cleanup() override;
    // New zero caches (the length cache set to 1), no mel cache, zero decoder state, the blank
    // as last token.
    Result<void> resetStates();
    std::string currentTranscript();
    std::vector<TokenTiming> tokenTimings() const;

    std::string displayName() const override;
    void setPartialTranscriptCallback(PartialTranscriptCallback callback) override;
    std::string getPartialTranscript() override;

    NemotronStreamingConfig config() const;
    // The chunk size whose repository loadModels() fetches.
    std::optional<NemotronChunkSize> requestedChunkSize() const { return requestedChunkSize_; }
    void setConfig(NemotronStreamingConfig config);
    platform::ml::ModelConfiguration mlConfiguration() const;
    void setMlConfiguration(platform::ml::ModelConfiguration configuration);

    std::int64_t processedChunksForTest() const;
    std::int64_t absoluteFrameBaseForTest() const;
    std::size_t bufferedSampleCountForTest() const;
    bool usesFusedDecoderForTest() const;

private:
    struct StreamState;

    Result<void> loadFolderLocked(const std::filesystem::path& folder);
    Result<void> resetStatesLocked();
    bool modelsReadyLocked() const;
    Result<void> processBufferedLocked();
    std::string transcriptLocked() const;

    // The chunk step and the probe (streaming_nemotron_chunk_step.cpp).
    Result<void> processChunkLocked(std::span<const float> chunk);
    Result<bool> probeEncoderLocked();

    mutable std::recursive_mutex mutex_;
    const AppLogger logger_{"NemotronStreaming"};
    const AudioConverter audioConverter_;
    const StreamingEngineEnvironment environment_;
    const std::optional<NemotronChunkSize> requestedChunkSize_;
    platform::ml::ModelConfiguration mlConfiguration_;
    NemotronStreamingConfig config_;

    std::unique_ptr<NemotronMelExtractor> melExtractor_;
    std::shared_ptr<platform::ml::Model> encoder_;
    std::shared_ptr<platform::ml::Model> decoder_;
    std::shared_ptr<platform::ml::Model> joint_;
    std::shared_ptr<platform::ml::Model> decoderJoint_;
    std::shared_ptr<const Tokenizer> tokenizer_;

    std::vector<float> audioBuffer_;
    std::vector<std::int64_t> accumulatedTokenIds_;
    std::vector<TokenTiming> accumulatedTokenTimings_;
    std::vector<TokenTiming> lastFinishTokenTimings_;
    std::int64_t absoluteFrameBase_ = 0;
    std::int64_t processedChunks_ = 0;
    std::unique_ptr<StreamState> state_;

    PartialTranscriptCallback partialCallback_;
};

}  // namespace korvane::speech
