#include "speech/diarization/offline/sortformer/offline_sortformer_diarizer.h"

#include <algorithm>

#include "speech/audio/audio_converter.h"
#include "speech/diarization/offline/sortformer/offline_sortformer_stitcher.h"
#include "speech/diarization/sortformer/sortformer_error.h"

namespace korvane::speech {

namespace {

AudioMelSpectrogram::Parameters offlineSortformerMelParameters() {
    AudioMelSpectrogram::Parameters parameters;
    parameters.sampleRate = 16000;
    parameters.nFFT = 512;
    parameters.hopLength = 160;
    parameters.winLength = 400;
    parameters.preemph = 0.97f;
    parameters.logFloor = 0x1p-24f;
    parameters.logFloorMode = AudioMelSpectrogram::LogFloorMode::additive;
    parameters.nMels = 128;
    parameters.padTo = 1;
    parameters.windowPeriodic = false;
    return parameters;
}

DiarizerTimelineConfig offlineSortformerTimelineDefaults(const OfflineSortformerConfig& config) {
    auto timeline = DiarizerTimelineConfig::defaults();
    timeline.numSpeakers = config.numSpeakers;
    timeline.frameDurationSeconds = config.frameDurationSeconds();
    return timeline;
}

}  // namespace

OfflineSortformerDiarizer::OfflineSortformerDiarizer(const OfflineSortformerConfig& config,
                                                     std::optional<DiarizerTimelineConfig> timelineConfig)
    : config_(config),
      timelineConfig_(timelineConfig.value_or(offlineSortformerTimelineDefaults(config))),
      melSpectrogram_(std::make_unique<AudioMelSpectrogram>(offlineSortformerMelParameters())) {}

bool OfflineSortformerDiarizer::isAvailable() const {
    std::lock_guard lock(mutex_);
    return models_ != nullptr;
}

void OfflineSortformerDiarizer::initialize(std::shared_ptr<OfflineSortformerModels> models) {
    std::lock_guard lock(mutex_);
    models_ = std::move(models);
}

Result<void> OfflineSortformerDiarizer::loadModels(const std::filesystem::path& modelPath,
                                                   platform::ml::ComputeUnits computeUnits) {
    auto loaded = OfflineSortformerModels::load(config_, modelPath, computeUnits);
    if (!loaded)
        return fail(loaded.error());
    initialize(std::move(loaded).value());
    return {};
}

HubResult<void> OfflineSortformerDiarizer::downloadAndLoadModels(
    platform::ml::ComputeUnits computeUnits, const DownloadProgressHandler& progressHandler,
    const HubContext* context) {
    auto loaded = OfflineSortformerModels::downloadAndLoad(config_, std::nullopt, computeUnits,
                                                           progressHandler, context);
    if (!loaded)
        return fail(loaded.error());
    initialize(std::move(loaded).value());
    return {};
}

Result<std::shared_ptr<DiarizerTimeline>> OfflineSortformerDiarizer::process(
    std::span<const float> samples, std::optional<double> sampleRate) {
    std::lock_guard lock(mutex_);
    if (!models_)
        return fail(SortformerError::make(SortformerError::Kind::notInitialized).toError());
    std::vector<float> audio(samples.begin(), samples.end());
    const double target = static_cast<double>(config_.sampleRate);
    if (sampleRate && *sampleRate != target && !audio.empty()) {
        auto converted = AudioConverter::withSampleRate(target).resample(audio, *sampleRate);
        if (!converted)
            return fail(converted.error().toError());
        audio = std::move(converted).value();
    }
    return processLocked(*models_, std::move(audio));
}

Result<std::shared_ptr<DiarizerTimeline>> OfflineSortformerDiarizer::process(
    const std::filesystem::path& audioFile) {
    auto samples = AudioConverter::withSampleRate(static_cast<double>(config_.sampleRate))
                       .resampleAudioFile(audioFile);
    if (!samples)
        return fail(samples.error().toError());
    return process(*samples);
}

Result<std::shared_ptr<DiarizerTimeline>> OfflineSortformerDiarizer::processLocked(
    OfflineSortformerModels& models, std::vector<float> audio) {
    if (audio.empty())
        return DiarizerTimeline::create(timelineConfig_);
    const MelFeatures mel = melSpectrogram_->computeFlat(audio);
    const std::int64_t totalMel = mel.frames;
    if (totalMel < 1)
        return DiarizerTimeline::create(timelineConfig_);

    const std::int64_t window = config_.windowMelFrames();
    const std::int64_t overlap = std::clamp<std::int64_t>(config_.overlapOutputFrames, 0, config_.windowOutputFrames - 1);
    const std::int64_t step = (config_.windowOutputFrames - overlap) * config_.subsamplingFactor;
    OfflineSortformerStitcher stitcher(config_, totalMel);
    for (std::int64_t start = 0; start < totalMel; start += step) {
        const std::int64_t remaining = totalMel - start;
        const std::int64_t valid = std::min(remaining, window);
        const std::span<const float> slice(mel.values.data() + start * config_.melFeatures,
                                           static_cast<std::size_t>(valid * config_.melFeatures));
        auto predictions = models.predict(slice, valid);
        if (!predictions)
            return fail(predictions.error());
        stitcher.add(*predictions, start, valid);
        if (remaining < window)
            break;
    }
    logger_.info("Offline diarization: {} window(s), {} frames", stitcher.windows(), stitcher.frames());
    return DiarizerTimeline::create(timelineConfig_, stitcher.take(), {}, true);
}

std::vector<std::int64_t> OfflineSortformerDiarizer::bestSpeakerPermutation(
    std::span<const float> previous, std::span<const float> current, std::int64_t frameCount,
    std::int64_t speakerCount) {
    return OfflineSortformerStitcher::bestSpeakerPermutation(previous, current, frameCount, speakerCount);
}

}  // namespace korvane::speech
