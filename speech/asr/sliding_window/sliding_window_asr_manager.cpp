#include "speech/asr/sliding_window/sliding_window_asr_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "core/logger.h"
#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "platform/files/paths.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/decode/tdt_decoder_v3.h"
#include "speech/hub/hub_http.h"
#include "speech/speech_environment.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

constexpr double kEngineSampleRate = 16000.0;
constexpr std::int64_t kEngineSamplesPerFrame = 1280;

const SystemClock& slidingSystemClock() {
    static const SystemClock clock;
    return clock;
}

std::string slidingSourceName(AudioSource source) {
    return source == AudioSource::microphone ? "microphone" : "system";
}

std::string slidingDecimal(double value) {
    return StringUtils::shortestDecimal(value);
}

bool slidingIsWordEdge(char32_t character) {
    return character == U' ' || character == U'\t' ||
           isInClass(character, CharacterClass::Punctuation);
}

// Lower-cased, without punctuation, spaces and tabs at either end.
std::string slidingComparableWord(std::string_view word) {
    return lowerCased(trimmedWhere(word, &slidingIsWordEdge));
}

std::vector<std::string_view> slidingSpaceSeparatedWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

bool slidingEndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Cuts `candidate` off the end of `transcript`: the whole text when it is the candidate, else the
// candidate with the space before it.
bool slidingCutTrailing(std::string& transcript, const std::string& candidate) {
    if (transcript == candidate) {
        transcript.clear();
        return true;
    }
    if (slidingEndsWith(transcript, " " + candidate)) {
        transcript.resize(transcript.size() - candidate.size() - 1);
        return true;
    }
    return false;
}

bool slidingIsCancellation(const Error& error, const CancellationToken& token) {
    return token.cancelled() || error.code == kTdtCancelledError;
}

bool slidingAllFinite(std::span<const float> samples) {
    return std::all_of(samples.begin(), samples.end(), [](float v) { return std::isfinite(v); });
}

}  // namespace

std::string joinTranscripts(std::string_view a, std::string_view b) {
    if (a.empty())
        return std::string(b);
    if (b.empty())
        return std::string(a);
    std::string joined(a);
    joined += ' ';
    joined += b;
    return joined;
}

bool retractTrailing(std::string& volatileText, std::string& confirmedText,
                     const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        if (slidingCutTrailing(volatileText, candidate) ||
            slidingCutTrailing(confirmedText, candidate))
            return true;
    }
    return false;
}

std::optional<std::string> lastRenderedWord(
    std::string_view windowText, std::string_view finalText,
    const std::vector<VocabularyRescorer::RescoringResult>& appliedReplacements) {
    const auto words = slidingSpaceSeparatedWords(windowText);
    if (words.empty())
        return std::nullopt;
    const std::string lastWord = slidingComparableWord(words.back());
    for (auto it = appliedReplacements.rbegin(); it != appliedReplacements.rend(); ++it) {
        if (slidingComparableWord(it->originalWord) != lastWord)
            continue;
        if (it->replacementWord && !it->replacementWord->empty())
            return *it->replacementWord;
        break;
    }
    const auto finalWords = slidingSpaceSeparatedWords(finalText);
    if (finalWords.empty())
        return std::nullopt;
    return std::string(finalWords.back());
}

SlidingWindowAsrManager::SlidingWindowAsrManager(SlidingWindowAsrConfig config,
                                                 SlidingWindowEngineEnvironment environment)
    : config_(std::move(config)),
      environment_(std::move(environment)),
      buffer_(config_.chunkSamples(), config_.leftContextSamples(), config_.rightContextSamples()) {
    logger_.info("Initialized SlidingWindowAsrManager with config: chunk={}s left={}s right={}s",
                 slidingDecimal(config_.chunkSeconds), slidingDecimal(config_.leftContextSeconds),
                 slidingDecimal(config_.rightContextSeconds));
}

SlidingWindowAsrManager::~SlidingWindowAsrManager() {
    cancel();
    std::shared_future<void> loopDone;
    {
        std::lock_guard lock(mutex_);
        loopDone = loopDone_;
    }
    if (loopDone.valid())
        loopDone.wait();
}

