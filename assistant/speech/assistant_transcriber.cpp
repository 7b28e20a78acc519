#include "assistant/speech/assistant_transcriber.h"

#include <atomic>

#include "assistant/speech/speech_assets.h"
#include "core/scheduling/executor.h"
#include "core/scheduling/serial_queue.h"
#include "core/text/text_characters.h"
#include "dictation/transcription/analyzer_buffer.h"
#include "dictation/transcription/transcription_error.h"

namespace korvane {

// Receives one analysis's results on the analysis's thread and gives them to the callbacks until
// it is cancelled.
class AssistantTranscriber::Results {
public:
    Results(TextCallback onFinal, TextCallback onVolatile, Logger log)
        : onFinal_(std::move(onFinal)), onVolatile_(std::move(onVolatile)), log_(std::move(log)) {}

    platform::SpeechResultHandlers handlers(const std::shared_ptr<Results>& self) {
        return {[self](const platform::SpeechResult& result) { self->receive(result); },
                [self](Result<void> end) { self->end(end); }};
    }

    void cancel() { cancelled_.store(true); }

private:
    void receive(const platform::SpeechResult& result) {
        if (cancelled_.load())
            return;
        const std::string text = trimmed(result.text, CharacterClass::WhiteSpace);
        if (text.empty())
            return;
        if (result.isFinal) {
            give(onFinal_, text);
            // The guess at the utterance is settled: its line is cleared.
            give(onVolatile_, std::string());
        } else {
            give(onVolatile_, text);
        }
    }

    void end(const Result<void>& outcome) {
        if (!outcome && !cancelled_.load())
            log_.error("Assistant results stream failed: {}", outcome.error().message);
    }

    static void give(const TextCallback& callback, const std::string& text) {
        if (callback)
            callback(text);
    }

    const TextCallback onFinal_, onVolatile_;
    const Logger log_;
    std::atomic<bool> cancelled_{false};
};

AssistantTranscriber::AssistantTranscriber(std::string languageCode, Logger log,
                                           AssistantTranscriberEnvironment environment)
    : languageCode_(std::move(languageCode)), log_(std::move(log)), environment_(environment) {}

AssistantTranscriber::~AssistantTranscriber() { stopNow(); }

void AssistantTranscriber::start(TextCallback onFinal, TextCallback onVolatile,
                                 std::function<void(Result<void>)> done) {
    environment_.executor.post([this, onFinal = std::move(onFinal),
                                onVolatile = std::move(onVolatile), done = std::move(done)] {
        Result<void> outcome = startNow(onFinal, onVolatile);
        if (done)
            done(std::move(outcome));
    });
}

void AssistantTranscriber::stop(std::function<void()> done) {
    environment_.executor.post([this, done = std::move(done)] {
        stopNow();
        if (done)
            done();
    });
}

Result<void> AssistantTranscriber::startNow(TextCallback onFinal, TextCallback onVolatile) {
    stopNow();
    SpeechAssets& assets = environment_.assets;
    const std::string locale = assets.speechLocale(languageCode_);
    assets.reserveSpeechLocale(locale);
    platform::SpeechAnalyzer& analyzer = assets.analyzer();
    const auto format = analyzer.bestAvailableAudioFormat(locale);
    if (!format)
        return fail(toError(TranscriptionError::modelNotDownloaded));
    results_ = std::make_shared<Results>(std::move(onFinal), std::move(onVolatile), log_);
    auto analysis = analyzer.start(locale, platform::SpeechReporting::volatileResults,
                                   results_->handlers(results_));
    if (!analysis)
        return fail(analysis.error());
    analysis_ = std::move(*analysis);
    format_ = *format;
    log_.debug("Assistant session started: locale {}", locale);
    return {};
}

void AssistantTranscriber::stopNow() {
    if (analysis_)
        analysis_->finishInput();
    if (results_)
        results_->cancel();
    // Cancelled, not finalised: audio the analyser still holds is dropped.
    if (analysis_)
        analysis_->cancelAndFinishNow();
    analysis_.reset();
    results_.reset();
    format_.reset();
}

void AssistantTranscriber::feed(std::span<const float> samples) {
    if (samples.empty() || !format_ || !analysis_)
        return;
    // The capture format already: copied as it is, into a buffer the analysis recycles.
    if (*format_ == platform::SpeechAudioFormat{}) {
        analysis_->appendCopy(samples);
        return;
    }
    if (auto buffer = makeAnalyzerBuffer(samples, *format_))
        analysis_->append(std::move(*buffer));
}

std::shared_ptr<AssistantTranscriber> makeAssistantTranscriber(std::string languageCode, Logger log,
                                                               SpeechAssets& assets) {
    struct Owned {
        Owned(std::string languageCode, Logger log, SpeechAssets& assets)
            : transcriber(std::move(languageCode), std::move(log), {assets, queue}) {}
        // Declared first, destroyed last: the queue drains into a transcriber that is still there.
        AssistantTranscriber transcriber;
        SerialQueue queue{"app.korvane.assistant.transcriber"};
    };
    auto owned = std::make_shared<Owned>(std::move(languageCode), std::move(log), assets);
    return std::shared_ptr<AssistantTranscriber>(owned, &owned->transcriber);
}

}  // namespace korvane
