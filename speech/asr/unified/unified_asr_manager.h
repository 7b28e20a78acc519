#pragma once

// UnifiedAsrManager: the Parakeet Unified 0.6B model over whole recordings. The audio is cut into
// windows of 239,360 samples (14.96 s) that overlap by 32,000 (2 s) (UnifiedBatchLayout); each
// window is encoded on its own (240,000 samples, 1,501 mel frames) and decoded from a fresh
// decoder, and the windows' timed tokens are joined with the batch recogniser's chunk merge, which
// keeps one copy of what an overlap heard twice. Through the streaming interface it only buffers:
// everything is transcribed at finish(), which consumes the buffer only when it succeeds, so a
// failed finish can be retried on the same audio. Samples that are not finite numbers are
// refused (ASRError::invalidAudioData) before any window runs.
//
// Model folder "parakeet-unified-en-0.6b": "parakeet_unified_encoder_int8.mlmodelc" (int8) or
// "parakeet_unified_encoder.mlmodelc" (fp16), "parakeet_unified_decoder.mlmodelc",
// "parakeet_unified_joint_decision_single_step.mlmodelc", "vocab.json" (unified_model_set.h).
//
// Threads: one operation at a time (a lock); the callback runs inside finish() with the final
// text. Logs under "UnifiedOffline".

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_result.h"
#include "speech/asr/decode/token_record.h"
#include "speech/asr/streaming/streaming_asr_manager.h"
#include "speech/asr/streaming/streaming_engine_environment.h"
#include "speech/asr/unified/unified_config.h"
#include "speech/asr/unified/unified_mel_extractor.h"
#include "speech/asr/unified/unified_model_set.h"
#include "speech/asr/unified/unified_rnnt_decoder.h"
#include "speech/audio/audio_converter.h"
#include "speech/hub/download_progress.h"

namespace korvane::speech {

class UnifiedAsrManager final : public StreamingAsrManager {
public:
    struct TranscriptionWithTimings {
        std::string text;
        std::vector<TokenTiming> tokenTimings;
    };

    explicit UnifiedAsrManager(
        UnifiedConfig config = UnifiedConfig::parakeet(13, 13),
        UnifiedEncoderPrecision encoderPrecision = UnifiedEncoderPrecision::int8,
        std::optional<platform::ml::ModelConfiguration> configuration = std::nullopt,
        StreamingEngineEnvironment environment = {});
    ~UnifiedAsrManager() override;

    Result<void> loadModels(const std::filesystem::path& folder);
    // Fetches the model set into `baseFolder` (none: the default models root) when files are
    // missing, then loads it; a configuration given replaces the engine's.
    Result<void> loadModels(const std::optional<std::filesystem::path>& baseFolder,
                            std::optional<platform::ml::ModelConfiguration> configuration,
                            const DownloadProgressHandler& progressHandler = {});
    Result<void> loadModels() override;

    // 16 kHz samples in, the transcript out.
    Result<std::string> transcribe(std::span<const float> samples);
    // A buffer of any format, converted first.
    Result<std::string> transcribe(const PcmBuffer& buffer);
    Result<TranscriptionWithTimings> transcribeWithTimings(std::span<const float> samples);

    // One timing per token with a piece: 80 ms from its frame, an earlier timing that reaches
    // past its start cut back to it; the last cut back to `audioDuration` when it ends after it.
    static std::vector<TokenTiming> buildTokenTimings(
        const std::vector<TokenRecord>& tokens,
        const std::unordered_map<std::int64_t, std::string>& vocabulary,
        std::optional<double> audioDuration, double secondsPerFrame);

    // The streaming interface.
    std::string displayName() const override;
    Result<void> appendAudio(const PcmBuffer& buffer) override;
    // Does nothing: all the work happens in finish().
    Result<void> processBufferedAudio() override;
    Result<std::string> finish() override;
    Result<void> reset() override;
    void cleanup() override;
    void setPartialTranscriptCallback(PartialTranscriptCallback callback) override;
    // The last transcript finish() produced.
    std::string getPartialTranscript() override;

    const UnifiedConfig& config() const { return config_; }
    UnifiedEncoderPrecision encoderPrecision() const { return encoderPrecision_; }
    platform::ml::ModelConfiguration mlConfiguration() const;
    void setMlConfiguration(platform::ml::ModelConfiguration configuration);
    std::size_t bufferedSampleCountForTest() const;

private:
    Result<void> loadFolderLocked(const std::filesystem::path& folder);
    Result<std::vector<TokenRecord>> decodeWindows(std::span<const float> samples);
    Result<std::vector<TokenRecord>> decodeWindow(std::span<const float> samples,
                                                  std::int64_t start, std::int64_t end);
    Result<std::string> transcribeLocked(std::span<const float> samples);
    std::string textOf(const std::vector<TokenRecord>& tokens) const;

    mutable std::recursive_mutex mutex_;
    const AppLogger logger_{"UnifiedOffline"};
    const UnifiedConfig config_;
    const UnifiedEncoderPrecision encoderPrecision_;
    const UnifiedBatchLayout layout_;
    const AudioConverter audioConverter_;
    const StreamingEngineEnvironment environment_;
    platform::ml::ModelConfiguration mlConfiguration_;

    UnifiedModels models_;
    std::optional<UnifiedRnntDecoder> rnntDecoder_;
    std::optional<UnifiedMelExtractor> melFrontEnd_;

    std::vector<float> bufferedSamples_;
    std::string lastTranscript_;
    PartialTranscriptCallback partialCallback_;
};

}  // namespace korvane::speech
