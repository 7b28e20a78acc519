// The dictation finish pipeline of RecordingCoordinator: from the stopped recording to the
// transcript, its routing and transformation, the history, and the insertion at the caret.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "core/localized.h"
#include "core/notification_center.h"
#include "core/scheduler.h"
#include "core/unicode_text.h"
#include "core/uuid.h"
#include "dictation/coordinator/live_feed.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/text_insertion.h"
#include "dictation/history/history_store.h"
#include "dictation/hud/recording_hud_controller.h"
#include "dictation/seam/caret_reader.h"
#include "dictation/transcription/transcription_service.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "dictation/vocabulary/voice_commands.h"
#include "platform/pasteboard.h"
#include "settings/app_settings.h"
#include "settings/statistics/stats_store.h"

namespace korvane {

namespace {

std::size_t characterCount(const std::string& text) { return graphemeClusters(text).size(); }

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

std::string_view separatorName(InsertionSeam::Separator separator) {
    switch (separator) {
        case InsertionSeam::Separator::none: return "none";
        case InsertionSeam::Separator::space: return "space";
        case InsertionSeam::Separator::narrowNoBreakSpace: return "narrowNoBreakSpace";
    }
    return "none";
}

std::string_view letterCaseName(InsertionSeam::LetterCase letterCase) {
    switch (letterCase) {
        case InsertionSeam::LetterCase::keep: return "keep";
        case InsertionSeam::LetterCase::upper: return "upper";
        case InsertionSeam::LetterCase::lower: return "lower";
    }
    return "keep";
}

std::string windowDescription(const std::optional<std::string>& window) {
    if (!window)
        return "unavailable";
    if (window->empty())
        return "empty";
    return fmt::format("{} chars", characterCount(*window));
}

std::string uncertainNames(const InsertionSeam::Plan& plan) {
    std::vector<std::string> names;
    for (InsertionSeam::Decision decision : plan.uncertain)
        names.emplace_back(rawValue(decision));
    std::sort(names.begin(), names.end());
    return names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ","));
}

}  // namespace

struct RecordingCoordinator::Run {
    std::vector<float> samples;
    SpeechModelChoice model;
    double duration = 0;
    std::string raw;
    std::string processed;
    std::string final;
};

void RecordingCoordinator::finishDictation(std::vector<float> samples, SpeechModelChoice model,
                                           double duration) {
    auto run = std::make_shared<Run>();
    run->samples = std::move(samples);
    run->model = std::move(model);
    run->duration = duration;
    std::weak_ptr<bool> alive = alive_;
    endLiveFeed([this, alive, run] {
        if (alive.expired())
            return;
        env_.transcription.finishLiveSession(
            [this, alive, run](Result<std::optional<std::string>> live) {
                if (alive.expired())
                    return;
                if (!live)
                    log_.error("Live session failed to finish; falling back to batch: {}",
                               live.error().message);
                else if (live.value() && !live.value()->empty()) {
                    run->raw = std::move(*live.value());
                    log_.debug("Using live transcript ({} chars)", characterCount(run->raw));
                    routeTranscript(run);
                    return;
                }
                env_.transcription.transcribe(
                    run->samples, run->model.engine, env_.settings.dictationLanguage.get(),
                    [this, alive, run](Result<std::string> batch) {
                        if (alive.expired())
                            return;
                        if (!batch) {
                            editingSelection_.reset();
                            capturingReminder_ = false;
                            showError(batch.error().message);
                            return;
                        }
                        run->raw = std::move(batch.value());
                        log_.debug("Used batch transcript ({} chars)", characterCount(run->raw));
                        routeTranscript(run);
                    });
            });
    });
}

