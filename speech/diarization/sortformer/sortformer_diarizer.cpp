#include "speech/diarization/sortformer/sortformer_diarizer.h"

#include <fmt/core.h>

#include <cstdio>

#include "speech/audio/audio_converter.h"
#include "speech/diarization/sortformer/sortformer_error.h"

namespace korvane::speech {

namespace {

constexpr std::int64_t kSortformerSpeakers = SortformerConfig::numSpeakers;

Unexpected<Error> sortformerNotInitialized() {
    return fail(SortformerError::make(SortformerError::Kind::notInitialized).toError());
}

// Right context rounded up and left context rounded half up, in diarizer frames.
std::int64_t sortformerContextFrames(std::int64_t melFrames, bool roundUp) {
    const std::int64_t sub = SortformerConfig::subsamplingFactor;
    return roundUp ? (melFrames + sub - 1) / sub : (melFrames + sub / 2) / sub;
}

}  // namespace

Result<std::shared_ptr<SortformerDiarizer>> SortformerDiarizer::create(
    const SortformerConfig& config, const DiarizerTimelineConfig& timelineConfig) {
    if (auto valid = config.validate(); !valid)
        return fail(valid.error());
    DiarizerTimelineConfig slots = timelineConfig;
    slots.numSpeakers = SortformerConfig::numSpeakers;
    auto timeline = DiarizerTimeline::create(slots);
    if (!timeline)
        return fail(timeline.error());
    return std::make_shared<SortformerDiarizer>(config, *timeline);
}

SortformerDiarizer::SortformerDiarizer(const SortformerConfig& config,
                                       std::shared_ptr<DiarizerTimeline> timeline)
    : timeline_(std::move(timeline)),
      state_(SortformerStreamingState::initial(config)),
      config_(config),
      stateUpdater_(config),
      features_(config) {}

Result<void> SortformerDiarizer::initialize(const std::filesystem::path& mainModelPath,
                                            std::optional<platform::ml::ComputeUnits> computeUnits) {
    logger_.info("Initializing Sortformer diarizer (combined pipeline mode)");
    auto models = SortformerModels::load(config_, mainModelPath, computeUnits);
    if (!models)
        return fail(models.error());
    checkModel(**models);
    const double seconds = (*models)->compilationDuration();
    {
        std::lock_guard guard(mutex_);
        installLocked(*models);
    }
    logger_.info("Sortformer initialized in {:.2f}s", seconds);
    return {};
}

void SortformerDiarizer::initialize(std::shared_ptr<SortformerModels> models) {
    checkModel(*models);
    std::lock_guard guard(mutex_);
    installLocked(std::move(models));
    logger_.info("Sortformer initialized with pre-loaded models");
}

void SortformerDiarizer::installLocked(std::shared_ptr<SortformerModels> models) {
    models_ = std::move(models);
    state_ = SortformerStreamingState::initial(config_);
    resetCountersLocked(false);
}

void SortformerDiarizer::checkModel(const SortformerModels& models) const {
    const auto embedded = models.embeddedConfig();
    const SortformerModels::EmbeddedConfig ours{config_.chunkLen, config_.chunkLeftContext,
                                                config_.chunkRightContext, config_.fifoLen,
                                                config_.spkcacheLen};
    if (!embedded || *embedded == ours)
        return;
    logger_.error(
        "Sortformer config mismatch — diarizer config does not match the loaded model. This "
        "produces incorrect and much slower diarization (issue #726). diarizer(chunkLen={}, "
        "leftCtx={}, rightCtx={}, fifoLen={}, spkcacheLen={}) vs model(chunkLen={}, leftCtx={}, "
        "rightCtx={}, fifoLen={}, spkcacheLen={}). Construct SortformerDiarizer with the "
        "SortformerConfig matching the model variant.",
        ours.chunkLen, ours.chunkLeftContext, ours.chunkRightContext, ours.fifoLen, ours.spkcacheLen,
        embedded->chunkLen, embedded->chunkLeftContext, embedded->chunkRightContext,
        embedded->fifoLen, embedded->spkcacheLen);
}

void SortformerDiarizer::resetCountersLocked(bool keepingSpeakers) {
    features_.reset();
    warnedDroppedAudio_ = false;
    diarizerChunkIndex_ = 0;
    numFramesProcessed_ = 0;
    finalized_ = false;
    {
        auto held = timeline_->lock();
        timeline_->resetLocked(held, keepingSpeakers);
    }
    features_.reserve();
}

SortformerStreamingState SortformerDiarizer::state() const {
    std::lock_guard guard(mutex_);
    return state_;
}

bool SortformerDiarizer::isAvailable() const {
    std::lock_guard guard(mutex_);
    return models_ != nullptr;
}

std::int64_t SortformerDiarizer::numFramesProcessed() const {
    std::lock_guard guard(mutex_);
    return numFramesProcessed_;
}

std::optional<std::int64_t> SortformerDiarizer::targetSampleRate() const {
    return SortformerConfig::sampleRate;
}

std::optional<double> SortformerDiarizer::modelFrameHz() const {
    return 1.0 / static_cast<double>(config_.frameDurationSeconds());
}

std::optional<std::int64_t> SortformerDiarizer::numSpeakers() const {
    return SortformerConfig::numSpeakers;
}

Result<std::vector<float>> SortformerDiarizer::resampled(
    std::span<const float> samples, std::optional<double> sourceSampleRate) const {
    const auto target = static_cast<double>(SortformerConfig::sampleRate);
    if (!sourceSampleRate || *sourceSampleRate == target)
        return std::vector<float>(samples.begin(), samples.end());
    auto converted = AudioConverter::withSampleRate(target).resample(samples, *sourceSampleRate);
    if (!converted)
        return fail(converted.error().toError());
    return std::move(converted).value();
}

Result<void> SortformerDiarizer::addAudio(std::span<const float> samples,
                                          std::optional<double> sourceSampleRate) {
    std::lock_guard guard(mutex_);
    if (features_.isClosed()) {
        if (!warnedDroppedAudio_) {
            logger_.warning("Audio added after finalizeSession is ignored; call reset() to start a "
                            "new session");
            warnedDroppedAudio_ = true;
        }
        return {};
    }
    auto audio = resampled(samples, sourceSampleRate);
    if (!audio)
        return fail(audio.error());
    features_.append(*audio);
    return {};
}

SortformerDiarizer::ChunkRun SortformerDiarizer::runReadyChunksLocked() {
    ChunkRun run;
    if (!models_) {
        run.error = SortformerError::make(SortformerError::Kind::notInitialized).toError();
        return run;
    }
    DiarizerChunkResult collected;
    collected.startFrame = numFramesProcessed_;
    bool confirmedAny = false;
    while (auto chunk = features_.nextChunk()) {
        auto output = models_->runMainModel(chunk->features, chunk->frameCount, state_.spkcache,
                                            state_.spkcacheLength, state_.fifo, state_.fifoLength);
        if (!output) {
            run.error = output.error();
            break;
        }
        const auto kept = static_cast<std::size_t>(
            std::min<std::int64_t>(output->chunkLength * SortformerConfig::preEncoderDims,
                                   static_cast<std::int64_t>(output->chunkEmbeddings.size())));
        const std::int64_t leftContext = diarizerChunkIndex_ == 0 ? 0 : config_.chunkLeftContext;
        auto update = stateUpdater_.streamingUpdate(
            state_, std::span<const float>(output->chunkEmbeddings).first(kept), output->predictions,
            leftContext, config_.chunkRightContext);
        if (!update) {
            run.error = update.error();
            break;
        }
        collected.finalizedPredictions.insert(collected.finalizedPredictions.end(),
                                              update->confirmed.begin(), update->confirmed.end());
        collected.finalizedFrameCount += update->confirmedFrameCount();
        collected.tentativePredictions = std::move(update->tentative);
        collected.tentativeFrameCount =
            static_cast<std::int64_t>(collected.tentativePredictions.size()) / kSortformerSpeakers;
        confirmedAny = confirmedAny || !update->confirmed.empty();
        ++diarizerChunkIndex_;
    }
    if (confirmedAny)
        run.result = std::move(collected);
    return run;
}

Result<std::optional<DiarizerTimelineUpdate>> SortformerDiarizer::processLocked() {
    if (!models_)
        return sortformerNotInitialized();
    ChunkRun run = runReadyChunksLocked();
    std::optional<DiarizerTimelineUpdate> update;
    if (run.result) {
        // What earlier chunks made reaches the timeline even when a later chunk failed.
        numFramesProcessed_ += run.result->finalizedFrameCount;
        auto held = timeline_->lock();
        auto added = timeline_->addChunkLocked(held, std::move(*run.result));
        if (!added)
            return fail(added.error());
        update = std::move(added).value();
    }
    if (run.error)
        return fail(*run.error);
    return update;
}

Result<std::optional<DiarizerTimelineUpdate>> SortformerDiarizer::process() {
    std::lock_guard guard(mutex_);
    return processLocked();
}

Result<std::optional<DiarizerTimelineUpdate>> SortformerDiarizer::process(
    std::span<const float> samples, std::optional<double> sourceSampleRate) {
    if (auto added = addAudio(samples, sourceSampleRate); !added)
        return fail(added.error());
    std::lock_guard guard(mutex_);
    if (finalized_)
        return std::optional<DiarizerTimelineUpdate>();
    return processLocked();
}

Result<std::optional<DiarizerTimelineUpdate>> SortformerDiarizer::finalizeSession() {
    std::lock_guard guard(mutex_);
    if (!models_)
        return sortformerNotInitialized();
    if (finalized_)
        return std::optional<DiarizerTimelineUpdate>();
    features_.close();
    std::vector<float> finalized;
    std::vector<float> tentative;
    bool first = true;
    std::optional<Error> failure;
    for (;;) {
        ChunkRun run = runReadyChunksLocked();
        if (run.result) {
            finalized.insert(finalized.end(), run.result->finalizedPredictions.begin(),
                             run.result->finalizedPredictions.end());
            numFramesProcessed_ += run.result->finalizedFrameCount;
            tentative = std::move(run.result->tentativePredictions);
        } else if (first) {
            tentative = timeline_->tentativePredictions();
        }
        first = false;
        if (run.error) {
            failure = run.error;
            break;
        }
        if (!run.result)
            break;
    }
    if (!failure) {
        finalized.insert(finalized.end(), tentative.begin(), tentative.end());
        numFramesProcessed_ += static_cast<std::int64_t>(tentative.size()) / kSortformerSpeakers;
    }
    std::optional<DiarizerTimelineUpdate> update;
    if (!finalized.empty()) {
        auto added = timeline_->addPredictions(std::move(finalized), {});
        if (!added)
            return fail(added.error());
        update = std::move(added).value();
    }
    if (failure)
        return fail(*failure);
    {
        auto held = timeline_->lock();
        timeline_->finalizeLocked(held);
    }
    finalized_ = true;
    return update;
}

Result<std::shared_ptr<DiarizerTimeline>> SortformerDiarizer::processComplete(
    std::span<const float> samples, std::optional<double> sourceSampleRate,
    std::optional<bool> keepingEnrolledSpeakers, bool finalizeOnCompletion,
    const ProgressCallback& progress) {
    auto audio = resampled(samples, sourceSampleRate);
    if (!audio)
        return fail(audio.error());
    std::lock_guard guard(mutex_);
    return processCompleteLocked(*audio, keepingEnrolledSpeakers, finalizeOnCompletion, progress);
}

Result<std::shared_ptr<DiarizerTimeline>> SortformerDiarizer::processComplete(
    const std::filesystem::path& audioFile, std::optional<bool> keepingEnrolledSpeakers,
    bool finalizeOnCompletion, const ProgressCallback& progress) {
    auto audio = AudioConverter::withSampleRate(static_cast<double>(SortformerConfig::sampleRate))
                     .resampleAudioFile(audioFile);
    if (!audio)
        return fail(audio.error().toError());
    std::lock_guard guard(mutex_);
    return processCompleteLocked(*audio, keepingEnrolledSpeakers, finalizeOnCompletion, progress);
}

Result<std::shared_ptr<DiarizerTimeline>> SortformerDiarizer::processCompleteLocked(
    std::span<const float> samples, std::optional<bool> keepingEnrolledSpeakers,
    bool finalizeOnCompletion, const ProgressCallback& progress) {
    if (!models_)
        return sortformerNotInitialized();
    // Absent: keep only what an enrolment left (nothing streamed since the last reset).
    const bool keep = keepingEnrolledSpeakers.value_or(features_.realSamplesReceived() == 0 &&
                                                       diarizerChunkIndex_ == 0);
    if (!keep)
        state_ = SortformerStreamingState::initial(config_);
    resetCountersLocked(keep);
    SortformerFeatureLoader loader(config_, samples);
    std::vector<float> finalized;
    std::vector<float> tentative;
    const auto total = static_cast<std::int64_t>(samples.size());
    std::int64_t chunks = 0;
    while (auto chunk = loader.next()) {
        auto output = models_->runMainModel(chunk->features, chunk->frameCount, state_.spkcache,
                                            state_.spkcacheLength, state_.fifo, state_.fifoLength);
        if (!output)
            return fail(output.error());
        const auto kept = static_cast<std::size_t>(
            std::min<std::int64_t>(output->chunkLength * SortformerConfig::preEncoderDims,
                                   static_cast<std::int64_t>(output->chunkEmbeddings.size())));
        auto update = stateUpdater_.streamingUpdate(
            state_, std::span<const float>(output->chunkEmbeddings).first(kept), output->predictions,
            sortformerContextFrames(chunk->leftOffset, false),
            sortformerContextFrames(chunk->rightOffset, true));
        if (!update)
            return fail(update.error());
        finalized.insert(finalized.end(), update->confirmed.begin(), update->confirmed.end());
        tentative = std::move(update->tentative);
        ++diarizerChunkIndex_;
        ++chunks;
        if (progress) {
            progress(std::min(total, diarizerChunkIndex_ * config_.chunkLen *
                                         SortformerConfig::subsamplingFactor *
                                         SortformerConfig::melStride),
                     total, chunks);
        }
    }
    const auto values = static_cast<std::int64_t>(finalized.size() + tentative.size());
    numFramesProcessed_ = values / kSortformerSpeakers;
    if (config_.debugMode) {
        std::printf("[DEBUG] Phase 2 complete: diarizerChunks=%lld, totalProbs=%lld, totalFrames=%lld\n",
                    static_cast<long long>(diarizerChunkIndex_), static_cast<long long>(values),
                    static_cast<long long>(numFramesProcessed_));
        std::fflush(stdout);
    }
    auto replaced = timeline_->replacePredictions(std::move(finalized), std::move(tentative), keep,
                                                  finalizeOnCompletion);
    if (!replaced)
        return fail(replaced.error());
    return timeline_;
}

void SortformerDiarizer::reset() {
    std::lock_guard guard(mutex_);
    state_ = SortformerStreamingState::initial(config_);
    resetCountersLocked(false);
    logger_.debug("Sortformer state reset");
}

void SortformerDiarizer::cleanup() {
    std::lock_guard guard(mutex_);
    models_.reset();
    state_ = SortformerStreamingState::cleared();
    resetCountersLocked(false);
    logger_.info("Sortformer resources cleaned up");
}

}  // namespace korvane::speech
