#include "speech/asr/unified/unified_asr_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/ml/dictionary_feature_provider.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/chunking/chunk_processor.h"
#include "speech/asr/streaming/streaming_arrays.h"
#include "speech/asr/streaming/streaming_asr_utils.h"
#include "speech/asr/token_timings.h"
#include "speech/asr/unified/unified_encoder_run.h"
#include "speech/audio/audio_sample_source.h"
#include "speech/models/model_names_asr.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

// Seconds of the window the offline encoder takes (240,000 samples at 16 kHz).
constexpr std::int64_t kOfflineWindowSeconds = 15;

}  // namespace

UnifiedAsrManager::UnifiedAsrManager(UnifiedConfig config, UnifiedEncoderPrecision encoderPrecision,
                                     std::optional<ml::ModelConfiguration> configuration,
                                     StreamingEngineEnvironment environment)
    : config_(config),
      encoderPrecision_(encoderPrecision),
      layout_{config},
      environment_(std::move(environment)),
      mlConfiguration_(configuration.value_or(defaultUnifiedModelConfiguration())) {}

UnifiedAsrManager::~UnifiedAsrManager() = default;

Result<void> UnifiedAsrManager::loadModels(const fs::path& folder) {
    std::lock_guard lock(mutex_);
    return loadFolderLocked(folder);
}

Result<void> UnifiedAsrManager::loadFolderLocked(const fs::path& folder) {
    logger_.info("Loading Parakeet Unified offline models from {}...",
                 privateValue(folder.string()));
    if (auto loaded = loadUnifiedModels(
            folder, ModelNames::ParakeetUnified::offlineEncoderFile(encoderPrecision_),
            encoderPrecision_, mlConfiguration_, logger_, models_);
        !loaded) {
        return loaded;
    }
    auto decoder = UnifiedRnntDecoder::make(models_.decoder, models_.jointDecision, config_);
    if (!decoder)
        return fail(decoder.error());
    rnntDecoder_ = std::move(*decoder);
    melFrontEnd_.emplace(config_.melFeatures, config_.sampleRate * kOfflineWindowSeconds);
    logger_.info("Parakeet Unified offline models loaded (15 s window, 2 s overlap).");
    return {};
}

Result<void> UnifiedAsrManager::loadModels(const std::optional<fs::path>& baseFolder,
                                           std::optional<ml::ModelConfiguration> configuration,
                                           const DownloadProgressHandler& progressHandler) {
    std::lock_guard lock(mutex_);
    if (configuration)
        mlConfiguration_ = *configuration;
    return fetchUnifiedModels(
        baseFolder, ModelNames::ParakeetUnified::offlineEncoderFile(encoderPrecision_),
        encoderPrecision_ == UnifiedEncoderPrecision::int8 ? "offline" : "offline-fp16",
        progressHandler, environment_.hub,
        [&](const fs::path& folder) { return loadFolderLocked(folder); });
}

Result<void> UnifiedAsrManager::loadModels() {
    return loadModels(std::nullopt, std::nullopt);
}

Result<std::vector<TokenRecord>> UnifiedAsrManager::decodeWindow(std::span<const float> samples,
                                                                 std::int64_t start,
                                                                 std::int64_t end) {
    if (!melFrontEnd_ || !models_.encoder || !rnntDecoder_)
        return fail(ASRError::notInitialized().toError());
    std::vector<float> window(static_cast<std::size_t>(melFrontEnd_->windowSamples()), 0.0f);
    const std::int64_t count = std::min<std::int64_t>(end - start, melFrontEnd_->windowSamples());
    std::copy_n(samples.begin() + start, count, window.begin());
    auto encoded = runUnifiedEncoder(*models_.encoder, *melFrontEnd_, window, count);
    if (!encoded)
        return fail(encoded.error());
    if (auto reset = rnntDecoder_->reset(); !reset)
        return fail(reset.error());
    auto emissions = rnntDecoder_->decode(*encoded->output, 0, encoded->validFrames,
                                          start / config_.frameSamples);
    if (!emissions)
        return fail(emissions.error());
    std::vector<TokenRecord> tokens;
    tokens.reserve(emissions->size());
    for (const auto& emission : *emissions)
        tokens.push_back({emission.token, emission.frame, emission.prob, 0});
    return tokens;
}

Result<std::vector<TokenRecord>> UnifiedAsrManager::decodeWindows(std::span<const float> samples) {
    if (!std::all_of(samples.begin(), samples.end(), [](float v) { return std::isfinite(v); }))
        return fail(ASRError::invalidAudioData().toError());
    const auto total = static_cast<std::int64_t>(samples.size());
    const ArrayAudioSampleSource source(std::vector<float>(samples.begin(), samples.end()));
    const ChunkProcessor processor(source, total, AppLogger("ChunkProcessor"), 2.0, 1280, 0);
    const TokenVocabulary vocabulary(models_.tokenizer->idToToken().begin(),
                                     models_.tokenizer->idToToken().end());
    const auto wordStarts = ChunkProcessor::wordBoundaryTokenIds(vocabulary);
    const auto folded = ChunkProcessor::caseFoldMap(vocabulary);
    const std::int64_t window = layout_.windowSamples();
    std::vector<TokenRecord> accumulated;
    for (const std::int64_t start : layout_.windowStarts(total)) {
        auto tokens = decodeWindow(samples, start, std::min(total, start + window));
        if (!tokens)
            return fail(tokens.error());
        accumulated = accumulated.empty()
                          ? std::move(*tokens)
                          : processor.mergeChunks(accumulated, *tokens, wordStarts, folded);
    }
    sortTokenRecordsByFrame(accumulated);
    return processor.mergeOverlappingWords(accumulated, vocabulary);
}

