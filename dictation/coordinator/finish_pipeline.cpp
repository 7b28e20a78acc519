#include "dictation/coordinator/finish_pipeline.h"

#include <cstdint>
#include <vector>

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "core/text/unicode_text.h"
#include "core/uuid.h"
#include "dictation/coordinator/caret_insertion.h"
#include "dictation/coordinator/dictation_feedback.h"
#include "dictation/history/history_store.h"
#include "dictation/transcription/transcription_service.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "dictation/vocabulary/voice_commands.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings.h"
#include "settings/statistics/stats_store.h"

namespace korvane {

namespace {

std::size_t pipelineTextLength(const std::string& text) {
    return graphemeClusters(text).size();
}

// The pieces of `text` between white space, empty ones not counted.
std::int64_t wordCount(const std::string& text) {
    std::int64_t words = 0;
    bool inWord = false;
    for (const std::string& character : graphemeClusters(text)) {
        const bool space = trimmedWhitespace(character).empty();
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

}  // namespace

struct FinishPipeline::Run {
    StoppedRecording recording;
    std::string raw;
    std::string processed;
    std::string final;
};

FinishPipeline::FinishPipeline(FinishPipelineEnvironment environment)
    : env_(std::move(environment)) {}

FinishPipeline::~FinishPipeline() {
    *alive_ = false;
}

void FinishPipeline::finish(StoppedRecording recording) {
    auto run = std::make_shared<Run>();
    run->recording = std::move(recording);
    std::weak_ptr<bool> alive = alive_;
    env_.endLiveFeed([this, alive, run] {
        if (alive.expired())
            return;
        env_.transcription.finishLiveSession([this, alive,
                                              run](Result<std::optional<std::string>> live) {
            if (alive.expired())
                return;
            if (!live)
                log_.error("Live session failed to finish; falling back to batch: {}",
                           live.error().message);
            else if (live.value() && !live.value()->empty()) {
                run->raw = std::move(*live.value());
                log_.debug("Using live transcript ({} chars)", pipelineTextLength(run->raw));
                routeTranscript(run);
                return;
            }
            env_.transcription.transcribe(run->recording.samples, run->recording.model.engine,
                                          env_.settings.dictationLanguage.get(),
                                          [this, alive, run](Result<std::string> batch) {
                                              if (alive.expired())
                                                  return;
                                              if (!batch) {
                                                  env_.feedback.showError(batch.error().message);
                                                  return;
                                              }
                                              run->raw = std::move(batch.value());
                                              log_.debug("Used batch transcript ({} chars)",
                                                         pipelineTextLength(run->raw));
                                              routeTranscript(run);
                                          });
        });
    });
}

void FinishPipeline::routeTranscript(std::shared_ptr<Run> run) {
    run->recording.samples = {};
    const RecordingPurpose& purpose = run->recording.purpose;
    if (env_.settings.voiceCommandsEnabled.get() && VoiceCommands::isDiscardCommand(run->raw)) {
        env_.feedback.setStatusText(localized("Coordinator", "Dictation discarded."));
        env_.feedback.hideHud();
        env_.feedback.endRun();
        return;
    }
    if (purpose.reminder) {
        env_.finishReminder(run->raw);
        return;
    }
    if (purpose.editingSelection) {
        env_.finishSpokenEdit(*purpose.editingSelection, run->raw);
        return;
    }
    if (purpose.translationTarget) {
        finishTranslatedDictation(std::move(run));
        return;
    }
    finishPlainDictation(std::move(run));
}

void FinishPipeline::finishTranslatedDictation(std::shared_ptr<Run> run) {
    const std::string source = env_.vocabulary.apply(run->raw);
    std::weak_ptr<bool> alive = alive_;
    env_.translateDictation(
        source, *run->recording.purpose.translationTarget,
        [this, alive, run](Result<std::optional<std::string>> translated) {
            if (alive.expired())
                return;
            if (!translated) {
                env_.feedback.showStatus(translated.error().message);
                return;
            }
            if (!translated.value()) {
                env_.feedback.showError(localized("Coordinator", "No speech detected."));
                return;
            }
            run->processed = std::move(*translated.value());
            run->final = run->processed;
            finishText(run);
        });
}

void FinishPipeline::finishPlainDictation(std::shared_ptr<Run> run) {
    run->processed =
        env_.settings.voiceCommandsEnabled.get() ? VoiceCommands::apply(run->raw) : run->raw;
    auto afterCleanup = [this, run](std::string cleaned) {
        run->processed = std::move(cleaned);
        run->final = env_.vocabulary.apply(run->processed);
        finishText(run);
    };
    if (env_.settings.cleanupEnabled.get() && env_.cleanUpDictation) {
        std::weak_ptr<bool> alive = alive_;
        env_.cleanUpDictation(run->processed, [alive, afterCleanup](std::string cleaned) mutable {
            if (!alive.expired())
                afterCleanup(std::move(cleaned));
        });
        return;
    }
    afterCleanup(run->processed);
}

void FinishPipeline::finishText(std::shared_ptr<Run> run) {
    log_.debug("Pipeline: raw {} → processed {} → final {} chars", pipelineTextLength(run->raw),
               pipelineTextLength(run->processed), pipelineTextLength(run->final));
    if (run->final.empty()) {
        env_.feedback.showError(localized("Coordinator", "No speech detected."));
        return;
    }
    env_.lastTranscription.assign(run->final);
    if (env_.settings.historyEnabled.get())
        recordHistory(*run);
    if (env_.settings.saveTextToClipboard.get())
        env_.pasteboard.write({{std::string(platform::Pasteboard::kTextType), run->final}});
    env_.insertion.insertAtCaret(run->final, run->recording.purpose.translationTarget);
    // Counted once the text is in: the statistics file's flush to disk does not hold it up.
    env_.stats.recordSession(wordCount(run->final), run->recording.duration);
}

void FinishPipeline::recordHistory(const Run& run) {
    TranscriptionRecord record;
    record.id = Uuid::random();
    record.text = run.final;
    if (run.raw != run.final)
        record.rawText = run.raw;
    record.date = env_.mainQueue.clock().now();
    record.duration = run.recording.duration;
    record.modelName = run.recording.model.name;
    std::vector<TranscriptionRecord> records = env_.history.records.get();
    records.insert(records.begin(), std::move(record));
    env_.history.records.set(std::move(records));
    env_.history.applyRetention();
    env_.history.save();
}

}  // namespace korvane
