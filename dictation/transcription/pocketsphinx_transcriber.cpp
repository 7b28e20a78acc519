#include "dictation/transcription/pocketsphinx_transcriber.h"

#include <condition_variable>
#include <mutex>

#include "dictation/transcription/analyzer_buffer.h"
#include "dictation/transcription/speech_locale.h"
#include "dictation/transcription/transcript_text.h"
#include "dictation/transcription/transcription_error.h"

namespace korvane {

// The results of one analysis, collected as they arrive. A live collector keeps only final
// results in its text and shows each volatile one after them; a one-shot collector joins every
// result. Its value is the text once the results end, or their failure.
class PocketSphinxTranscriber::Results final : public std::enable_shared_from_this<Results> {
public:
    enum class Kind { live, oneShot };

    Results(Kind kind, LiveTextCallback onText, const Logger& log)
        : kind_(kind), onText_(std::move(onText)), log_(log) {}

    platform::SpeechResultHandlers handlers() {
        auto self = shared_from_this();
        return {[self](const platform::SpeechResult& result) { self->add(result); },
                [self](Result<void> outcome) { self->end(std::move(outcome)); }};
    }

    // Waits until the results end (or were cancelled).
    Result<std::string> value() {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [&] { return outcome_.has_value(); });
        return *outcome_;
    }

    // Ends the collection at once; later results are ignored and no callback follows.
    void cancel() {
        std::lock_guard lock(mutex_);
        if (!outcome_)
            outcome_.emplace(fail("cancelled", "The live session was canceled."));
        ended_.notify_all();
    }

private:
    void add(const platform::SpeechResult& result) {
        // The callback runs under the lock so that none can follow cancel().
        std::lock_guard lock(mutex_);
        if (outcome_)
            return;
        ++count_;
        if (kind_ == Kind::oneShot || result.isFinal) {
            finalized_ += result.text;
            if (kind_ == Kind::live && onText_)
                onText_(finalized_);
        } else if (onText_) {
            onText_(finalized_ + result.text);
        }
    }

    void end(Result<void> outcome) {
        std::lock_guard lock(mutex_);
        if (outcome_)
            return;
        if (outcome) {
            if (kind_ == Kind::live)
                log_.debug("Live results stream ended: {} results, {} finalized chars", count_,
                           scalarCount(finalized_));
            outcome_.emplace(finalized_);
        } else {
            if (kind_ == Kind::live)
                log_.error("Live results stream failed after {} results: {}", count_,
                           outcome.error().message);
            outcome_.emplace(fail(outcome.error()));
        }
        ended_.notify_all();
    }

    const Kind kind_;
    const LiveTextCallback onText_;
    const Logger& log_;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::string finalized_;
    std::int64_t count_ = 0;
    std::optional<Result<std::string>> outcome_;
};

PocketSphinxTranscriber::PocketSphinxTranscriber(PocketSphinxEnvironment environment)
    : environment_(std::move(environment)) {}

PocketSphinxTranscriber::~PocketSphinxTranscriber() {
    cancelLiveSession();
}

std::string PocketSphinxTranscriber::prepareLocale() {
    const std::string current = environment_.currentLocale ? environment_.currentLocale() : "";
    std::string locale = defaultSpeechLocale(environment_.analyzer, current);
    reserveSpeechLocale(environment_.analyzer, locale, current);
    return locale;
}

Result<void> PocketSphinxTranscriber::startLiveSession(LiveTextCallback onText) {
    cancelLiveSession();
    const std::string locale = prepareLocale();
    const auto format = environment_.analyzer.bestAvailableAudioFormat(locale);
    if (!format)
        return fail(toError(TranscriptionError::modelNotDownloaded));

    liveResults_ = std::make_shared<Results>(Results::Kind::live, std::move(onText), log_);
    auto analysis = environment_.analyzer.start(locale, platform::SpeechReporting::volatileResults,
                                                liveResults_->handlers());
    // A failed start leaves the results collector stored; the next start or cancel ends it.
    if (!analysis)
        return fail(analysis.error());

    liveAnalyzer_ = std::move(*analysis);
    liveInput_ = liveAnalyzer_.get();
    liveFormat_ = *format;
    fedChunks_ = 0;
    failedChunks_ = 0;
    log_.debug("Live session started: locale {}, format {}", locale, format->description());
    return {};
}

void PocketSphinxTranscriber::feed(std::span<const float> block) {
    if (!liveFormat_)
        return;
    auto buffer = makeAnalyzerBuffer(block, *liveFormat_);
    if (!buffer) {
        ++failedChunks_;
        return;
    }
    ++fedChunks_;
    if (liveInput_)
        liveInput_->append(std::move(*buffer));
}

Result<std::string> PocketSphinxTranscriber::finishLiveSession() {
    log_.debug("Finishing live session: fed {} chunks, {} conversion failures", fedChunks_,
               failedChunks_);
    if (std::exchange(liveInput_, nullptr) != nullptr)
        liveAnalyzer_->finishInput();
    if (liveAnalyzer_) {
        if (auto finalized = liveAnalyzer_->finalizeThroughEndOfInput(); !finalized) {
            resetLiveState();
            return fail(finalized.error());
        }
    }
    std::string text;
    // Results of an analysis that never started cannot come.
    if (!liveAnalyzer_ && liveResults_)
        liveResults_.reset();
    if (liveResults_) {
        auto collected = liveResults_->value();
        if (!collected) {
            resetLiveState();
            return fail(collected.error());
        }
        text = std::move(*collected);
    }
    log_.debug("Live session finished with {} chars", scalarCount(text));
    resetLiveState();
    return trimmedTranscript(text);
}

void PocketSphinxTranscriber::cancelLiveSession() {
    if (std::exchange(liveInput_, nullptr) != nullptr)
        liveAnalyzer_->finishInput();
    if (liveResults_)
        liveResults_->cancel();
    if (liveAnalyzer_)
        liveAnalyzer_->cancelAndFinishNow();
    resetLiveState();
}

void PocketSphinxTranscriber::resetLiveState() {
    liveInput_ = nullptr;
    liveAnalyzer_.reset();
    liveResults_.reset();
    liveFormat_.reset();
}

Result<std::string> PocketSphinxTranscriber::transcribe(std::span<const float> samples,
                                                        std::string_view) {
    if (samples.empty())
        return std::string();
    const std::string locale = prepareLocale();
    const auto format = environment_.analyzer.bestAvailableAudioFormat(locale);
    if (!format)
        return fail(toError(TranscriptionError::modelNotDownloaded));
    auto buffer = makeAnalyzerBuffer(samples, *format);
    if (!buffer)
        return fail(toError(TranscriptionError::modelNotDownloaded));

    auto results = std::make_shared<Results>(Results::Kind::oneShot, nullptr, log_);
    auto analysis = environment_.analyzer.start(locale, platform::SpeechReporting::finalOnly,
                                                results->handlers());
    if (!analysis)
        return fail(analysis.error());
    (*analysis)->append(std::move(*buffer));
    (*analysis)->finishInput();
    if (auto finalized = (*analysis)->finalizeThroughEndOfInput(); !finalized)
        return fail(finalized.error());
    auto text = results->value();
    if (!text)
        return fail(text.error());
    return trimmedTranscript(*text);
}

}  // namespace korvane