Result<void> SlidingWindowAsrManager::configureVocabularyBoosting(
    CustomVocabularyContext vocabulary, const CtcModels& ctcModels,
    std::optional<VocabularyRescorer::Config> config) {
    const std::size_t termCount = vocabulary.terms.size();
    auto session =
        VocabularyBoostingSession::make(std::move(vocabulary), ctcModels, std::move(config));
    if (!session)
        return fail(session.error());
    {
        std::lock_guard lock(mutex_);
        vocabularyBoosting_ = std::move(*session);
    }
    logger_.info("Vocabulary boosting configured with {} terms (isLargeVocab: {})", termCount,
                 termCount > 10 ? "true" : "false");
    return {};
}

Result<void> SlidingWindowAsrManager::loadModels(const std::optional<fs::path>& folder,
                                                 const DownloadProgressHandler& progressHandler) {
    logger_.info("Loading ASR models...");
    fs::path target;
    if (folder) {
        target = *folder;
    } else {
        auto paths = speechPaths();
        if (!paths)
            return fail(paths.error());
        target = AsrModels::defaultCacheDirectory(AsrModelVersion::v3, (*paths)->dataHome());
    }
    const HubContext hub = environment_.hub ? *environment_.hub : HubContext{};
    auto downloaded = AsrModels::download(target, false, AsrModelVersion::v3,
                                          ParakeetEncoderPrecision::int8, progressHandler, hub);
    if (!downloaded)
        return fail(downloaded.error());
    auto models =
        AsrModels::load(*downloaded, std::nullopt, AsrModelVersion::v3,
                        ParakeetEncoderPrecision::int8, std::nullopt, progressHandler, hub);
    if (!models)
        return fail(models.error());
    loadModels(*models);
    return {};
}

void SlidingWindowAsrManager::loadModels(const AsrModels& models) {
    logger_.info("Loading SlidingWindowAsrManager with provided models");
    auto manager =
        std::make_shared<AsrManager>(config_.asrConfig(), std::nullopt, environment_.recogniser);
    manager->loadModels(models);
    {
        std::lock_guard lock(mutex_);
        asrManager_ = std::move(manager);
    }
    logger_.info("SlidingWindowAsrManager loaded successfully");
}

Result<void> SlidingWindowAsrManager::start(AudioSource source) {
    if (auto valid = config_.validate(); !valid)
        return valid;
    std::unique_lock lock(mutex_);
    if (!asrManager_)
        return fail(ASRError::notInitialized().toError());
    logger_.info("Starting sliding-window ASR engine for source: {}...", slidingSourceName(source));
    audioSource_ = source;
    auto state = freshDecoderState();
    if (!state)
        return fail(state.error());
    decoderState_ = std::move(*state);
    segmentIndex_ = 0;
    lastProcessedFrame_ = 0;
    accumulatedTokens_.clear();
    accumulatedTokenTimestamps_.clear();
    lastWindowRenderedLastWord_.reset();
    failedWindowCount_ = 0;
    lastWindowError_.reset();
    if (!loopStarted_) {
        loopStarted_ = true;
        auto done = std::make_shared<std::promise<void>>();
        loopDone_ = done->get_future().share();
        loopQueue_.post([this, done] {
            runRecognitionLoop();
            done->set_value();
        });
    }
    logger_.info("Sliding-window ASR engine started successfully");
    return {};
}

void SlidingWindowAsrManager::streamAudio(PcmBuffer buffer) {
    input_.send(std::move(buffer));
}

std::shared_ptr<SlidingWindowUpdates> SlidingWindowAsrManager::transcriptionUpdates() {
    auto updates = std::make_shared<SlidingWindowUpdates>();
    std::lock_guard lock(mutex_);
    updates_ = updates;
    return updates;
}

void SlidingWindowAsrManager::runRecognitionLoop() {
    logger_.info("Recognition task started, waiting for audio...");
    const CancellationToken cancel = cancellation_.token();
    while (auto buffer = input_.receive()) {
        if (cancel.cancelled())
            return;
        auto samples = convertedSamples(*buffer);
        if (cancel.cancelled())
            return;
        std::lock_guard lock(mutex_);
        if (!samples) {
            const auto error = SlidingWindowAsrError::audioBufferProcessingFailed(samples.error());
            logger_.error("Audio buffer processing error: {}", error.description());
            attemptErrorRecovery(error);
            continue;
        }
        processSamples(*samples);
    }
    if (cancel.cancelled())
        return;
    std::lock_guard lock(mutex_);
    flushRemainingAudio();
    logger_.info("Recognition task completed");
}

