#pragma once

// LSEENDDiarizer: the streaming diarizer over the LS-EEND model (the Diarizer interface). Audio
// arrives in pieces; the feature stream cuts it into model inputs; every ready chunk runs through
// the model (whose recurrent state advances in place) and its per-frame probabilities go to the
// timeline, all as finalized predictions (LS-EEND makes no tentative ones). The first convDelay
// output frames after a reset are warm-up and dropped. A whole recording or file runs in one call;
// a speaker can be enrolled from a sample of their voice while a stream runs (the voice stays in
// the model's state, its slot is named). Installing a model makes a new timeline of the model's
// speaker count and frame length, dropping the old one with its speakers.
//
// No lock of its own: one caller at a time. It relies on the feature stream's lock, the model's
// lock and the timeline's lock, which it takes itself around the timeline's reset and
// finalization. Logs under "LSEENDDiarizer".

#include <memory>
#include <optional>

#include "speech/app_logger.h"
#include "speech/diarization/lseend/lseend_feature_provider.h"
#include "speech/diarization/lseend/lseend_model.h"
#include "speech/diarization/timeline/diarizer.h"

namespace korvane::speech {

class LSEENDDiarizer final : public Diarizer {
public:
    // One slot of 0.1 s frames, thresholds 0.5, no pads or minimums: what a diarizer without a
    // timeline configuration of its caller's uses (with the model's speakers and frame length).
    static DiarizerTimelineConfig defaultTimelineConfig();

    // Without a model. A configuration without a speaker slot is refused.
    static Result<std::unique_ptr<LSEENDDiarizer>> create(
        std::optional<DiarizerTimelineConfig> timelineConfig = std::nullopt);
    // With a model installed.
    static Result<std::unique_ptr<LSEENDDiarizer>> create(
        std::shared_ptr<LSEENDModel> model,
        std::optional<DiarizerTimelineConfig> timelineConfig = std::nullopt);

    // Installs a model: a fresh feature stream, a new timeline, counters back to 0. A stream
    // that cannot be made leaves the diarizer as it was.
    Result<void> initialize(std::shared_ptr<LSEENDModel> model);
    // LSEENDModel::load, then initialize(model).
    HubResult<void> initialize(ModelNames::LSEEND::Variant variant,
                               ModelNames::LSEEND::StepSize stepSize,
                               const std::optional<std::filesystem::path>& directory,
                               platform::ml::ComputeUnits computeUnits,
                               const HubContext* context = nullptr);

    bool isAvailable() const override { return model_ != nullptr; }
    // The timeline's finalized frames.
    std::int64_t numFramesProcessed() const override;
    std::optional<std::int64_t> targetSampleRate() const override { return targetSampleRate_; }
    std::optional<double> modelFrameHz() const override { return modelFrameHz_; }
    std::optional<std::int64_t> numSpeakers() const override { return numSpeakers_; }
    std::shared_ptr<DiarizerTimeline> timeline() const override { return timeline_; }

    // Empty samples are accepted even without a model; audio after finalizeSession is taken.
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
    // Without a place for the speaker (no speech, or every voice heard already named and no
    // overwriting), or after an error, the stream and the timeline are as they were before.
    Result<std::shared_ptr<DiarizerSpeaker>> enrollSpeaker(
        std::span<const float> samples, std::optional<double> sourceSampleRate,
        std::optional<std::string> name, bool overwritingAssignedSpeakerName) override;
    Result<std::optional<DiarizerTimelineUpdate>> finalizeSession() override;

    explicit LSEENDDiarizer(std::shared_ptr<DiarizerTimeline> timeline, DiarizerTimelineConfig config);

private:
    Result<std::optional<DiarizerTimelineUpdate>> runModel(bool warmup, const ProgressCallback* progress);
    Result<void> prepareCompleteRun(std::optional<bool> keepingEnrolledSpeakers);
    Result<std::shared_ptr<DiarizerTimeline>> finishCompleteRun(bool finalizeOnCompletion,
                                                                const ProgressCallback& progress);
    Result<std::shared_ptr<DiarizerSpeaker>> enrolFromSnapshots(
        std::span<const float> samples, std::optional<double> sourceSampleRate,
        const std::optional<std::string>& name, bool overwriting);

    std::shared_ptr<LSEENDModel> model_;
    std::unique_ptr<LSEENDFeatureProvider> session_;
    std::shared_ptr<DiarizerTimeline> timeline_;
    std::optional<std::int64_t> targetSampleRate_;
    std::optional<double> modelFrameHz_;
    std::optional<std::int64_t> numSpeakers_;
    std::int64_t framesFedToModel_ = 0;
    DiarizerTimelineConfig timelineConfig_;
    bool finalized_ = false;
    AppLogger logger_{"LSEENDDiarizer"};
};

}  // namespace korvane::speech
