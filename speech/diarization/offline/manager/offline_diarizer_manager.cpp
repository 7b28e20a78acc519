#include "speech/diarization/offline/manager/offline_diarizer_manager.h"

#include <mutex>
#include <optional>
#include <thread>

#include "core/time/clock.h"
#include "platform/ml/model.h"
#include "speech/audio/audio_source_factory.h"
#include "speech/diarization/offline/embedding/offline_embedding_extractor.h"
#include "speech/diarization/offline/embedding/plda_transform.h"
#include "speech/diarization/offline/offline_diarization_error.h"
#include "speech/diarization/offline/segmentation/offline_segmentation_processor.h"
#include "speech/diarization/offline/segmentation_chunk_channel.h"
#include "speech/diarization/zero_copy_diarizer_feature_provider.h"
#include "speech/ml/ane_memory_optimizer.h"
#include "speech/models/repo.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

double offlineManagerSecondsSince(MonotonicTime start) {
    return std::chrono::duration<double>(systemClock().monotonicNow() - start).count();
}

// "speaker-diarization": the diarizer repository's folder under the models root.
fs::path offlineDiarizerRepoFolder(const fs::path& directory) {
    return directory / folderName(Repo::diarizer);
}

}  // namespace

OfflineDiarizerManager::OfflineDiarizerManager(OfflineDiarizerConfig config, StandardErrorWriter standardError)
    : config_(std::move(config)), standardError_(std::move(standardError)) {}

void OfflineDiarizerManager::initialize(OfflineDiarizerModels models) {
    models_ = std::move(models);
    logger_.info("Offline diarizer models initialized");
}

Result<void> OfflineDiarizerManager::purgeCachedRepo(const fs::path& directory) const {
    const fs::path folder = offlineDiarizerRepoFolder(directory);
    std::error_code error;
    if (!fs::exists(folder, error))
        return {};
    fs::remove_all(folder, error);
    if (error)
        return fail("offline-diarizer.purge", "Could not remove " + folder.string() + ": " + error.message());
    return {};
}

Result<void> OfflineDiarizerManager::loadAndInstall(const fs::path& directory,
                                                    const std::optional<ml::ModelConfiguration>& configuration,
                                                    const HubContext* context) {
    auto loaded = OfflineDiarizerModels::load(directory, configuration, {}, context);
    if (!loaded)
        return fail(loaded.error());
    initialize(*loaded);
    prewarm(*loaded);
    return {};
}

Result<void> OfflineDiarizerManager::prepareModels(const std::optional<fs::path>& directory,
                                                   const std::optional<ml::ModelConfiguration>& configuration,
                                                   bool forceRedownload, const HubContext* context) {
    if (!forceRedownload && models_) {
        logger_.debug("Offline diarizer models already prepared; skipping load");
        return {};
    }
    fs::path root;
    if (directory) {
        root = *directory;
    } else {
        auto defaulted = OfflineDiarizerModels::defaultModelsDirectory();
        if (!defaulted)
            return fail(defaulted.error());
        root = *defaulted;
    }
    root = root.lexically_normal();
    if (forceRedownload) {
        if (auto purged = purgeCachedRepo(root); !purged)
            logger_.warning("Failed to purge diarizer cache during forced reload: {}", purged.error().message);
    }
    auto first = loadAndInstall(root, configuration, context);
    if (first) {
        logger_.info("Offline diarizer models loaded from {}", privateValue(root.string()));
        return {};
    }
    logger_.error("Initial offline diarizer model load failed: {}", first.error().message);
    logger_.info("Attempting fallback download and compilation");
    if (auto purged = purgeCachedRepo(root); !purged)
        logger_.warning("Failed to remove cached diarizer repo before fallback: {}", purged.error().message);
    auto second = loadAndInstall(root, configuration, context);
    if (!second) {
        logger_.error("Fallback offline diarizer model load failed: {}", second.error().message);
        return fail(second.error());
    }
    logger_.info("Fallback download + compile completed in {:.2f}s at {}", models_->compilationDuration,
                 privateValue(root.string()));
    return {};
}

