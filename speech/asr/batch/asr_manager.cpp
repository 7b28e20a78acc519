#include "speech/asr/batch/asr_manager.h"

#include <algorithm>
#include <cmath>

#include "core/text/ascii_text.h"
#include "core/scheduling/serial_queue.h"
#include "speech/asr/asr_constants.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/chunking/chunk_processor.h"
#include "speech/asr/internal/out_of_memory.h"
#include "speech/asr/token_timings.h"
#include "speech/audio/audio_file_reader.h"
#include "speech/audio/audio_source_factory.h"

namespace korvane::speech {
namespace {

using platform::ml::MultiArrayDataType;

constexpr std::int64_t kWindowSamples = 240000;
constexpr std::int64_t kSamplesPerFrame = 1280;

double secondsSince(const Clock& clock, MonotonicTime start) {
    return std::chrono::duration<double>(clock.monotonicNow() - start).count();
}

// Frames and rate of an audio file, or the reader's error as the converter reports it.
Result<AudioFileFacts> audioFileInfo(const std::filesystem::path& url) {
    auto file = AudioFileReader::open(url);
    if (!file) {
        return fail(
            AudioConverterError{AudioConverterError::Kind::fileError, file.error()}.toError());
    }
    return file->facts();
}

}  // namespace

// --- Lifecycle ---

AsrManager::AsrManager(ASRConfig config, std::optional<AsrModels> models,
                       AsrManagerEnvironment environment)
    : config_(std::move(config)),
      audioConverter_(AudioFormat::floatMono(16000.0)),
      environment_(std::move(environment)),
      loaded_(models ? AsrLoadedBundle::fromModels(*models) : AsrLoadedBundle::empty()) {
    // Fill the pool with the arrays a window decode borrows (the 15 s window, its length and a
    // two-layer recurrent state), so the first transcription does not allocate them; the caller
    // does not wait for it.
    MLArrayCache* cache = &arrayCache();
    background().post([cache] {
        cache->prewarm({{1, 240000}}, MultiArrayDataType::Float32);
        cache->prewarm({{1}}, MultiArrayDataType::Int32);
        cache->prewarm({{2, 1, 640}}, MultiArrayDataType::Float32);
    });
    background().post([emitter = progressEmitter_] { (void)emitter->makeStream(); });
}

AsrManager::~AsrManager() = default;

MLArrayCache& AsrManager::arrayCache() const {
    return environment_.arrayCache ? *environment_.arrayCache : MLArrayCache::shared();
}

Executor& AsrManager::background() const {
    if (environment_.background)
        return *environment_.background;
    // One queue for every recogniser's housekeeping, kept for the life of the process.
    static SerialQueue* const queue = new SerialQueue("com.korvane.speech.asr.background");
    return *queue;
}

const Clock& AsrManager::clock() const {
    return environment_.clock ? *environment_.clock : systemClock();
}

std::shared_ptr<const AsrLoadedBundle> AsrManager::snapshot() const {
    std::lock_guard lock(mutex_);
    return loaded_;
}

void AsrManager::loadModels(const AsrModels& models) {
    logger_.info("Loading AsrManager with provided models");
    auto loaded = AsrLoadedBundle::fromModels(models);
    {
        std::lock_guard lock(mutex_);
        loaded_ = std::move(loaded);
    }
    logger_.info("AsrManager loaded successfully with provided models");
}

void AsrManager::cleanup() {
    {
        std::lock_guard lock(mutex_);
        loaded_ = loaded_->released();
    }
    windowDecoder_.clear();
    background().post([cache = &arrayCache()] { cache->clear(); });
    logger_.info("AsrManager resources cleaned up");
}

void AsrManager::resetState() {
    background().post([cache = &arrayCache()] { cache->clear(); });
}

bool AsrManager::isAvailable() const {
    return snapshot()->isAvailable();
}

std::optional<AsrModelVersion> AsrManager::modelVersion() const {
    const auto loaded = snapshot();
    if (!loaded->models)
        return std::nullopt;
    return loaded->models->version;
}

std::optional<AsrModels> AsrManager::asrModels() const {
    return snapshot()->models;
}

std::set<std::int64_t> AsrManager::punctuationTokenIds() const {
    return snapshot()->punctuationTokenIds;
}

std::shared_ptr<FractionStream> AsrManager::progress() {
    return progressEmitter_->makeStream();
}

// --- Transcription entry points ---

void AsrManager::beginProgress(bool isLong) {
    if (isLong)
        (void)progressEmitter_->makeStream();
}

void AsrManager::endProgress(bool isLong, const Result<ASRResult>& result) {
    if (!isLong)
        return;
    if (result)
        progressEmitter_->finish();
    else
        progressEmitter_->fail(result.error());
}

Result<ASRResult> AsrManager::transcribe(std::span<const float> samples,
                                         TdtDecoderState& decoderState,
                                         std::optional<Language> language,
                                         const CancellationToken& cancel) {
    const bool isLong = static_cast<std::int64_t>(samples.size()) > kWindowSamples;
    return internal::failingWhenOutOfMemory([&] {
        beginProgress(isLong);
        auto result = internal::failingWhenOutOfMemory(
            [&] { return runTranscription(samples, decoderState, language, cancel); });
        endProgress(isLong, result);
        return result;
    });
}

Result<ASRResult> AsrManager::transcribe(const PcmBuffer& buffer, TdtDecoderState& decoderState,
                                         std::optional<Language> language,
                                         const CancellationToken& cancel) {
    if (audioConverter_.matchesTargetFormat(buffer.format())) {
        const Samples samples = AudioConverter::floatSamples(buffer);
        return transcribe(samples, decoderState, language, cancel);
    }
    auto converted = audioConverter_.convert(buffer, audioConverter_.targetFormat());
    if (!converted)
        return fail(converted.error().toError());
    return transcribe(*converted, decoderState, language, cancel);
}

Result<ASRResult> AsrManager::transcribe(const std::filesystem::path& url,
                                         TdtDecoderState& decoderState,
                                         std::optional<Language> language,
                                         const CancellationToken& cancel) {
    if (config_.streamingEnabled()) {
        auto info = audioFileInfo(url);
        if (!info)
            return fail(info.error());
        const double estimate =
            std::ceil(static_cast<double>(config_.sampleRate()) /
                      static_cast<double>(info->sampleRate) * static_cast<double>(info->frames));
        if (estimate > static_cast<double>(config_.streamingThreshold()))
            return transcribeDiskBacked(url, language, cancel);
    }
    auto samples = audioConverter_.resampleAudioFile(url);
    if (!samples)
        return fail(samples.error().toError());
    return transcribe(*samples, decoderState, language, cancel);
}

Result<ASRResult> AsrManager::transcribeDiskBacked(const std::filesystem::path& url,
                                                   std::optional<Language> language,
                                                   const CancellationToken& cancel) {
    if (!isAvailable())
        return fail(ASRError::notInitialized().toError());
    const MonotonicTime start = clock().monotonicNow();

    const AudioSourceFactory factory("AudioSourceFactory");
    auto made = factory.makeDiskBackedSource(url, config_.sampleRate());
    if (!made)
        return fail(made.error().toError());
    const DiskBackedAudioSampleSource& source = made->source;
    if (source.sampleCount() < ASRConstants::minimumSamples(config_.sampleRate())) {
        (void)source.cleanup();
        return fail(ASRError::invalidAudioData().toError());
    }

    const bool isLong = source.sampleCount() > kWindowSamples;
    auto result = internal::failingWhenOutOfMemory([&] {
        beginProgress(isLong);
        auto chunked = internal::failingWhenOutOfMemory(
            [&] { return runChunked(source, start, language, cancel); });
        endProgress(isLong, chunked);
        return chunked;
    });
    (void)source.cleanup();
    return result;
}

// --- The recognition core ---

Result<ASRResult> AsrManager::runChunked(const AudioSampleSource& source, MonotonicTime start,
                                         std::optional<Language> language,
                                         const CancellationToken& cancel) {
    const ChunkProcessor processor(source, source.sampleCount(), AppLogger("ChunkProcessor"), 2.0,
                                   1280, 0);
    // Holds the emitter, not the recogniser: a recogniser released mid-run is not kept alive, and
    // its progress goes nowhere.
    std::weak_ptr<ProgressEmitter> emitter = progressEmitter_;
    const ChunkProcessor::ProgressHandler handler = [emitter](double fraction) {
        if (auto alive = emitter.lock())
            alive->report(fraction);
    };
    return processor.process(*this, start, handler, language, cancel);
}

Result<ASRResult> AsrManager::runTranscription(std::span<const float> samples,
                                               TdtDecoderState& decoderState,
                                               std::optional<Language> language,
                                               const CancellationToken& cancel) {
    if (!isAvailable())
        return fail(ASRError::notInitialized().toError());
    const auto count = static_cast<std::int64_t>(samples.size());
    if (count < ASRConstants::minimumSamples(config_.sampleRate()))
        return fail(ASRError::invalidAudioData().toError());
    const MonotonicTime start = clock().monotonicNow();

    if (count > kWindowSamples) {
        const ArrayAudioSampleSource source(std::vector<float>(samples.begin(), samples.end()));
        return runChunked(source, start, language, cancel);
    }

    // Pad to a whole encoder frame (when that still fits one window), then to the full window.
    // The window buffer is kept per thread, so a warm recogniser does not allocate it again.
    std::int64_t validLength = count;
    const std::int64_t frameRounded =
        (count + kSamplesPerFrame - 1) / kSamplesPerFrame * kSamplesPerFrame;
    if (frameRounded > count && frameRounded <= kWindowSamples)
        validLength = frameRounded;
    thread_local std::vector<float> window;
    window.assign(samples.begin(), samples.end());
    window.resize(static_cast<std::size_t>(std::max(kWindowSamples, count)), 0.0f);

    WindowOptions options;
    options.actualLength = validLength;
    options.isLastChunk = true;
    options.language = language;
    auto decoded = decodeWindowWithRecovery(window, options, decoderState, cancel);
    if (!decoded)
        return fail(decoded.error());
    const TdtHypothesis& hypothesis = decoded->hypothesis;

    const std::vector<std::int64_t>& tokenIds = hypothesis.ySequence;
    ASRResult result;
    result.text = tokensToText(tokenIds);
    result.confidence = calculateConfidence(static_cast<int>(tokenIds.size()),
                                            isAsciiBlank(result.text), hypothesis.tokenConfidences);
    result.duration = static_cast<double>(count) / config_.sampleRate();
    result.processingTime = secondsSince(clock(), start);
    result.tokenTimings = makeTokenTimings(tokenIds, hypothesis.timestamps,
                                           hypothesis.tokenDurations, hypothesis.tokenConfidences);
    return result;
}

Result<WindowResult> AsrManager::decodeWindow(std::span<const float> samples,
                                              const WindowOptions& options,
                                              InferenceLengthPolicy lengthPolicy,
                                              TdtDecoderState& decoderState,
                                              const CancellationToken& cancel) {
    const auto loaded = snapshot();
    return windowDecoder_.decode(*loaded, samples, options, lengthPolicy, decoderState, cancel);
}

Result<WindowResult> AsrManager::decodeWindowWithRecovery(std::span<const float> samples,
                                                          const WindowOptions& options,
                                                          TdtDecoderState& decoderState,
                                                          const CancellationToken& cancel) {
    const auto loaded = snapshot();
    return windowDecoder_.decodeWithRecovery(*loaded, samples, options, decoderState, cancel);
}

Result<SlidingWindowStep> AsrManager::transcribeWindow(
    std::span<const float> samples, TdtDecoderState& decoderState,
    std::span<const std::int64_t> previousTokens,
    std::optional<std::span<const std::int64_t>> previousTimestamps, std::int64_t globalFrameOffset,
    bool isLastChunk, std::optional<Language> language, const CancellationToken& cancel) {
    const auto loaded = snapshot();
    return internal::failingWhenOutOfMemory([&] {
        return slidingWindow_.transcribeWindow(
            *loaded, samples, decoderState,
            {previousTokens, previousTimestamps, globalFrameOffset, isLastChunk, language}, cancel);
    });
}

// --- Text, timings and confidence ---

std::string AsrManager::tokensToText(const std::vector<std::int64_t>& tokenIds) const {
    if (tokenIds.empty())
        return {};
    return TokenTimings::tokensToText(*snapshot()->vocabulary, tokenIds);
}

std::vector<TokenTiming> AsrManager::makeTokenTimings(const std::vector<std::int64_t>& tokenIds,
                                                      const std::vector<std::int64_t>& frames,
                                                      const std::vector<std::int64_t>& durations,
                                                      const std::vector<float>& confidences) const {
    const auto loaded = snapshot();
    return TokenTimings::makeTokenTimings(*loaded->vocabulary, environment_.environment, tokenIds,
                                          frames, durations, confidences);
}

float AsrManager::calculateConfidence(int tokenCount, bool isEmpty,
                                      const std::vector<float>& confidences) const {
    return TokenTimings::calculateConfidence(tokenCount, isEmpty, confidences, logger_);
}

// --- ChunkRecognizer ---

int AsrManager::decoderLayerCount() const {
    const auto version = modelVersion();
    return version ? decoderLayers(*version) : 2;
}

bool AsrManager::usesMelChunkContext() const {
    if (config_.melChunkContextOverride())
        return *config_.melChunkContextOverride();
    const auto version = modelVersion();
    return !(version && isV3Family(*version));
}

ChunkModelTraits AsrManager::modelTraits() const {
    const auto version = modelVersion();
    if (!version)
        return {};
    return {true, isV3Family(*version), isV3Family(*version) || *version == AsrModelVersion::tdtJa};
}

const TokenVocabulary& AsrManager::vocabulary() const {
    return *snapshot()->vocabulary;
}

std::unique_ptr<ChunkRecognizer> AsrManager::makeWorker() const {
    auto models = asrModels();
    if (!models)
        return nullptr;
    return std::make_unique<AsrManager>(config_, std::move(models), environment_);
}

Result<DecodedWindow> AsrManager::decodeFreshWindow(const ChunkWindowRequest& request,
                                                    const CancellationToken& cancel) {
    auto state = TdtDecoderState::makeOrStop(request.decoderLayerCount);
    if (!state)
        return fail(state.error());
    WindowOptions options;
    options.actualLength = request.actualLength;
    options.actualFrameCount = request.actualFrameCount;
    options.contextFrameAdjustment = request.contextFrameAdjustment;
    options.isLastChunk = request.isLastChunk;
    options.globalFrameOffset = request.globalFrameOffset;
    options.language = request.language;
    options.suppressBeforeFrame = request.suppressBeforeFrame;
    options.startFrameOverride = request.startFrameOverride;
    options.recoverWhenOnlySetAside = request.recoverWhenOnlySetAside;
    auto decoded = decodeWindowWithRecovery(request.samples, options, *state, cancel);
    if (!decoded)
        return fail(decoded.error());
    TdtHypothesis& hypothesis = decoded->hypothesis;
    return DecodedWindow{std::move(hypothesis.ySequence), std::move(hypothesis.timestamps),
                         std::move(hypothesis.tokenConfidences),
                         std::move(hypothesis.tokenDurations)};
}

}  // namespace korvane::speech
