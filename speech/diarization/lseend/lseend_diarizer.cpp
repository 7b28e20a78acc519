#include "speech/diarization/lseend/lseend_diarizer.h"

#include <algorithm>

#include "speech/diarization/lseend/lseend_error.h"

namespace korvane::speech {

namespace {

Unexpected<Error> lseendNotInitialized() {
    return fail(LSEENDError::make(LSEENDError::Kind::notInitialized).toError());
}

}  // namespace

DiarizerTimelineConfig LSEENDDiarizer::defaultTimelineConfig() {
    return DiarizerTimelineConfig::withSpeakers(1, 0.1f);
}

LSEENDDiarizer::LSEENDDiarizer(std::shared_ptr<DiarizerTimeline> timeline, DiarizerTimelineConfig config)
    : timeline_(std::move(timeline)), timelineConfig_(config) {}

Result<std::unique_ptr<LSEENDDiarizer>> LSEENDDiarizer::create(
    std::optional<DiarizerTimelineConfig> timelineConfig) {
    const DiarizerTimelineConfig config = timelineConfig.value_or(defaultTimelineConfig());
    auto timeline = DiarizerTimeline::create(config);
    if (!timeline)
        return fail(timeline.error());
    return std::make_unique<LSEENDDiarizer>(*timeline, config);
}

Result<std::unique_ptr<LSEENDDiarizer>> LSEENDDiarizer::create(
    std::shared_ptr<LSEENDModel> model, std::optional<DiarizerTimelineConfig> timelineConfig) {
    auto config = timelineConfig.value_or(defaultTimelineConfig());
    // The slots and frames come from the model, so a placeholder count serves until then.
    config.numSpeakers = std::max<std::int64_t>(config.numSpeakers, 1);
    auto diarizer = create(config);
    if (!diarizer)
        return diarizer;
    if (auto installed = (*diarizer)->initialize(std::move(model)); !installed)
        return fail(installed.error());
    return diarizer;
}

Result<void> LSEENDDiarizer::initialize(std::shared_ptr<LSEENDModel> model) {
    const LSEENDMetadata& metadata = model->metadata();
    auto session = LSEENDFeatureProvider::make(metadata);
    if (!session)
        return fail(session.error());
    DiarizerTimelineConfig config = timelineConfig_;
    config.numSpeakers = metadata.maxSpeakers;
    config.frameDurationSeconds = metadata.frameDurationSeconds;
    auto timeline = DiarizerTimeline::create(config);
    if (!timeline)
        return fail(timeline.error());
    timelineConfig_ = config;
    model_ = std::move(model);
    session_ = std::move(*session);
    timeline_ = *timeline;
    targetSampleRate_ = metadata.sampleRate;
    modelFrameHz_ = 1.0 / static_cast<double>(metadata.frameDurationSeconds);
    numSpeakers_ = metadata.maxSpeakers;
    session_->reset();
    framesFedToModel_ = 0;
    finalized_ = false;
    return {};
}

HubResult<void> LSEENDDiarizer::initialize(ModelNames::LSEEND::Variant variant,
                                           ModelNames::LSEEND::StepSize stepSize,
                                           const std::optional<std::filesystem::path>& directory,
                                           platform::ml::ComputeUnits computeUnits,
                                           const HubContext* context) {
    auto model = LSEENDModel::load(variant, stepSize, directory, computeUnits, context);
    if (!model)
        return fail(model.error());
    if (auto installed = initialize(*model); !installed)
        return fail(HubError(installed.error()));
    return {};
}

std::int64_t LSEENDDiarizer::numFramesProcessed() const {
    return timeline_->numFinalizedFrames();
}

Result<void> LSEENDDiarizer::addAudio(std::span<const float> samples,
                                      std::optional<double> sourceSampleRate) {
    if (samples.empty())
        return {};
    if (!session_)
        return lseendNotInitialized();
    return session_->addAudio(samples, sourceSampleRate, true);
}

Result<std::optional<DiarizerTimelineUpdate>> LSEENDDiarizer::runModel(bool warmup,
                                                                       const ProgressCallback* progress) {
    if (!session_ || !model_)
        return lseendNotInitialized();
    const LSEENDMetadata& m = model_->metadata();
    const std::int64_t samplesPerChunk = m.hopLength * m.subsampling * m.chunkSize;
    const std::int64_t expectedSamples = session_->readyChunkCount() * samplesPerChunk;
    std::vector<float> collected;
    collected.reserve(static_cast<std::size_t>(session_->readyChunkCount() * m.maxSpeakers * m.chunkSize));
    std::int64_t chunks = 0;
    for (;;) {
        auto input = session_->nextModelInput();
        if (!input)
            return fail(input.error());
        if (!*input)
            break;
        if (warmup) {
            (*input)->warmupFrames = std::clamp<std::int64_t>(m.convDelay - framesFedToModel_, 0, m.chunkSize);
            framesFedToModel_ += m.chunkSize;
        }
        auto probabilities = model_->predict(**input);
        if (!probabilities)
            return fail(probabilities.error());
        collected.insert(collected.end(), probabilities->begin(), probabilities->end());
        ++chunks;
        if (progress && *progress)
            (*progress)(chunks * samplesPerChunk, expectedSamples, chunks);
    }
    if (collected.empty())
        return std::optional<DiarizerTimelineUpdate>();
    auto update = timeline_->addPredictions(std::move(collected), {});
    if (!update)
        return fail(update.error());
    return std::optional<DiarizerTimelineUpdate>(std::move(update).value());
}

Result<std::optional<DiarizerTimelineUpdate>> LSEENDDiarizer::process() {
    return runModel(true, nullptr);
}

Result<std::optional<DiarizerTimelineUpdate>> LSEENDDiarizer::process(
    std::span<const float> samples, std::optional<double> sourceSampleRate) {
    if (auto added = addAudio(samples, sourceSampleRate); !added)
        return fail(added.error());
    return process();
}

Result<void> LSEENDDiarizer::prepareCompleteRun(std::optional<bool> keepingEnrolledSpeakers) {
    if (!session_ || !model_)
        return lseendNotInitialized();
    // Absent: speakers enrolled since the last reset survive; an earlier run's are dropped.
    const bool keep = keepingEnrolledSpeakers.value_or(!timeline_->hasSegments());
    session_->reset();
    framesFedToModel_ = 0;
    finalized_ = false;
    auto held = timeline_->lock();
    timeline_->resetLocked(held, keep);
    return {};
}

Result<std::shared_ptr<DiarizerTimeline>> LSEENDDiarizer::finishCompleteRun(bool finalizeOnCompletion,
                                                                            const ProgressCallback& progress) {
    if (finalizeOnCompletion)
        session_->flush(true);
    if (auto ran = runModel(true, &progress); !ran)
        return fail(ran.error());
    if (finalizeOnCompletion) {
        auto held = timeline_->lock();
        timeline_->finalizeLocked(held);
        finalized_ = true;
    }
    return timeline_;
}

Result<std::shared_ptr<DiarizerTimeline>> LSEENDDiarizer::processComplete(
    std::span<const float> samples, std::optional<double> sourceSampleRate,
    std::optional<bool> keepingEnrolledSpeakers, bool finalizeOnCompletion,
    const ProgressCallback& progress) {
    if (auto prepared = prepareCompleteRun(keepingEnrolledSpeakers); !prepared)
        return fail(prepared.error());
    if (auto added = addAudio(samples, sourceSampleRate); !added)
        return fail(added.error());
    return finishCompleteRun(finalizeOnCompletion, progress);
}

Result<std::shared_ptr<DiarizerTimeline>> LSEENDDiarizer::processComplete(
    const std::filesystem::path& audioFile, std::optional<bool> keepingEnrolledSpeakers,
    bool finalizeOnCompletion, const ProgressCallback& progress) {
    if (auto prepared = prepareCompleteRun(keepingEnrolledSpeakers); !prepared)
        return fail(prepared.error());
    if (auto added = session_->addAudio(audioFile); !added)
        return fail(added.error());
    return finishCompleteRun(finalizeOnCompletion, progress);
}

Result<std::optional<DiarizerTimelineUpdate>> LSEENDDiarizer::finalizeSession() {
    if (finalized_)
        return std::optional<DiarizerTimelineUpdate>();
    if (!session_)
        return lseendNotInitialized();
    session_->flush(true);
    auto update = runModel(true, nullptr);
    if (!update)
        return update;
    auto held = timeline_->lock();
    timeline_->finalizeLocked(held);
    finalized_ = true;
    return update;
}

void LSEENDDiarizer::reset() {
    if (session_)
        session_->reset();
    framesFedToModel_ = 0;
    finalized_ = false;
    auto held = timeline_->lock();
    timeline_->resetLocked(held, false);
}

void LSEENDDiarizer::cleanup() {
    if (session_)
        session_->reset();
    framesFedToModel_ = 0;
    finalized_ = false;
    model_.reset();
    session_.reset();
    targetSampleRate_.reset();
    modelFrameHz_.reset();
    numSpeakers_.reset();
}

}  // namespace korvane::speech