void RecordingCoordinator::routeTranscript(std::shared_ptr<Run> run) {
    run->samples = {};
    if (env_.settings.voiceCommandsEnabled.get() && VoiceCommands::isDiscardCommand(run->raw)) {
        statusMessage.set(localized("Coordinator", "Dictation discarded."));
        hud_->hide();
        editingSelection_.reset();
        capturingReminder_ = false;
        endRun();
        return;
    }
    if (capturingReminder_) {
        capturingReminder_ = false;
        finishReminder(run->raw);
        return;
    }
    if (editingSelection_) {
        finishSpokenEdit(run->raw);
        return;
    }
    if (translationTarget_) {
        finishTranslatedDictation(std::move(run));
        return;
    }
    finishPlainDictation(std::move(run));
}

void RecordingCoordinator::finishTranslatedDictation(std::shared_ptr<Run> run) {
    const std::string source = env_.vocabulary.apply(run->raw);
    std::weak_ptr<bool> alive = alive_;
    env_.translateDictation(
        source, *translationTarget_,
        [this, alive, run](Result<std::optional<std::string>> translated) {
            if (alive.expired())
                return;
            if (!translated) {
                showStatus(translated.error().message);
                return;
            }
            if (!translated.value()) {
                showError(localized("Coordinator", "No speech detected."));
                return;
            }
            run->processed = std::move(*translated.value());
            run->final = run->processed;
            finishText(run);
        });
}

void RecordingCoordinator::finishPlainDictation(std::shared_ptr<Run> run) {
    run->processed = env_.settings.voiceCommandsEnabled.get()
                         ? VoiceCommands::apply(run->raw)
                         : run->raw;
    auto afterCleanup = [this, run](std::string cleaned) {
        run->processed = std::move(cleaned);
        run->final = env_.vocabulary.apply(run->processed);
        finishText(run);
    };
    if (env_.settings.cleanupEnabled.get() && env_.cleanUpDictation) {
        std::weak_ptr<bool> alive = alive_;
        env_.cleanUpDictation(run->processed,
                              [alive, afterCleanup](std::string cleaned) mutable {
                                  if (!alive.expired())
                                      afterCleanup(std::move(cleaned));
                              });
        return;
    }
    afterCleanup(run->processed);
}

void RecordingCoordinator::finishText(std::shared_ptr<Run> run) {
    log_.debug("Pipeline: raw {} → processed {} → final {} chars", characterCount(run->raw),
               characterCount(run->processed), characterCount(run->final));
    if (run->final.empty()) {
        showError(localized("Coordinator", "No speech detected."));
        return;
    }
    lastTranscription.assign(run->final);
    if (env_.settings.historyEnabled.get())
        recordHistory(*run);
    if (env_.settings.saveTextToClipboard.get())
        env_.pasteboard.write({{std::string(platform::Pasteboard::kTextType), run->final}});
    insertAtCaret(run->final);
    // Counted once the text is in: the statistics file's flush to disk does not hold it up.
    env_.stats.recordSession(wordCount(run->final), run->duration);
}

void RecordingCoordinator::recordHistory(const Run& run) {
    TranscriptionRecord record;
    record.id = Uuid::random();
    record.text = run.final;
    if (run.raw != run.final)
        record.rawText = run.raw;
    record.date = env_.mainQueue.clock().now();
    record.duration = run.duration;
    record.modelName = run.model.name;
    std::vector<TranscriptionRecord> records = env_.history.records.get();
    records.insert(records.begin(), std::move(record));
    env_.history.records.set(std::move(records));
    env_.history.applyRetention();
    env_.history.save();
}