Result<std::vector<float>> SlidingWindowAsrManager::convertedSamples(
    const PcmBuffer& buffer) const {
    std::vector<float> samples;
    if (audioConverter_.matchesTargetFormat(buffer.format())) {
        samples = AudioConverter::floatSamples(buffer);
    } else {
        auto converted = audioConverter_.convert(buffer, audioConverter_.targetFormat());
        if (!converted)
            return fail(converted.error().toError());
        samples = std::move(*converted);
    }
    if (!slidingAllFinite(samples)) {
        return fail(Error{"sliding-window.samples-not-finite",
                          "The audio holds samples that are not finite numbers"});
    }
    return samples;
}

void SlidingWindowAsrManager::processSamples(std::span<const float> samples) {
    buffer_.append(samples);
    while (auto window = buffer_.nextStreamingWindow()) {
        processWindow(*window);
        if (cancellation_.cancelled())
            return;
    }
}

void SlidingWindowAsrManager::flushRemainingAudio() {
    while (auto window = buffer_.nextFlushWindow()) {
        processWindow(*window);
        if (cancellation_.cancelled())
            return;
    }
}

void SlidingWindowAsrManager::processWindow(const SlidingWindowSpan& window) {
    const MonotonicTime started = clock().monotonicNow();
    if (!decoderState_) {
        logger_.error("Decoder state not initialized");
        return;
    }
    if (!asrManager_)
        return;
    const CancellationToken cancel = cancellation_.token();
    // The window decodes on a copy, so that only a decode that succeeds moves the state on.
    auto working = TdtDecoderState::deepCopy(*decoderState_);
    const auto decode = [&]() -> Result<SlidingWindowStep> {
        if (!working)
            return fail(working.error());
        return asrManager_->transcribeWindow(
            window.samples, *working, accumulatedTokens_,
            std::span<const std::int64_t>(accumulatedTokenTimestamps_),
            window.start / kEngineSamplesPerFrame, window.isLast, config_.language, cancel);
    };
    auto step = decode();
    if (!step) {
        if (slidingIsCancellation(step.error(), cancel))
            return;
        ++failedWindowCount_;
        const auto error = SlidingWindowAsrError::modelProcessingFailed(step.error());
        lastWindowError_ = error;
        logger_.error("Model processing error (window failure #{}): {}", failedWindowCount_,
                      error.description());
        attemptErrorRecovery(error);
        return;
    }
    decoderState_ = std::move(*working);

    retract(step->dropPrevious);

    const std::int64_t frameOffset = window.start / kEngineSamplesPerFrame;
    std::vector<std::int64_t> streamFrames;
    streamFrames.reserve(step->frames.size());
    for (std::int64_t frame : step->frames)
        streamFrames.push_back(frame + frameOffset);

    const double processingSeconds =
        std::chrono::duration<double>(clock().monotonicNow() - started).count();
    const std::string text = asrManager_->tokensToText(step->tokens);
    const std::vector<TokenTiming> timings =
        asrManager_->makeTokenTimings(step->tokens, streamFrames, {}, step->confidences);
    const float confidence = asrManager_->calculateConfidence(
        static_cast<int>(step->tokens.size()), trimmedWhitespace(text).empty(), step->confidences);

    accumulatedTokens_.insert(accumulatedTokens_.end(), step->tokens.begin(), step->tokens.end());
    for (std::size_t i = 0; i < step->tokens.size(); ++i)
        accumulatedTokenTimestamps_.push_back(i < streamFrames.size() ? streamFrames[i] : -1);
    if (!streamFrames.empty())
        lastProcessedFrame_ = std::max(lastProcessedFrame_,
                                       *std::max_element(streamFrames.begin(), streamFrames.end()));
    ++segmentIndex_;
    ++processedChunks_;
    logger_.debug("Chunk {}: '{}', time: {:.3f}s)", processedChunks_, privateValue(text),
                  processingSeconds);

    const double received = receivedSeconds();
    const bool shouldConfirm = received >= config_.minContextForConfirmation &&
                               static_cast<double>(confidence) >= config_.confirmationThreshold;

    std::string finalText = text;
    std::optional<std::vector<std::string>> detectedTerms;
    std::optional<std::vector<std::string>> appliedTerms;
    std::vector<VocabularyRescorer::RescoringResult> applied;
    if (vocabularyBoosting_) {
        // The rescorer compares the window's own audio, so its timings are window-relative.
        const auto windowTimings =
            asrManager_->makeTokenTimings(step->tokens, step->frames, {}, step->confidences);
        auto output = vocabularyBoosting_->applyRescoring(text, windowTimings, window.samples);
        detectedTerms.emplace();
        if (output) {
            finalText = output->text;
            *detectedTerms = output->detectedTerms;
            std::vector<std::string> words;
            for (const auto& replacement : output->replacements) {
                if (!replacement.shouldReplace)
                    continue;
                applied.push_back(replacement);
                if (replacement.replacementWord)
                    words.push_back(*replacement.replacementWord);
            }
            if (!words.empty())
                appliedTerms = std::move(words);
        }
    }

    updateTranscriptState(finalText, confidence, shouldConfirm);
    lastWindowRenderedLastWord_ = lastRenderedWord(text, finalText, applied);

    publish(SlidingWindowTranscriptionUpdate{finalText, shouldConfirm, confidence, clock().now(),
                                             step->tokens, timings, std::move(detectedTerms),
                                             std::move(appliedTerms)});
}

