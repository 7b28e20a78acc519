#pragma once

// SortformerDiarizer: the streaming diarizer over the Sortformer model (the Diarizer interface).
// Audio arrives in pieces or as a whole recording; the front end turns it into mel chunks; each
// chunk runs through the model with the speaker cache and FIFO of the streaming state; the
// chunk's core becomes finalized predictions and its right context tentative ones, handed to the
// timeline for four speaker slots. Ending the session makes everything final. Speakers can be
// enrolled from a sample of their voice (the voice enters the speaker cache, the slot the model
// puts it in is named). The timeline object stays the same for the diarizer's life.
//
// Safe to call from several threads: one lock guards the diarizer for the whole of each
// operation, model inference included; the timeline's lock is taken only inside it (diarizer,
// then timeline), so callers holding the timeline's lock must not call into the diarizer. The
// model loads without the lock. A configuration that does not match the model is logged only.
// Chunks processed before an error stay applied to the streaming state and are counted, and
// their predictions reach the timeline before the error is returned. Logs under
// "SortformerDiarizerPipeline".

#include <memory>
#include <mutex>
#include <optional>

#include "speech/app_logger.h"
#include "speech/diarization/sortformer/sortformer_config.h"
#include "speech/diarization/sortformer/sortformer_features.h"
#include "speech/diarization/sortformer/sortformer_models.h"
#include "speech/diarization/sortformer/sortformer_state_updater.h"
#include "speech/diarization/timeline/diarizer.h"

namespace korvane::speech {

class SortformerDiarizer final : public Diarizer {
public:
    // The timeline takes the given configuration with the model's four slots. Refused with
    // SortformerError::configurationError for a configuration the diarizer cannot run.
    static Result<std::shared_ptr<SortformerDiarizer>> create(
        const SortformerConfig& config = SortformerConfig::defaults(),
        const DiarizerTimelineConfig& timelineConfig = DiarizerTimelineConfig::defaults());

    // Loads the model from a local path (without the lock) and installs it.
    Result<void> initialize(const std::filesystem::path& mainModelPath,
                            std::optional<platform::ml::ComputeUnits> computeUnits = std::nullopt);
    // Installs loaded models: a fresh streaming state and counters, the timeline's speakers
    // dropped.
    void initialize(std::shared_ptr<SortformerModels> models);

    const SortformerConfig& config() const { return config_; }
    SortformerStreamingState state() const;

    bool isAvailable() const override;
    std::int64_t numFramesProcessed() const override;
    std::optional<std::int64_t> targetSampleRate() const override;
    std::optional<double> modelFrameHz() const override;
    std::optional<std::int64_t> numSpeakers() const override;
    std::shared_ptr<DiarizerTimeline> timeline() const override { return timeline_; }

    // Audio after finalizeSession() is dropped with one warning per session.
    Result<void> addAudio(std::span<const float> samples,
                          std::optional<double> sourceSampleRate = std::nullopt) override;
    Result<std::optional<DiarizerTimelineUpdate>> process() override;
    Result<std::optional<DiarizerTimelineUpdate>> process(
        std::span<const float> samples, std::optional<double> sourceSampleRate = std::nullopt) override;
    Result<std::shared_ptr<DiarizerTimeline>> processComplete(
        std::span<const float> samples, std::optional<double> sourceSampleRate,
        std::optional<bool> keepingEnrolledSpeakers, bool finalizeOnCompletion,
        const ProgressCallback& progress = {}) override;
    Result<std::shared_ptr<DiarizerTimeline>> processComplete(
        const std::filesystem::path& audioFile, std::optional<bool> keepingEnrolledSpeakers,
        bool finalizeOnCompletion, const ProgressCallback& progress = {}) override;
    void reset() override;
    void cleanup() override;
    Result<std::shared_ptr<DiarizerSpeaker>> enrollSpeaker(
        std::span<const float> samples, std::optional<double> sourceSampleRate,
        std::optional<std::string> name, bool overwritingAssignedSpeakerName) override;
    Result<std::optional<DiarizerTimelineUpdate>> finalizeSession() override;

    SortformerDiarizer(const SortformerConfig& config, std::shared_ptr<DiarizerTimeline> timeline);

private:
    struct ChunkRun {
        // Present when a confirmed prediction was collected.
        std::optional<DiarizerChunkResult> result;
        // The error that ended the run, after `result`'s chunks.
        std::optional<Error> error;
    };

    void installLocked(std::shared_ptr<SortformerModels> models);
    void checkModel(const SortformerModels& models) const;
    void resetCountersLocked(bool keepingSpeakers);
    ChunkRun runReadyChunksLocked();
    Result<std::optional<DiarizerTimelineUpdate>> processLocked();
    Result<std::shared_ptr<DiarizerTimeline>> processCompleteLocked(
        std::span<const float> samples, std::optional<bool> keepingEnrolledSpeakers,
        bool finalizeOnCompletion, const ProgressCallback& progress);
    Result<std::shared_ptr<DiarizerSpeaker>> enrollLocked(std::span<const float> samples,
                                                          const std::optional<std::string>& name,
                                                          bool overwriting);
    Result<std::vector<float>> resampled(std::span<const float> samples,
                                         std::optional<double> sourceSampleRate) const;

    mutable std::mutex mutex_;
    const std::shared_ptr<DiarizerTimeline> timeline_;
    SortformerStreamingState state_;
    std::int64_t numFramesProcessed_ = 0;
    bool finalized_ = false;
    bool warnedDroppedAudio_ = false;
    const SortformerConfig config_;
    AppLogger logger_{"SortformerDiarizerPipeline"};
    const SortformerStateUpdater stateUpdater_;
    std::shared_ptr<SortformerModels> models_;
    SortformerFeatureStream features_;
    std::int64_t diarizerChunkIndex_ = 0;
};

}  // namespace korvane::speech
