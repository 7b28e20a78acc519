#include "speech/diarization/offline/sortformer/offline_sortformer_diarizer.h"

#include <algorithm>
#include <limits>

#include "speech/audio/audio_converter.h"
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

// Visits the permutations of `order` from position `depth` on, in the order of swapping each
// later element into place: the identity comes first.
template <class Visit>
void visitSpeakerPermutations(std::vector<std::int64_t>& order, std::size_t depth, Visit& visit) {
    if (depth == order.size()) {
        visit(order);
        return;
    }
    for (std::size_t at = depth; at < order.size(); ++at) {
        std::swap(order[depth], order[at]);
        visitSpeakerPermutations(order, depth + 1, visit);
        std::swap(order[depth], order[at]);
    }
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

    const std::int64_t outputFrames = config_.windowOutputFrames;
    const std::int64_t k = config_.subsamplingFactor;
    const std::int64_t speakers = config_.numSpeakers;
    const std::int64_t bands = config_.melFeatures;
    const std::int64_t window = outputFrames * k;
    const std::int64_t overlapRaw = std::min(outputFrames - 1, config_.overlapOutputFrames);
    const std::int64_t overlap = std::max<std::int64_t>(0, overlapRaw);
    const std::int64_t step = (outputFrames - overlap) * k;
    const std::int64_t frames = (totalMel + k - 1) / k;

    std::vector<float> stitched(static_cast<std::size_t>(frames * speakers), 0.0f);
    std::vector<bool> filled(static_cast<std::size_t>(frames), false);
    std::int64_t windows = 0;
    for (std::int64_t start = 0; start < totalMel;) {
        const std::int64_t remaining = totalMel - start;
        const std::int64_t valid = std::min(remaining, window);
        const std::span<const float> slice(mel.values.data() + start * bands,
                                           static_cast<std::size_t>(valid * bands));
        auto predictions = models.predict(slice, valid);
        if (!predictions)
            return fail(predictions.error());
        const std::int64_t validOutput = std::min((valid + k - 1) / k, outputFrames);
        const std::int64_t firstFrame = start / k;

        std::vector<std::int64_t> slotOf(static_cast<std::size_t>(speakers));
        for (std::int64_t s = 0; s < speakers; ++s)
            slotOf[static_cast<std::size_t>(s)] = s;
        if (windows > 0 && overlapRaw > 0) {
            const std::int64_t shared = std::min({frames - firstFrame, validOutput, overlap});
            if (shared > 0)
                slotOf = bestSpeakerPermutation(
                    std::span<const float>(stitched).subspan(static_cast<std::size_t>(firstFrame * speakers),
                                                             static_cast<std::size_t>(shared * speakers)),
                    *predictions, shared, speakers);
        }
        for (std::int64_t i = 0; i < validOutput && firstFrame + i < frames; ++i) {
            const std::int64_t row = firstFrame + i;
            for (std::int64_t s = 0; s < speakers; ++s) {
                float& cell = stitched[static_cast<std::size_t>(row * speakers + slotOf[static_cast<std::size_t>(s)])];
                const float value = (*predictions)[static_cast<std::size_t>(i * speakers + s)];
                cell = filled[static_cast<std::size_t>(row)] ? (cell + value) * 0.5f : value;
            }
            filled[static_cast<std::size_t>(row)] = true;
        }
        ++windows;
        if (remaining < window)
            break;
        start += step;
    }
    logger_.info("Offline diarization: {} window(s), {} frames", windows, frames);
    return DiarizerTimeline::create(timelineConfig_, std::move(stitched), {}, true);
}

std::vector<std::int64_t> OfflineSortformerDiarizer::bestSpeakerPermutation(
    std::span<const float> previous, std::span<const float> current, std::int64_t frameCount,
    std::int64_t speakerCount) {
    std::vector<std::int64_t> identity(static_cast<std::size_t>(std::max<std::int64_t>(speakerCount, 0)));
    for (std::size_t s = 0; s < identity.size(); ++s)
        identity[s] = static_cast<std::int64_t>(s);
    if (frameCount <= 0 || speakerCount <= 0)
        return identity;
    const auto needed = static_cast<std::size_t>(frameCount * speakerCount);
    if (previous.size() < needed || current.size() < needed)
        return identity;

    const auto s = static_cast<std::size_t>(speakerCount);
    std::vector<float> similarity(s * s, 0.0f);
    for (std::size_t i = 0; i < static_cast<std::size_t>(frameCount); ++i) {
        for (std::size_t j = 0; j < s; ++j) {
            const float a = previous[i * s + j];
            if (a == 0.0f)
                continue;
            for (std::size_t k = 0; k < s; ++k)
                similarity[j * s + k] += a * current[i * s + k];
        }
    }
    std::vector<std::int64_t> best = identity;
    float bestScore = std::numeric_limits<float>::lowest();
    std::vector<std::int64_t> order = identity;
    auto visit = [&](const std::vector<std::int64_t>& permutation) {
        float score = 0;
        for (std::size_t j = 0; j < s; ++j)
            score += similarity[j * s + static_cast<std::size_t>(permutation[j])];
        if (score > bestScore) {
            bestScore = score;
            best = permutation;
        }
    };
    visitSpeakerPermutations(order, 0, visit);
    // best maps stitched slot j to new speaker best[j]; the result is its inverse.
    std::vector<std::int64_t> slotOf(s);
    for (std::size_t j = 0; j < s; ++j)
        slotOf[static_cast<std::size_t>(best[j])] = static_cast<std::int64_t>(j);
    return slotOf;
}

}  // namespace korvane::speech
