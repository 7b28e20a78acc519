#include "speech/asr/unified/streaming_unified_asr_manager.h"

#include <algorithm>
#include <cmath>

#include "speech/asr/asr_error.h"
#include "speech/asr/streaming/streaming_asr_utils.h"
#include "speech/asr/token_timings.h"
#include "speech/asr/unified/unified_encoder_run.h"
#include "speech/models/model_names_asr.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

StreamingUnifiedAsrManager::StreamingUnifiedAsrManager(
    UnifiedConfig config, UnifiedEncoderPrecision encoderPrecision,
    std::optional<ml::ModelConfiguration> configuration, StreamingEngineEnvironment environment)
    : config_(config),
      encoderPrecision_(encoderPrecision),
      environment_(std::move(environment)),
      mlConfiguration_(configuration.value_or(defaultUnifiedModelConfiguration())),
      windower_{config} {}

StreamingUnifiedAsrManager::~StreamingUnifiedAsrManager() = default;

Result<void> StreamingUnifiedAsrManager::loadModels(const fs::path& folder) {
    std::lock_guard lock(mutex_);
    return loadFolderLocked(folder);
}

Result<void> StreamingUnifiedAsrManager::loadFolderLocked(const fs::path& folder) {
    logger_.info("Loading Parakeet Unified models from {}...", privateValue(folder.string()));
    const std::string encoderFile = ModelNames::ParakeetUnified::streamingEncoderFile(
        encoderPrecision_, config_.encoderFileTag());
    if (auto loaded = loadUnifiedModels(folder, encoderFile, encoderPrecision_, mlConfiguration_,
                                        logger_, models_);
        !loaded) {
        return loaded;
    }
    auto decoder = UnifiedRnntDecoder::make(models_.decoder, models_.jointDecision, config_);
    if (!decoder)
        return fail(decoder.error());
    rnntDecoder_ = std::move(*decoder);
    melFrontEnd_.emplace(config_.melFeatures, config_.windowSamples());
    logger_.info("Parakeet Unified models loaded (latency {}ms).", config_.latencyMs());
    return {};
}

Result<void> StreamingUnifiedAsrManager::loadModels(
    const std::optional<fs::path>& baseFolder, std::optional<ml::ModelConfiguration> configuration,
    const DownloadProgressHandler& progressHandler) {
    std::lock_guard lock(mutex_);
    if (configuration)
        mlConfiguration_ = *configuration;
    const std::string encoderFile = ModelNames::ParakeetUnified::streamingEncoderFile(
        encoderPrecision_, config_.encoderFileTag());
    const std::optional<std::string_view> variant =
        encoderPrecision_ == UnifiedEncoderPrecision::fp16 ? std::optional<std::string_view>("fp16")
                                                           : std::nullopt;
    return fetchUnifiedModels(baseFolder, encoderFile, variant, progressHandler, environment_.hub,
                              [&](const fs::path& folder) { return loadFolderLocked(folder); });
}

Result<void> StreamingUnifiedAsrManager::loadModels() {
    return loadModels(std::nullopt, std::nullopt);
}

std::string StreamingUnifiedAsrManager::displayName() const {
    return "Parakeet Unified 0.6B (" + std::to_string(config_.latencyMs()) + "ms)";
}

Result<void> StreamingUnifiedAsrManager::appendAudio(const PcmBuffer& buffer) {
    std::lock_guard lock(mutex_);
    return StreamingAsrUtils::appendConverted(buffer, audioConverter_, samples_);
}

Result<void> StreamingUnifiedAsrManager::appendSamples(std::span<const float> samples) {
    std::lock_guard lock(mutex_);
    if (!std::all_of(samples.begin(), samples.end(), [](float v) { return std::isfinite(v); }))
        return fail(ASRError::invalidAudioData().toError());
    samples_.insert(samples_.end(), samples.begin(), samples.end());
    return {};
}

Result<void> StreamingUnifiedAsrManager::processBufferedAudio() {
    std::lock_guard lock(mutex_);
    return decodeBuffered(false, false);
}

Result<std::string> StreamingUnifiedAsrManager::finish() {
    std::lock_guard lock(mutex_);
    if (auto decoded = decodeBuffered(true, true); !decoded)
        return fail(decoded.error());
    return currentTranscript();
}

Result<void> StreamingUnifiedAsrManager::decodeBuffered(bool isFinal, bool needsTokenizer) {
    if (!melFrontEnd_ || !models_.encoder || !models_.decoder || !models_.jointDecision ||
        (needsTokenizer && !models_.tokenizer)) {
        return fail(ASRError::notInitialized().toError());
    }
    while (auto window = windower_.nextWindow(
               samplesGlobalStart_ + static_cast<std::int64_t>(samples_.size()), isFinal)) {
        if (auto processed = processWindow(*window); !processed)
            return processed;
        trimConsumedSamples();
    }
    return {};
}

