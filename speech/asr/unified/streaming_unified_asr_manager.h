#pragma once

// StreamingUnifiedAsrManager: the Parakeet Unified 0.6B model as a streaming recogniser at 320,
// 640, 1120 or 2080 ms latency. Each time a chunk of new audio has arrived it re-encodes a whole
// window (70 frames of past context, the chunk, the look-ahead; UnifiedStreamingWindower) and
// decodes only the encoder frames no earlier window decoded, the decoder's state carrying over so
// that the stream decodes as one sequence. Every frame is decoded exactly once; the frame counter
// moves before a window's decode runs, so a window whose decode failed is not decoded again. The
// buffer keeps at most one window and one chunk of audio.
//
// finish() plans the last, flushing window; afterwards nothing more is planned until reset().
// Token times are stream seconds (frame × 80 ms), one frame long, an earlier token that reaches
// past a later one's start cut back to it.
//
// Model folder "parakeet-unified-en-0.6b": the streaming encoder of the geometry
// ("parakeet_unified_encoder_streaming_70_7_7_int8.mlmodelc" and the like), the decoder, the
// joint and "vocab.json" (unified_model_set.h).
//
// Threads: one operation at a time (a recursive lock); the callback runs inside the operation
// that decoded and may read the engine. Logs under "UnifiedStreaming".

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_result.h"
#include "speech/asr/streaming/streaming_asr_manager.h"
#include "speech/asr/streaming/streaming_engine_environment.h"
#include "speech/asr/unified/unified_config.h"
#include "speech/asr/unified/unified_mel_extractor.h"
#include "speech/asr/unified/unified_model_set.h"
#include "speech/asr/unified/unified_rnnt_decoder.h"
#include "speech/asr/unified/unified_streaming_windower.h"
#include "speech/audio/audio_converter.h"
#include "speech/hub/download_progress.h"

namespace korvane::speech {

class StreamingUnifiedAsrManager final : public StreamingAsrManager {
public:
    explicit StreamingUnifiedAsrManager(
        UnifiedConfig config,
        UnifiedEncoderPrecision encoderPrecision = UnifiedEncoderPrecision::int8,
        std::optional<platform::ml::ModelConfiguration> configuration = std::nullopt,
        StreamingEngineEnvironment environment = {});
    ~StreamingUnifiedAsrManager() override;

    Result<void> loadModels(const std::filesystem::path& folder);
    // Fetches the model set into `baseFolder` (none: the default models root) when files are
    // missing, then loads it; a configuration given replaces the engine's.
    Result<void> loadModels(const std::optional<std::filesystem::path>& baseFolder,
                            std::optional<platform::ml::ModelConfiguration> configuration,
                            const DownloadProgressHandler& progressHandler = {});
    Result<void> loadModels() override;

    std::string displayName() const override;
    Result<void> appendAudio(const PcmBuffer& buffer) override;
    // 16 kHz mono samples; samples that are not finite numbers are refused and none appended.
    Result<void> appendSamples(std::span<const float> samples);
    Result<void> processBufferedAudio() override;
    Result<std::string> finish() override;
    Result<void> reset() override;
    void cleanup() override;
    void setPartialTranscriptCallback(PartialTranscriptCallback callback) override;
    std::string getPartialTranscript() override;
    std::string currentTranscript() const;

    // The token timings decoded since the last drain; the list is emptied.
    std::vector<TokenTiming> drainPendingTokenTimings();
    // The same grouped into words.
    std::vector<WordTiming> drainPendingWordTimings();

    const UnifiedConfig& config() const { return config_; }
    UnifiedEncoderPrecision encoderPrecision() const { return encoderPrecision_; }
    platform::ml::ModelConfiguration mlConfiguration() const;
    void setMlConfiguration(platform::ml::ModelConfiguration configuration);
    std::vector<std::int64_t> accumulatedTokenIds() const;
    std::int64_t processedChunks() const;
    std::size_t bufferedSampleCountForTest() const;
    std::int64_t decodedFramesForTest() const;

private:
    Result<void> loadFolderLocked(const std::filesystem::path& folder);
    Result<void> decodeBuffered(bool isFinal, bool needsTokenizer);
    Result<void> processWindow(const UnifiedStreamingWindow& window);
    void recordEmissions(const std::vector<UnifiedRnntDecoder::Emission>& emissions);
    void trimConsumedSamples();

    mutable std::recursive_mutex mutex_;
    const AppLogger logger_{"UnifiedStreaming"};
    const UnifiedConfig config_;
    const UnifiedEncoderPrecision encoderPrecision_;
    const AudioConverter audioConverter_;
    const StreamingEngineEnvironment environment_;
    platform::ml::ModelConfiguration mlConfiguration_;

    UnifiedModels models_;
    std::optional<UnifiedRnntDecoder> rnntDecoder_;
    std::optional<UnifiedMelExtractor> melFrontEnd_;

    std::vector<float> samples_;
    std::int64_t samplesGlobalStart_ = 0;
    UnifiedStreamingWindower windower_;
    std::vector<std::int64_t> accumulatedTokenIds_;
    std::string transcriptCache_;
    std::vector<TokenTiming> pendingTokenTimings_;
    std::int64_t processedChunks_ = 0;
    PartialTranscriptCallback partialCallback_;
};

}  // namespace korvane::speech
