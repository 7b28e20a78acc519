#pragma once

// FinishPipeline: a stopped recording on its way to text. It drains the live feed and takes the
// live session's final text (else transcribes the recording in one batch), drops it on the
// spoken discard command, hands a reminder's or a spoken edit's transcript to its action, and
// otherwise makes the final text: spoken commands and clean-up, or translation, then the
// vocabulary rules. The final text is announced, kept in the history, copied when the settings
// say so, put at the caret and counted in the statistics.
//
// Owned by the dictation coordinator. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/logger.h"
#include "core/observable.h"
#include "core/result.h"
#include "dictation/coordinator/recording_session.h"

namespace korvane {

class AppSettings;
class CaretInsertion;
class DictationFeedback;
class HistoryStore;
class StatsStore;
class TranscriptionService;
class VocabularyStore;

namespace platform {
class Pasteboard;
}

struct FinishPipelineEnvironment {
    Scheduler& mainQueue;
    AppSettings& settings;
    TranscriptionService& transcription;
    platform::Pasteboard& pasteboard;
    HistoryStore& history;
    StatsStore& stats;
    VocabularyStore& vocabulary;
    DictationFeedback& feedback;
    CaretInsertion& insertion;
    // The final text of each finished dictation.
    Observable<std::optional<std::string>>& lastTranscription;
    // Stops the live feed; its function runs once every block taken has been fed.
    std::function<void(std::function<void()>)> endLiveFeed;
    // Polishes a finished dictation; always answers a text. Empty: clean-up is skipped.
    std::function<void(std::string text, std::function<void(std::string)> done)> cleanUpDictation;
    // Translates a dictation into a language code: the text, a failure message, or none.
    std::function<void(std::string text, std::string languageCode,
                       std::function<void(Result<std::optional<std::string>>)> done)>
        translateDictation;
    // The actions that take the transcript of their own recording.
    std::function<void(const std::string& transcript)> finishReminder;
    std::function<void(const std::string& selection, const std::string& transcript)>
        finishSpokenEdit;
};

class FinishPipeline {
public:
    // Everything in `environment` outlives the pipeline.
    explicit FinishPipeline(FinishPipelineEnvironment environment);
    ~FinishPipeline();
    FinishPipeline(const FinishPipeline&) = delete;
    FinishPipeline& operator=(const FinishPipeline&) = delete;

    void finish(StoppedRecording recording);

private:
    struct Run;

    void routeTranscript(std::shared_ptr<Run> run);
    void finishPlainDictation(std::shared_ptr<Run> run);
    void finishTranslatedDictation(std::shared_ptr<Run> run);
    void finishText(std::shared_ptr<Run> run);
    void recordHistory(const Run& run);

    FinishPipelineEnvironment env_;
    Logger log_{"app.korvane", "Coordinator"};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