void SlidingWindowAsrManager::retract(int count) {
    if (count <= 0 || accumulatedTokens_.size() <= static_cast<std::size_t>(count))
        return;
    const auto n = static_cast<std::ptrdiff_t>(count);
    const std::vector<std::int64_t> removed(accumulatedTokens_.end() - n, accumulatedTokens_.end());
    accumulatedTokens_.resize(accumulatedTokens_.size() - removed.size());
    accumulatedTokenTimestamps_.resize(
        accumulatedTokenTimestamps_.size() -
        std::min(removed.size(), accumulatedTokenTimestamps_.size()));
    const std::string removedText = asrManager_->tokensToText(removed);
    if (removedText.empty())
        return;
    std::vector<std::string> candidates{removedText};
    if (lastWindowRenderedLastWord_)
        candidates.push_back(*lastWindowRenderedLastWord_);
    retractTrailing(volatileTranscript_, confirmedTranscript_, candidates);
}

void SlidingWindowAsrManager::updateTranscriptState(const std::string& text, float confidence,
                                                    bool shouldConfirm) {
    const double received = receivedSeconds();
    if (shouldConfirm) {
        if (!volatileTranscript_.empty())
            confirmedTranscript_ = joinTranscripts(confirmedTranscript_, volatileTranscript_);
        volatileTranscript_ = text;
        logger_.debug("CONFIRMED ({}, {:.1f}s context): promoted to confirmed; new volatile '{}'",
                      slidingDecimal(static_cast<double>(confidence)), received,
                      privateValue(text));
        return;
    }
    volatileTranscript_ = joinTranscripts(volatileTranscript_, text);
    const std::string reason = received < config_.minContextForConfirmation
                                   ? fmt::format("insufficient context ({:.1f}s)", received)
                                   : std::string("low confidence");
    logger_.debug("VOLATILE ({}): {} - updated volatile '{}'",
                  slidingDecimal(static_cast<double>(confidence)), reason, privateValue(text));
}

void SlidingWindowAsrManager::publish(SlidingWindowTranscriptionUpdate update) {
    // A stream its consumer closed is let go here; a stream handed out earlier and closed since
    // never reaches this one.
    if (updates_ && !updates_->send(std::move(update)))
        updates_.reset();
}

Result<std::string> SlidingWindowAsrManager::finish() {
    logger_.info("Finishing sliding-window ASR...");
    input_.close();
    std::shared_future<void> loopDone;
    {
        std::lock_guard lock(mutex_);
        loopDone = loopDone_;
    }
    if (loopDone.valid())
        loopDone.wait();

    std::lock_guard lock(mutex_);
    if (processedChunks_ == 0 && lastWindowError_) {
        logger_.error(
            "All {} window(s) failed to process; throwing last error instead of returning an "
            "empty transcript",
            failedWindowCount_);
        return fail(lastWindowError_->toError());
    }
    if (failedWindowCount_ > 0) {
        logger_.warning("{} window(s) failed during streaming; transcript may be missing segments",
                        failedWindowCount_);
    }
    std::string text;
    if (!vocabularyBoosting_ && !accumulatedTokens_.empty() && asrManager_)
        text = asrManager_->tokensToText(accumulatedTokens_);
    else
        text = joinTranscripts(confirmedTranscript_, volatileTranscript_);
    logger_.info("Final transcription: {} characters", characterCount(text));
    return text;
}