void OfflineDiarizerManager::prewarm(const OfflineDiarizerModels& models) const {
    const std::int64_t window = config_.segmentation.windowSamples();
    MonotonicTime start = systemClock().monotonicNow();
    const auto segmentation = [&]() -> Result<void> {
        ANEMemoryOptimizer optimizer;
        auto audio = optimizer.createAlignedArray({1, 1, window}, ml::MultiArrayDataType::Float32);
        if (!audio)
            return fail(audio.error());
        const ZeroCopyDiarizerFeatureProvider input({{"audio", ml::FeatureValue::fromMultiArray(*audio)}});
        auto predicted = models.segmentationModel->prediction(input);
        if (!predicted)
            return fail(predicted.error());
        return {};
    }();
    if (segmentation)
        logger_.debug("Segmentation model prewarmed in {:.3f}s", offlineManagerSecondsSince(start));
    else
        logger_.debug("Segmentation prewarm skipped: {}", segmentation.error().message);

    start = systemClock().monotonicNow();
    const auto embedding = [&]() -> Result<void> {
        auto extractor = OfflineEmbeddingExtractor::make(models.fbankModel, models.embeddingModel,
                                                         PLDATransform(models.pldaRhoModel, models.pldaPsi),
                                                         config_, standardError_);
        if (!extractor)
            return fail(extractor.error());
        SegmentationOutput one;
        one.logProbs = {{{0.0f}}};
        one.speakerWeights = {{{1.0f}}};
        one.numChunks = 1;
        one.numFrames = 1;
        one.numSpeakers = 1;
        one.chunkOffsets = {0.0};
        one.frameDuration = std::max(config_.segmentation.windowDurationSeconds, 0.001);
        const std::vector<float> silence(static_cast<std::size_t>(std::max<std::int64_t>(window, 0)), 0.0f);
        auto embeddings = extractor->extractEmbeddings(silence, one);
        if (!embeddings)
            return fail(embeddings.error());
        return {};
    }();
    if (embedding)
        logger_.debug("Embedding stack prewarmed in {:.3f}s", offlineManagerSecondsSince(start));
    else
        logger_.debug("Embedding prewarm skipped: {}", embedding.error().message);
}

Result<PreparedDiarization> OfflineDiarizerManager::prepareDiarization(std::vector<float> audio,
                                                                       const ProgressCallback& progress,
                                                                       const CancellationToken& cancel) {
    return prepareDiarization(std::make_shared<ArrayAudioSampleSource>(std::move(audio)), 0, progress, cancel);
}