std::string UnifiedAsrManager::textOf(const std::vector<TokenRecord>& tokens) const {
    std::vector<std::int64_t> ids;
    ids.reserve(tokens.size());
    for (const TokenRecord& token : tokens)
        ids.push_back(token.token);
    return models_.tokenizer->decode(ids);
}

Result<std::string> UnifiedAsrManager::transcribeLocked(std::span<const float> samples) {
    if (!models_.tokenizer)
        return fail(ASRError::notInitialized().toError());
    auto tokens = decodeWindows(samples);
    if (!tokens)
        return fail(tokens.error());
    return textOf(*tokens);
}

Result<std::string> UnifiedAsrManager::transcribe(std::span<const float> samples) {
    std::lock_guard lock(mutex_);
    return transcribeLocked(samples);
}

Result<std::string> UnifiedAsrManager::transcribe(const PcmBuffer& buffer) {
    std::lock_guard lock(mutex_);
    std::vector<float> samples;
    if (auto converted = StreamingAsrUtils::appendConverted(buffer, audioConverter_, samples);
        !converted) {
        return fail(converted.error());
    }
    return transcribeLocked(samples);
}

Result<UnifiedAsrManager::TranscriptionWithTimings> UnifiedAsrManager::transcribeWithTimings(
    std::span<const float> samples) {
    std::lock_guard lock(mutex_);
    if (!models_.tokenizer)
        return fail(ASRError::notInitialized().toError());
    auto tokens = decodeWindows(samples);
    if (!tokens)
        return fail(tokens.error());
    const double rate = static_cast<double>(config_.sampleRate);
    TranscriptionWithTimings result;
    result.tokenTimings = buildTokenTimings(*tokens, models_.tokenizer->idToToken(),
                                            static_cast<double>(samples.size()) / rate,
                                            static_cast<double>(config_.frameSamples) / rate);
    result.text = textOf(*tokens);
    return result;
}

std::vector<TokenTiming> UnifiedAsrManager::buildTokenTimings(
    const std::vector<TokenRecord>& tokens,
    const std::unordered_map<std::int64_t, std::string>& vocabulary,
    std::optional<double> audioDuration, double secondsPerFrame) {
    std::vector<TokenTiming> timings;
    timings.reserve(tokens.size());
    for (const TokenRecord& token : tokens) {
        const auto piece = vocabulary.find(token.token);
        if (piece == vocabulary.end())
            continue;
        const double start = secondsPerFrame * static_cast<double>(token.frame);
        if (!timings.empty() && timings.back().endTime > start)
            timings.back().endTime = std::max(start, timings.back().startTime);
        timings.push_back({TokenTimings::replacingWordBoundaries(piece->second), token.token, start,
                           start + secondsPerFrame, token.confidence});
    }
    if (audioDuration && !timings.empty() && timings.back().endTime > *audioDuration)
        timings.back().endTime = std::max(*audioDuration, timings.back().startTime);
    return timings;
}

std::string UnifiedAsrManager::displayName() const {
    return "Parakeet Unified 0.6B (offline 15s batch)";
}

Result<void> UnifiedAsrManager::appendAudio(const PcmBuffer& buffer) {
    std::lock_guard lock(mutex_);
    return StreamingAsrUtils::appendConverted(buffer, audioConverter_, bufferedSamples_);
}

Result<void> UnifiedAsrManager::processBufferedAudio() {
    return {};
}

Result<std::string> UnifiedAsrManager::finish() {
    std::lock_guard lock(mutex_);
    auto text = transcribeLocked(bufferedSamples_);
    if (!text)
        return fail(text.error());
    bufferedSamples_.clear();
    lastTranscript_ = *text;
    if (partialCallback_)
        partialCallback_(*text);
    return text;
}

Result<void> UnifiedAsrManager::reset() {
    std::lock_guard lock(mutex_);
    bufferedSamples_.clear();
    lastTranscript_.clear();
    if (rnntDecoder_)
        return rnntDecoder_->reset();
    return {};
}

void UnifiedAsrManager::cleanup() {
    std::lock_guard lock(mutex_);
    (void)reset();
    models_ = {};
    rnntDecoder_.reset();
    melFrontEnd_.reset();
    logger_.info("UnifiedAsrManager resources cleaned up");
}

void UnifiedAsrManager::setPartialTranscriptCallback(PartialTranscriptCallback callback) {
    std::lock_guard lock(mutex_);
    partialCallback_ = std::move(callback);
}

std::string UnifiedAsrManager::getPartialTranscript() {
    std::lock_guard lock(mutex_);
    return lastTranscript_;
}

ml::ModelConfiguration UnifiedAsrManager::mlConfiguration() const {
    std::lock_guard lock(mutex_);
    return mlConfiguration_;
}

void UnifiedAsrManager::setMlConfiguration(ml::ModelConfiguration configuration) {
    std::lock_guard lock(mutex_);
    mlConfiguration_ = std::move(configuration);
}

std::size_t UnifiedAsrManager::bufferedSampleCountForTest() const {
    std::lock_guard lock(mutex_);
    return bufferedSamples_.size();
}

}  // namespace korvane::speech
