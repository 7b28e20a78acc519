#include "dictation/coordinator/selection_actions.h"

#include "core/localized.h"
#include "core/notification_center.h"
#include "core/scheduling/scheduler.h"
#include "core/text/text_characters.h"
#include "dictation/coordinator/caret_insertion.h"
#include "dictation/coordinator/dictation_feedback.h"
#include "dictation/coordinator/engine_readiness.h"
#include "dictation/coordinator/recording_session.h"
#include "dictation/coordinator/shortcut_targets.h"
#include "dictation/hud/recording_hud_controller.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/translation/translation_result.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings.h"
#include "settings/dictation/translation_language.h"

namespace korvane {

namespace {

using dictation::SelectionRead;

std::string selectionBlockedMessage() {
    return localized("Coordinator", "The desktop isn't letting Korvane read this app's selection.");
}

}  // namespace

SelectionActions::SelectionActions(SelectionActionsEnvironment environment)
    : env_(std::move(environment)) {}

SelectionActions::~SelectionActions() {
    *alive_ = false;
}

void SelectionActions::correctSelection() {
    if (env_.state.get() != DictationState::idle ||
        !env_.readiness.ensureCleanupReady(bool(env_.correctSelection)))
        return;
    // Busy from now on, so that a second shortcut while the selection is read is ignored.
    env_.state.set(DictationState::processing);
    std::weak_ptr<bool> alive = alive_;
    env_.mainQueue.post([this, alive] {
        if (!alive.expired())
            runCorrectSelection();
    });
}

void SelectionActions::translateSelection() {
    if (env_.state.get() != DictationState::idle || !env_.readiness.ensureTranslationReady())
        return;
    env_.state.set(DictationState::processing);
    std::weak_ptr<bool> alive = alive_;
    env_.mainQueue.post([this, alive, target = env_.settings.selectionTranslationTarget()] {
        if (!alive.expired())
            runTranslateSelection(target);
    });
}

void SelectionActions::beginEditSelection(bool fromHold) {
    if (env_.state.get() != DictationState::idle)
        return;
    const SpeechModelChoice model = env_.readiness.selectedSpeechModel();
    if (env_.readiness.speechModelMissing(model) ||
        !env_.readiness.ensureCleanupReady(bool(env_.editSelection)))
        return;
    env_.state.set(DictationState::processing);
    std::weak_ptr<bool> alive = alive_;
    env_.mainQueue.post([this, alive, fromHold, model] {
        if (!alive.expired())
            startEditRecording(fromHold, model);
    });
}

void SelectionActions::readSelectionThen(std::function<void(std::string)> withText) {
    if (!env_.readSelection) {
        env_.feedback.endRun();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    env_.readSelection([this, alive, withText = std::move(withText)](SelectionRead read) {
        if (alive.expired())
            return;
        switch (read.kind) {
            case SelectionRead::Kind::nothing:
                env_.feedback.endRun();
                return;
            case SelectionRead::Kind::blocked:
                env_.feedback.showStatus(selectionBlockedMessage());
                return;
            case SelectionRead::Kind::text:
                withText(std::move(read.text));
                return;
        }
    });
}

void SelectionActions::runCorrectSelection() {
    readSelectionThen([this](std::string selection) {
        const std::optional<int> startApplication =
            env_.frontmostProcess ? env_.frontmostProcess() : std::nullopt;
        HUDStyle style;
        style.cleanup = true;
        style.label = "";
        env_.feedback.showHudProcessing(std::move(style));
        env_.feedback.playSoundIfEnabled(true);
        std::weak_ptr<bool> alive = alive_;
        env_.correctSelection(std::move(selection), [this, alive, startApplication](
                                                        std::optional<PassOutcome> outcome) {
            if (alive.expired())
                return;
            if (!outcome) {
                env_.feedback.hideHud();
                env_.feedback.playSoundIfEnabled(false);
                env_.feedback.endRun();
                return;
            }
            if (outcome->kind == PassOutcome::Kind::failure) {
                env_.feedback.showStatus(outcome->text);
                return;
            }
            // Typing into another application than the one whose text was read would
            // replace whatever is selected there.
            const std::optional<int> nowApplication =
                env_.frontmostProcess ? env_.frontmostProcess() : std::nullopt;
            if (nowApplication != startApplication) {
                env_.feedback.showStatus(
                    localized("Coordinator", "You switched apps — nothing was corrected."));
                return;
            }
            if (!outcome->text.empty() && !env_.insertion.replaceSelection(outcome->text))
                return;
            env_.feedback.hideHud();
            env_.feedback.playSoundIfEnabled(false);
            env_.notifications.post(std::string(kDidCorrectSelection));
            env_.feedback.endRun();
        });
    });
}

void SelectionActions::runTranslateSelection(std::string target) {
    readSelectionThen([this, target = std::move(target)](std::string selection) {
        HUDStyle style;
        style.translating = true;
        style.label = TranslationLanguage{target}.displayName();
        env_.feedback.showHudProcessing(std::move(style));
        env_.feedback.playSoundIfEnabled(true);
        std::weak_ptr<bool> alive = alive_;
        std::string source = selection;
        env_.translate(std::move(source), target,
                       [this, alive, selection = std::move(selection),
                        target](Result<std::optional<std::string>> translated) {
                           if (alive.expired())
                               return;
                           if (!translated) {
                               env_.feedback.showStatus(translated.error().message);
                               return;
                           }
                           env_.feedback.hideHud();
                           if (!translated.value()) {
                               env_.feedback.endRun();
                               return;
                           }
                           env_.feedback.playSoundIfEnabled(false);
                           const TranslationResult card{selection, *translated.value(), target};
                           const std::string& translation = card.translation;
                           DictationIndicator& indicator = env_.indicator;
                           if (indicator.ridudCarries.get() && indicator.postTranslation &&
                               indicator.postTranslation(card)) {
                               env_.pasteboard.write(
                                   {{std::string(platform::Pasteboard::kTextType), translation}});
                           } else if (env_.targets.showTranslationResult) {
                               env_.targets.showTranslationResult(card);
                           } else {
                               // No surface to show it on: the translation still is not lost.
                               env_.pasteboard.write(
                                   {{std::string(platform::Pasteboard::kTextType), translation}});
                           }
                           env_.notifications.post(std::string(kDidTranslateSelection));
                           env_.feedback.endRun();
                       });
    });
}

void SelectionActions::startEditRecording(bool fromHold, SpeechModelChoice model) {
    readSelectionThen([this, fromHold, model = std::move(model)](std::string selection) {
        if (characterCount(selection) > kEditSelectionLimit) {
            env_.feedback.showError(localized("Coordinator", "The text is too long to process."));
            return;
        }
        env_.recording.requestMicrophoneThen(
            [this, fromHold, model, selection = std::move(selection)] {
                if (env_.state.get() != DictationState::processing)
                    return;
                // The hold key went up while the permission was asked: nothing to record.
                if (fromHold && editHoldReleased_) {
                    env_.feedback.endRun();
                    return;
                }
                env_.recording.startSpokenRecording(model, selection);
            });
    });
}

void SelectionActions::finishSpokenEdit(const std::string& selection,
                                        const std::string& transcript) {
    const std::string instruction = trimmed(transcript, CharacterClass::WhiteSpace);
    if (instruction.empty()) {
        env_.feedback.showError(localized("Coordinator", "No speech detected."));
        return;
    }
    // The HUD and the island show the spoken instruction while the engine works.
    HUDStyle style = env_.feedback.hud().style.get();
    style.label = instruction;
    env_.feedback.showHudProcessing(std::move(style));
    std::weak_ptr<bool> alive = alive_;
    env_.editSelection(selection, instruction, [this, alive](std::optional<PassOutcome> outcome) {
        if (alive.expired())
            return;
        if (!outcome) {
            env_.feedback.showError(env_.readiness.cleanupUnavailableMessage());
            return;
        }
        if (outcome->kind == PassOutcome::Kind::failure) {
            env_.feedback.showError(outcome->text);
            return;
        }
        if (!outcome->text.empty() && !env_.insertion.replaceSelection(outcome->text))
            return;
        env_.feedback.hideHud();
        env_.notifications.post(std::string(kDidEditSelection));
        env_.feedback.endRun();
    });
}

void SelectionActions::editHoldBegan() {
    editHoldReleased_ = false;
    beginEditSelection(true);
}

void SelectionActions::editHoldEnded() {
    // A release before the edit recording started cancels it (startEditRecording reads the flag).
    editHoldReleased_ = true;
    if (env_.state.get() == DictationState::recording)
        env_.recording.stopRecording(true);
}

}  // namespace korvane
