#include "speech/diarization/chunked/diarizer_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/ml/model.h"
#include "speech/diarization/diarizer_error.h"
#include "speech/diarization/l2_normalize.h"

namespace korvane::speech {

namespace {

constexpr float kActiveScore = 0.3f;
constexpr float kOverlapActiveScore = 0.15f;

double chunkedSecondsSince(MonotonicTime start) {
    return std::chrono::duration<double>(systemClock().monotonicNow() - start).count();
}

Unexpected<Error> chunkedProcessingFailure(std::string message) {
    return fail(DiarizerError::processingFailed(std::move(message)).toError());
}

}  // namespace

DiarizerManager::DiarizerManager(DiarizerConfig config)
    : config_(config),
      speakerManager_(config.clusteringThreshold * 1.2f, config.clusteringThreshold * 0.8f,
                      config.minSpeechDuration, config.minEmbeddingUpdateDuration) {}

void DiarizerManager::initialize(DiarizerModels models) {
    logger_.info("Initializing diarization system");
    embeddingExtractor_ = std::make_unique<EmbeddingExtractor>(models.embeddingModel);
    logger_.info("EmbeddingExtractor initialized with embedding model");
    models_ = std::move(models);
}

void DiarizerManager::cleanup() {
    models_.reset();
    logger_.info("Diarization resources cleaned up");
}

bool DiarizerManager::validateEmbedding(std::span<const float> embedding) const {
    return AudioValidation::validateEmbedding(embedding);
}

AudioValidationResult DiarizerManager::validateAudio(std::span<const float> samples) const {
    return AudioValidation::validateAudio(samples);
}

void DiarizerManager::initializeKnownSpeakers(const std::vector<Speaker>& speakers) {
    speakerManager_.initializeKnownSpeakers(speakers, SpeakerInitializationMode::skip, true);
}

Result<std::vector<float>> DiarizerManager::extractSpeakerEmbedding(std::span<const float> audio) {
    if (!embeddingExtractor_ || !models_)
        return fail(DiarizerError{DiarizerError::Kind::notInitialized}.toError());
    const auto* segments = models_->segmentationModel->modelDescription().output("segments");
    if (!segments || segments->type != platform::ml::FeatureType::multiArray ||
        segments->shape.size() < 2)
        return chunkedProcessingFailure(
            "Cannot determine segmentation frame count from model output shape");
    const std::vector<std::vector<float>> mask{
        std::vector<float>(static_cast<std::size_t>(std::max<std::int64_t>(segments->shape[1], 0)),
                           1.0f)};
    auto embeddings = embeddingExtractor_->getEmbeddings(audio, mask, 10);
    if (!embeddings)
        return fail(embeddings.error());
    if (embeddings->empty())
        return fail(DiarizerError{DiarizerError::Kind::embeddingExtractionFailed}.toError());
    return std::move(embeddings->front());
}

Result<DiarizationResult> DiarizerManager::performCompleteDiarization(
    std::span<const float> samples, std::int64_t sampleRate, double atTime,
    const ProgressCallback& progress) {
    if (!models_)
        return fail(DiarizerError{DiarizerError::Kind::notInitialized}.toError());
    // The segmentation frames and its 160000-sample input assume 16 kHz; another rate would be
    // cut into chunks the model reads only in part.
    if (sampleRate != DiarizerManager::sampleRate) {
        return chunkedProcessingFailure(
            fmt::format("Audio at {} Hz; the chunked diarizer takes 16000 Hz", sampleRate));
    }
    const float duration = std::round(config_.chunkDuration);
    const float overlap = std::round(config_.chunkOverlap);
    if (!std::isfinite(duration) || !std::isfinite(overlap) || duration - overlap < 1 ||
        duration * static_cast<float>(sampleRate) > static_cast<float>(segmentationSamples)) {
        return chunkedProcessingFailure(fmt::format(
            "A chunk of {} s with {} s of overlap gives no step of the model's 10 s input",
            config_.chunkDuration, config_.chunkOverlap));
    }
    const auto chunkSize = static_cast<std::int64_t>(duration) * sampleRate;
    const std::int64_t step = chunkSize - static_cast<std::int64_t>(overlap) * sampleRate;
    const auto total = static_cast<std::int64_t>(samples.size());

    std::vector<float> buffer(static_cast<std::size_t>(std::max<std::int64_t>(chunkSize, 1)), 0.0f);
    DiarizationResult result;
    double segmentation = 0, embedding = 0, clustering = 0;
    for (std::int64_t offset = 0; offset < total; offset += step) {
        const std::int64_t length = std::min(total - offset, chunkSize);
        auto outcome = processChunk(samples.subspan(static_cast<std::size_t>(offset),
                                                    static_cast<std::size_t>(length)),
                                    buffer,
                                    atTime + static_cast<double>(offset) /
                                                 static_cast<double>(sampleRate));
        if (!outcome)
            return fail(outcome.error());
        result.segments.insert(result.segments.end(), outcome->segments.begin(),
                               outcome->segments.end());
        segmentation += outcome->segmentationSeconds;
        embedding += outcome->embeddingSeconds;
        clustering += outcome->clusteringSeconds;
        if (progress)
            progress(static_cast<double>(std::min(total, offset + step)) /
                     static_cast<double>(total));
    }
    if (progress)
        progress(1.0);
    const MonotonicTime postProcessing = systemClock().monotonicNow();
    const double postProcessingSeconds = chunkedSecondsSince(postProcessing);
    std::stable_sort(result.segments.begin(), result.segments.end(),
                     [](const TimedSpeakerSegment& a, const TimedSpeakerSegment& b) {
                         return a.startTimeSeconds < b.startTimeSeconds;
                     });
    if (config_.debugMode) {
        std::map<std::string, std::vector<float>> database;
        for (const auto& [id, speaker] : speakerManager_.speakerDatabase())
            database.emplace(id, speaker.currentEmbedding);
        result.speakerDatabase = std::move(database);
        result.timings = PipelineTimings::make(models_->compilationDuration, 0, segmentation,
                                               embedding, clustering, postProcessingSeconds);
    }
    return result;
}

Result<DiarizerManager::ChunkOutcome> DiarizerManager::processChunk(std::span<const float> chunk,
                                                                   std::vector<float>& buffer,
                                                                   double chunkStart) {
    MonotonicTime stage = systemClock().monotonicNow();
    std::fill(buffer.begin(), buffer.end(), 0.0f);
    std::copy(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(std::min(chunk.size(), buffer.size())),
              buffer.begin());
    auto segmented = segmentationProcessor_.getSegments(buffer, *models_->segmentationModel,
                                                        segmentationSamples);
    if (!segmented)
        return fail(segmented.error());
    ChunkOutcome outcome;
    outcome.segmentationSeconds = chunkedSecondsSince(stage);
    stage = systemClock().monotonicNow();
    if (!embeddingExtractor_)
        return fail(DiarizerError{DiarizerError::Kind::notInitialized}.toError());
    const std::vector<std::array<float, 3>>& activity =
        segmented->empty() ? std::vector<std::array<float, 3>>{} : segmented->front();

    // Frames where two speakers overlap feed no embedding.
    std::vector<std::vector<float>> masks(3, std::vector<float>(activity.size(), 0.0f));
    std::vector<float> activities(3, 0.0f);
    for (std::size_t f = 0; f < activity.size(); ++f) {
        const float active = activity[f][0] + activity[f][1] + activity[f][2];
        for (std::size_t s = 0; s < 3; ++s) {
            if (active < 2)
                masks[s][f] = activity[f][s];
            activities[s] += activity[f][s];
        }
    }
    auto embeddings = embeddingExtractor_->getEmbeddings(buffer, masks, config_.minActiveFramesCount);
    if (!embeddings)
        return fail(embeddings.error());
    outcome.embeddingSeconds = chunkedSecondsSince(stage);
    stage = systemClock().monotonicNow();

    std::vector<std::string> labels(3);
    for (std::size_t s = 0; s < 3; ++s) {
        if (activities[s] <= config_.minActiveFramesCount || s >= embeddings->size() ||
            !AudioValidation::validateEmbedding((*embeddings)[s]))
            continue;
        if (auto speaker = speakerManager_.assignSpeaker((*embeddings)[s],
                                                         activities[s] * frameStepSeconds))
            labels[s] = speaker->id();
    }
    outcome.clusteringSeconds = chunkedSecondsSince(stage);
    outcome.segments = buildSegments(activity, *embeddings, labels, activities, chunkStart);
    return outcome;
}

std::vector<TimedSpeakerSegment> DiarizerManager::buildSegments(
    const std::vector<std::array<float, 3>>& activity,
    const std::vector<std::vector<float>>& embeddings, const std::vector<std::string>& labels,
    const std::vector<float>& activities, double chunkStart) const {
    std::vector<TimedSpeakerSegment> segments;
    if (activity.empty())
        return segments;
    const auto frames = static_cast<std::int64_t>(activity.size());
    const double step = frameStepSeconds;
    const double chunkEnd = chunkStart + step * static_cast<double>(frames);
    for (std::size_t j = 0; j < 3; ++j) {
        if (activities[j] < config_.minActiveFramesCount)
            continue;
        // A run from frame `start` to `endFrame` (exclusive) ending at `end` seconds.
        const auto emit = [&](std::int64_t start, std::int64_t endFrame, double end) {
            if (j >= labels.size() || j >= embeddings.size() || labels[j].empty())
                return;
            const double begin = chunkStart + step * static_cast<double>(start);
            if (static_cast<float>(end - begin) < config_.minSpeechDuration)
                return;
            const float norm = std::sqrt(sumOfSquares(embeddings[j]));
            const float quality = activities[j] / static_cast<float>(endFrame - start) *
                                  std::min(norm / 10.0f, 1.0f);
            segments.push_back(TimedSpeakerSegment::make(labels[j], embeddings[j],
                                                         static_cast<float>(begin),
                                                         static_cast<float>(end), quality));
        };
        bool open = false;
        std::int64_t runStart = 0;
        for (std::int64_t i = 0; i < frames; ++i) {
            const auto& frame = activity[static_cast<std::size_t>(i)];
            bool otherActive = false;
            for (std::size_t k = 0; k < 3; ++k) {
                if (k != j && frame[k] > kActiveScore)
                    otherActive = true;
            }
            const float threshold = otherActive ? kOverlapActiveScore : kActiveScore;
            const float value = frame[j];
            if (value > threshold) {
                if (!open) {
                    open = true;
                    runStart = i;
                }
            } else if (value <= threshold && open) {
                emit(runStart, i, chunkStart + step * static_cast<double>(i));
                open = false;
            }
            // A value that compares as neither (NaN) leaves the state as it was.
        }
        if (open)
            emit(runStart, frames, chunkEnd);
    }
    return segments;
}

}  // namespace korvane::speech