Result<void> StreamingUnifiedAsrManager::processWindow(const UnifiedStreamingWindow& window) {
    if (!melFrontEnd_ || !models_.encoder)
        return fail(ASRError::notInitialized().toError());
    const std::int64_t localStart = window.start - samplesGlobalStart_;
    const std::int64_t localEnd = window.end - samplesGlobalStart_;
    if (localStart < 0 || static_cast<std::int64_t>(samples_.size()) < localEnd) {
        return fail(
            ASRError::processingFailed("Streaming window out of range (trimmed too aggressively)")
                .toError());
    }
    // Left-aligned audio, zeros after it.
    std::vector<float> buffer(static_cast<std::size_t>(melFrontEnd_->windowSamples()), 0.0f);
    const std::int64_t count = std::min(localEnd - localStart, melFrontEnd_->windowSamples());
    std::copy_n(samples_.begin() + localStart, count, buffer.begin());
    auto encoded =
        runUnifiedEncoder(*models_.encoder, *melFrontEnd_, buffer, window.end - window.start);
    if (!encoded)
        return fail(encoded.error());
    const std::int64_t commitEnd = encoded->validFrames - window.rightContextFrames;
    const std::int64_t firstNew = windower_.decodedFrames - window.startFrame;
    ++processedChunks_;
    if (firstNew < 0 || firstNew >= commitEnd)
        return {};
    windower_.decodedFrames = window.startFrame + commitEnd;
    if (!rnntDecoder_)
        return {};
    auto emissions = rnntDecoder_->decode(*encoded->output, firstNew, commitEnd, window.startFrame);
    if (!emissions)
        return fail(emissions.error());
    recordEmissions(*emissions);
    if (!emissions->empty() && partialCallback_)
        partialCallback_(currentTranscript());
    return {};
}

void StreamingUnifiedAsrManager::recordEmissions(
    const std::vector<UnifiedRnntDecoder::Emission>& emissions) {
    for (const auto& emission : emissions)
        accumulatedTokenIds_.push_back(emission.token);
    if (!models_.tokenizer)
        return;
    const double rate = static_cast<double>(config_.sampleRate);
    const double frameSeconds = static_cast<double>(config_.frameSamples) / rate;
    for (const auto& emission : emissions) {
        const std::string* piece = models_.tokenizer->token(emission.token);
        if (!piece)
            continue;
        const double start = static_cast<double>(emission.frame * config_.frameSamples) / rate;
        TokenTiming timing{TokenTimings::replacingWordBoundaries(*piece), emission.token, start,
                           start + frameSeconds, emission.prob};
        if (!pendingTokenTimings_.empty() && pendingTokenTimings_.back().endTime > start) {
            pendingTokenTimings_.back().endTime =
                std::max(start, pendingTokenTimings_.back().startTime);
        }
        transcriptCache_ += timing.token;
        pendingTokenTimings_.push_back(std::move(timing));
    }
}

void StreamingUnifiedAsrManager::trimConsumedSamples() {
    const std::int64_t keepFrom = windower_.consumedSamples - config_.windowSamples();
    if (samplesGlobalStart_ >= keepFrom)
        return;
    const std::int64_t drop = std::min<std::int64_t>(keepFrom - samplesGlobalStart_,
                                                     static_cast<std::int64_t>(samples_.size()));
    samples_.erase(samples_.begin(), samples_.begin() + drop);
    samplesGlobalStart_ += drop;
}

std::string StreamingUnifiedAsrManager::currentTranscript() const {
    std::lock_guard lock(mutex_);
    return Tokenizer::textOfJoinedPieces(transcriptCache_);
}

std::string StreamingUnifiedAsrManager::getPartialTranscript() {
    return currentTranscript();
}

std::vector<TokenTiming> StreamingUnifiedAsrManager::drainPendingTokenTimings() {
    std::lock_guard lock(mutex_);
    std::vector<TokenTiming> drained(pendingTokenTimings_.begin(), pendingTokenTimings_.end());
    pendingTokenTimings_.clear();
    return drained;
}

std::vector<WordTiming> StreamingUnifiedAsrManager::drainPendingWordTimings() {
    return WordTiming::fromTokens(drainPendingTokenTimings());
}

Result<void> StreamingUnifiedAsrManager::reset() {
    std::lock_guard lock(mutex_);
    samples_.clear();
    samplesGlobalStart_ = 0;
    windower_ = UnifiedStreamingWindower{config_};
    accumulatedTokenIds_.clear();
    transcriptCache_.clear();
    pendingTokenTimings_.clear();
    processedChunks_ = 0;
    if (rnntDecoder_)
        return rnntDecoder_->reset();
    return {};
}

void StreamingUnifiedAsrManager::cleanup() {
    std::lock_guard lock(mutex_);
    (void)reset();
    models_ = {};
    rnntDecoder_.reset();
    melFrontEnd_.reset();
    logger_.info("StreamingUnifiedAsrManager resources cleaned up");
}

void StreamingUnifiedAsrManager::setPartialTranscriptCallback(PartialTranscriptCallback callback) {
    std::lock_guard lock(mutex_);
    partialCallback_ = std::move(callback);
}

ml::ModelConfiguration StreamingUnifiedAsrManager::mlConfiguration() const {
    std::lock_guard lock(mutex_);
    return mlConfiguration_;
}

void StreamingUnifiedAsrManager::setMlConfiguration(ml::ModelConfiguration configuration) {
    std::lock_guard lock(mutex_);
    mlConfiguration_ = std::move(configuration);
}

std::vector<std::int64_t> StreamingUnifiedAsrManager::accumulatedTokenIds() const {
    std::lock_guard lock(mutex_);
    return accumulatedTokenIds_;
}

std::int64_t StreamingUnifiedAsrManager::processedChunks() const {
    std::lock_guard lock(mutex_);
    return processedChunks_;
}

std::size_t StreamingUnifiedAsrManager::bufferedSampleCountForTest() const {
    std::lock_guard lock(mutex_);
    return samples_.size();
}

std::int64_t StreamingUnifiedAsrManager::decodedFramesForTest() const {
    std::lock_guard lock(mutex_);
    return windower_.decodedFrames;
}

}  // namespace korvane::speech
