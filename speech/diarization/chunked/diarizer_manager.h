#pragma once

// DiarizerManager: who talks when in 16 kHz mono audio, with a speaker database that gives the
// same voice the same id across calls. The audio is cut into chunks (10 s by default); per chunk
// the segmentation model gives the activity of up to three local speakers per 16.875 ms frame,
// one embedding per local speaker is made from the frames where it talks alone, the speaker
// database assigns each embedding to a known speaker or creates one, and each assigned local
// speaker's activity becomes TimedSpeakerSegments (runs above 0.3, or 0.15 while another speaker
// is above 0.3, of at least minSpeechDuration). The segments of all chunks come back sorted by
// start time. Overlapping chunks report the speech they share twice.
//
// Every operation is synchronous on the caller's thread, model predictions and the progress
// callback included. Not safe for simultaneous use: calls must not overlap (the database changes
// during every chunk). The models may be shared with other diarizers. Logs under "Diarizer".

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/diarization/chunked/audio_validation.h"
#include "speech/diarization/chunked/diarization_result.h"
#include "speech/diarization/chunked/diarizer_config.h"
#include "speech/diarization/chunked/diarizer_models.h"
#include "speech/diarization/chunked/embedding_extractor.h"
#include "speech/diarization/chunked/segmentation_processor.h"
#include "speech/diarization/speakers/speaker_manager.h"

namespace korvane::speech {

class DiarizerManager {
public:
    // Segmentation frames: a step of 270 samples and a window of 991 at 16 kHz.
    static constexpr float frameStepSeconds = 0.016875f;
    static constexpr float frameWindowSeconds = 0.0619375f;
    static constexpr std::int64_t segmentationSamples = 160000;
    static constexpr std::int64_t sampleRate = 16000;

    using ProgressCallback = std::function<void(double fraction)>;

    // The database assigns below 1.2 x the clustering threshold and updates embeddings below
    // 0.8 x it.
    explicit DiarizerManager(DiarizerConfig config = {});

    const DiarizerConfig& config() const { return config_; }
    // True when models are installed.
    bool isAvailable() const { return models_.has_value(); }
    const std::optional<DiarizerModels>& models() const { return models_; }
    SpeakerManager& speakerManager() { return speakerManager_; }
    const SpeakerManager& speakerManager() const { return speakerManager_; }
    EmbeddingExtractor* embeddingExtractor() { return embeddingExtractor_.get(); }
    void setEmbeddingExtractor(std::unique_ptr<EmbeddingExtractor> extractor) {
        embeddingExtractor_ = std::move(extractor);
    }

    // Installs the models (replacing earlier ones) with a new embedding extractor over them.
    void initialize(DiarizerModels models);
    // Drops the models; the extractor and the speaker database stay.
    void cleanup();

    bool validateEmbedding(std::span<const float> embedding) const;
    AudioValidationResult validateAudio(std::span<const float> samples) const;
    // Loads known speakers in skip mode, permanent ones preserved.
    void initializeKnownSpeakers(const std::vector<Speaker>& speakers);

    // The embedding of 16 kHz audio of one speaker, every segmentation frame of the mask set.
    // Errors: DiarizerError::notInitialized, processingFailed "Cannot determine segmentation
    // frame count from model output shape", embeddingExtractionFailed, the extractor's own.
    Result<std::vector<float>> extractSpeakerEmbedding(std::span<const float> audio);

    // Diarizes `samples`, the first sample at `atTime` seconds on the caller's time line.
    // Errors: DiarizerError::notInitialized before the audio is touched; processingFailed for a
    // sample rate other than 16 kHz, for chunk settings that give no positive step or a chunk
    // longer than the segmentation model's 160000 samples; any error of a chunk's models, which
    // ends the call (speakers already created or updated stay in the database).
    Result<DiarizationResult> performCompleteDiarization(std::span<const float> samples,
                                                         std::int64_t sampleRate = 16000,
                                                         double atTime = 0,
                                                         const ProgressCallback& progress = {});

private:
    struct ChunkOutcome {
        std::vector<TimedSpeakerSegment> segments;
        double segmentationSeconds = 0;
        double embeddingSeconds = 0;
        double clusteringSeconds = 0;
    };

    Result<ChunkOutcome> processChunk(std::span<const float> chunk, std::vector<float>& buffer,
                                      double chunkStart);
    std::vector<TimedSpeakerSegment> buildSegments(
        const std::vector<std::array<float, 3>>& activity,
        const std::vector<std::vector<float>>& embeddings, const std::vector<std::string>& labels,
        const std::vector<float>& activities, double chunkStart) const;

    AppLogger logger_{"Diarizer"};
    DiarizerConfig config_;
    std::optional<DiarizerModels> models_;
    SegmentationProcessor segmentationProcessor_;
    std::unique_ptr<EmbeddingExtractor> embeddingExtractor_;
    SpeakerManager speakerManager_;
};

}  // namespace korvane::speech