Result<PreparedDiarization> OfflineDiarizerManager::prepareDiarization(
    std::shared_ptr<const AudioSampleSource> audioSource, double audioLoadingSeconds,
    const ProgressCallback& progress, const CancellationToken& cancel) {
    if (auto valid = config_.validate(); !valid)
        return fail(valid.error());
    if (!models_) {
        if (auto prepared = prepareModels(std::nullopt, std::nullopt, false); !prepared)
            return fail(prepared.error());
        if (!models_)
            return fail(OfflineDiarizationError::modelNotLoaded("offline-diarizer").toError());
    }
    const OfflineDiarizerModels models = *models_;
    const MonotonicTime start = systemClock().monotonicNow();
    const std::int64_t total = audioSource->sampleCount();
    const std::int64_t step = config_.segmentation.stepSamples();
    const std::int64_t estimate = std::max<std::int64_t>(1, (total + step - 1) / step);

    SegmentationChunkChannel channel;
    // The first worker to fail cancels the other; the caller's cancellation reaches both.
    CancellationSource workers;
    const Subscription forwarded = cancel.onCancel([&workers] { workers.cancel(); });
    std::optional<Result<SegmentationOutput>> segmented;
    double segmentationSeconds = 0;
    // The error of the worker that failed first; the other one's is only the consequence.
    std::mutex failureMutex;
    std::optional<Error> firstFailure;
    const auto failed = [&](const Error& error) {
        std::lock_guard lock(failureMutex);
        if (!firstFailure)
            firstFailure = error;
    };
    std::thread segmentationWorker([&] {
        const MonotonicTime began = systemClock().monotonicNow();
        OfflineSegmentationProcessor processor(standardError_);
        auto output = processor.process(
            *audioSource, *models.segmentationModel, config_,
            [&](const SegmentationChunk& chunk) {
                if (progress)
                    progress(chunk.chunkIndex + 1, estimate);
                return channel.yield(chunk) == SegmentationChunkChannel::YieldResult::terminated;
            },
            workers.token());
        segmentationSeconds = offlineManagerSecondsSince(began);
        if (output) {
            channel.finish();
        } else {
            failed(output.error());
            channel.finish(output.error());
            workers.cancel();
        }
        segmented = std::move(output);
    });

    const MonotonicTime embeddingStart = systemClock().monotonicNow();
    Result<std::vector<TimedEmbedding>> embedded = [&]() -> Result<std::vector<TimedEmbedding>> {
        auto extractor = OfflineEmbeddingExtractor::make(models.fbankModel, models.embeddingModel,
                                                         PLDATransform(models.pldaRhoModel, models.pldaPsi),
                                                         config_, standardError_);
        if (!extractor)
            return fail(extractor.error());
        return extractor->extractEmbeddings(*audioSource, channel, workers.token());
    }();
    const double embeddingSeconds = offlineManagerSecondsSince(embeddingStart);
    if (!embedded) {
        failed(embedded.error());
        workers.cancel();
        channel.finish(embedded.error());
    }
    segmentationWorker.join();

    if (firstFailure)
        return fail(*firstFailure);
    if (!segmented || !*segmented || !embedded)
        return fail(OfflineDiarizationError::processingFailed("Offline preparation workers ended without complete results")
                        .toError());
    logger_.debug("Segmentation completed in {}s (async)", StringUtils::shortestDecimal(segmentationSeconds));
    logger_.debug("Embedding extraction produced {} vectors in {}s (async)", embedded->size(),
                  StringUtils::shortestDecimal(embeddingSeconds));
    PreparedDiarization prepared;
    prepared.audioSource = std::move(audioSource);
    prepared.segmentation = std::move(segmented->value());
    prepared.timedEmbeddings = std::move(embedded).value();
    prepared.audioLoadingSeconds = audioLoadingSeconds;
    prepared.segmentationSeconds = segmentationSeconds;
    prepared.embeddingExtractionSeconds = embeddingSeconds;
    prepared.prepareWallSeconds = offlineManagerSecondsSince(start);
    return prepared;
}

Result<DiarizationResult> OfflineDiarizerManager::process(std::shared_ptr<const AudioSampleSource> audioSource,
                                                          double audioLoadingSeconds,
                                                          const ProgressCallback& progress,
                                                          const CancellationToken& cancel) {
    auto prepared = prepareDiarization(std::move(audioSource), audioLoadingSeconds, progress, cancel);
    if (!prepared)
        return fail(prepared.error());
    return process(*prepared);
}

Result<DiarizationResult> OfflineDiarizerManager::process(std::vector<float> audio, const ProgressCallback& progress,
                                                          const CancellationToken& cancel) {
    return process(std::make_shared<ArrayAudioSampleSource>(std::move(audio)), 0, progress, cancel);
}

Result<DiarizationResult> OfflineDiarizerManager::process(const fs::path& audioFile, const ProgressCallback& progress,
                                                          const CancellationToken& cancel) {
    auto converted = AudioSourceFactory("AudioSourceFactory")
                         .makeDiskBackedSource(audioFile, config_.segmentation.sampleRate);
    if (!converted)
        return fail(converted.error().toError());
    auto source = std::make_shared<DiskBackedAudioSampleSource>(converted->source);
    auto result = process(source, converted->seconds, progress, cancel);
    if (auto removed = source->cleanup(); !removed)
        logger_.warning("Could not remove the temporary samples of {}: {}", privateValue(audioFile.string()),
                        removed.error().message);
    return result;
}

}  // namespace korvane::speech