void RecordingCoordinator::insertAtCaret(const std::string& text) {
    std::optional<CaretContext> own = env_.insertion.ownFieldCaretContext();
    CaretContext context = own ? *own : env_.caretReader.readCaretContext();
    bool usedTail = false;
    if (!context.before) {
        context.before = rememberedTail();
        usedTail = context.before.has_value();
    }
    if (translationTarget_)
        context.language = translationTarget_;
    else if (const std::string& language = env_.settings.dictationLanguage.get();
             language != "auto")
        context.language = language;
    else
        context.language.reset();
    seamLog_.info("Caret context: source={} before={} after={} lang={}",
                  own ? "own-field" : (usedTail ? "remembered-tail" : "accessibility"),
                  windowDescription(context.before), windowDescription(context.after),
                  context.language.value_or("auto"));

    const InsertionSeam::Plan plan = InsertionSeam::decide(text, context);
    const std::string composed = composeInsertion(text, plan);
    seamLog_.info("Seam: sep={} case={} end={} deleteBefore={} uncertain={} arbitration={}",
                  separatorName(plan.separator), letterCaseName(plan.letterCase),
                  plan.terminator == InsertionSeam::TerminatorAction::drop ? "drop" : "keep",
                  plan.deleteBefore, uncertainNames(plan), "rules kept");

    const bool keepOnClipboard = env_.settings.saveTextToClipboard.get();
    Result<void> inserted = env_.insertion.insert(composed, plan.deleteBefore,
                                                  env_.settings.directInput.get(), keepOnClipboard);
    lastInjectionAt_ = env_.mainQueue.clock().monotonicNow();
    lastInjectionAppID_ = own ? std::optional<std::string>(kOwnApplicationID)
                              : frontmostApplicationID();
    const std::vector<std::string> characters = graphemeClusters(composed);
    std::string tail;
    for (std::size_t i = characters.size() > kRememberedTailLength
                             ? characters.size() - kRememberedTailLength
                             : 0;
         i < characters.size(); ++i)
        tail += characters[i];
    lastInjectedTail_ = std::move(tail);

    if (!inserted) {
        // The dictation is never lost: the text stays on the clipboard for the user to paste.
        env_.pasteboard.write({{std::string(platform::Pasteboard::kTextType), text}});
        showStatus(localized("Coordinator",
                             "The text could not be typed; it is on the clipboard."));
        log_.error("Insertion failed: {}", inserted.error().message);
        return;
    }
    hud_->hide();
    endRun();
}

std::string RecordingCoordinator::composeInsertion(const std::string& text,
                                                   const InsertionSeam::Plan& plan) {
    std::vector<std::string> characters = graphemeClusters(text);
    if (plan.terminator == InsertionSeam::TerminatorAction::drop && characters.size() >= 2) {
        // The last code point decides: a mark with a variation selector still counts.
        if (InsertionSeam::isTerminator(characters.back()))
            characters.pop_back();
    }
    if (!characters.empty()) {
        if (plan.letterCase == InsertionSeam::LetterCase::upper)
            characters.front() = upperCased(characters.front());
        else if (plan.letterCase == InsertionSeam::LetterCase::lower)
            characters.front() = lowerCased(characters.front());
    }
    std::string composed(InsertionSeam::text(plan.separator));
    for (const std::string& character : characters)
        composed += character;
    composed += InsertionSeam::text(plan.trailingSeparator);
    return composed;
}

std::optional<std::string> RecordingCoordinator::rememberedTail() const {
    if (!lastInjectedTail_ || lastInjectedTail_->empty() || !lastInjectionAt_)
        return std::nullopt;
    if (env_.mainQueue.clock().monotonicNow() - *lastInjectionAt_ >= kCaretMemoryLifetime)
        return std::nullopt;
    const std::optional<std::string> front = frontmostApplicationID();
    if (!front || !lastInjectionAppID_ || *front != *lastInjectionAppID_)
        return std::nullopt;
    return lastInjectedTail_;
}

std::optional<std::string> RecordingCoordinator::frontmostApplicationID() const {
    if (!env_.frontmostApplication)
        return std::nullopt;
    std::optional<std::string> id = env_.frontmostApplication();
    if (id && id->empty())
        return std::nullopt;
    return id;
}

void RecordingCoordinator::dropCaretMemory() {
    if (!lastInjectedTail_)
        return;
    lastInjectedTail_.reset();
    seamLog_.info("Caret memory dropped: input reached the app since the last insertion.");
}

void RecordingCoordinator::endRun() {
    if (state.get() == State::processing)
        state.set(State::idle);
}

}  // namespace korvane