void SlidingWindowAsrManager::reset() {
    std::lock_guard lock(mutex_);
    volatileTranscript_.clear();
    confirmedTranscript_.clear();
    processedChunks_ = 0;
    failedWindowCount_ = 0;
    lastWindowError_.reset();
    buffer_.reset();
    if (asrManager_) {
        if (auto state = freshDecoderState())
            decoderState_ = std::move(*state);
    }
    segmentIndex_ = 0;
    lastProcessedFrame_ = 0;
    accumulatedTokens_.clear();
    accumulatedTokenTimestamps_.clear();
    lastWindowRenderedLastWord_.reset();
    logger_.info("SlidingWindowAsrManager reset for source: {}", slidingSourceName(audioSource_));
}

void SlidingWindowAsrManager::cancel() {
    input_.close();
    // Cancelled before the lock is taken, so that a window decoding now stops early.
    cancellation_.cancel();
    std::lock_guard lock(mutex_);
    if (updates_)
        updates_->close();
    logger_.info("SlidingWindowAsrManager canceled");
}

void SlidingWindowAsrManager::cleanup() {
    cancel();
    std::lock_guard lock(mutex_);
    if (asrManager_)
        asrManager_->cleanup();
    asrManager_.reset();
    logger_.info("SlidingWindowAsrManager resources cleaned up");
}

void SlidingWindowAsrManager::attemptErrorRecovery(const SlidingWindowAsrError& error) {
    using Kind = SlidingWindowAsrError::Kind;
    logger_.warning("Attempting error recovery for: {}", error.description());
    switch (error.kind) {
        case Kind::streamAlreadyExists:
            logger_.error("Stream already exists - cannot recover automatically");
            return;
        case Kind::audioBufferProcessingFailed:
            logger_.info("Recovering from audio buffer error");
            return;
        case Kind::audioConversionFailed:
            logger_.info("Recovering from audio conversion error");
            return;
        case Kind::modelProcessingFailed:
            logger_.info("Recovering from model processing error - resetting decoder state");
            resetDecoderState();
            return;
        case Kind::invalidConfiguration:
            logger_.error("Configuration error cannot be recovered automatically");
            return;
        case Kind::modelsNotLoaded:
            logger_.error("Models not loaded - cannot recover automatically");
            return;
        case Kind::bufferOverflow:
            logger_.info("Buffer overflow handled automatically");
            return;
    }
}

void SlidingWindowAsrManager::resetDecoderState() {
    if (!asrManager_)
        return;
    auto state = freshDecoderState();
    if (!state) {
        logger_.error("Could not reset the decoder state: {}", state.error().message);
        return;
    }
    decoderState_ = std::move(*state);
    logger_.info("Successfully reset decoder state during error recovery");
}

Result<TdtDecoderState> SlidingWindowAsrManager::freshDecoderState() const {
    return TdtDecoderState::make(asrManager_->decoderLayerCount());
}

double SlidingWindowAsrManager::receivedSeconds() const {
    return static_cast<double>(buffer_.receivedSamples()) / kEngineSampleRate;
}

const Clock& SlidingWindowAsrManager::clock() const {
    return environment_.recogniser.clock ? *environment_.recogniser.clock : slidingSystemClock();
}

std::string SlidingWindowAsrManager::volatileTranscript() const {
    std::lock_guard lock(mutex_);
    return volatileTranscript_;
}

std::string SlidingWindowAsrManager::confirmedTranscript() const {
    std::lock_guard lock(mutex_);
    return confirmedTranscript_;
}

AudioSource SlidingWindowAsrManager::audioSource() const {
    std::lock_guard lock(mutex_);
    return audioSource_;
}

std::int64_t SlidingWindowAsrManager::processedChunks() const {
    std::lock_guard lock(mutex_);
    return processedChunks_;
}

std::int64_t SlidingWindowAsrManager::failedWindowCount() const {
    std::lock_guard lock(mutex_);
    return failedWindowCount_;
}

std::size_t SlidingWindowAsrManager::bufferedSamplesForTest() const {
    std::lock_guard lock(mutex_);
    return buffer_.bufferedSamples();
}

}  // namespace korvane::speech
