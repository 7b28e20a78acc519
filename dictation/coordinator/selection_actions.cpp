// The selection actions of RecordingCoordinator: correct the selected text in place, translate
// it into the card or the island, and the spoken edit (a recorded instruction applied to it).

#include "core/localized.h"
#include "core/notification_center.h"
#include "core/scheduler.h"
#include "core/text_characters.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/text_insertion.h"
#include "dictation/hud/recording_hud_controller.h"
#include "dictation/indicator/dictation_indicator.h"
#include "platform/pasteboard.h"
#include "settings/app_settings.h"
#include "settings/translation_language.h"

namespace korvane {

namespace {

using dictation::SelectionRead;

std::string selectionBlockedMessage() {
    return localized("Coordinator", "The desktop isn't letting Korvane read this app's selection.");
}

}  // namespace

void RecordingCoordinator::correctSelection() {
    if (state.get() != State::idle || !ensureCleanupReady(bool(env_.correctSelection)))
        return;
    // Busy from now on, so that a second shortcut while the selection is read is ignored.
    state.set(State::processing);
    std::weak_ptr<bool> alive = alive_;
    env_.mainQueue.post([this, alive] {
        if (!alive.expired())
            runCorrectSelection();
    });
}

void RecordingCoordinator::translateSelection() {
    if (state.get() != State::idle || !ensureTranslationReady())
        return;
    state.set(State::processing);
    std::weak_ptr<bool> alive = alive_;
    env_.mainQueue.post([this, alive, target = env_.settings.selectionTranslationTarget()] {
        if (!alive.expired())
            runTranslateSelection(target);
    });
}

void RecordingCoordinator::beginEditSelection(bool fromHold) {
    if (state.get() != State::idle)
        return;
    const SpeechModelChoice model = env_.speechModel(env_.settings.selectedModelID.get());
    if (speechModelMissing(model) || !ensureCleanupReady(bool(env_.editSelection)))
        return;
    state.set(State::processing);
    std::weak_ptr<bool> alive = alive_;
    env_.mainQueue.post([this, alive, fromHold, model] {
        if (!alive.expired())
            startEditRecording(fromHold, model);
    });
}

void RecordingCoordinator::readSelectionThen(std::function<void(std::string)> withText) {
    if (!env_.readSelection) {
        endRun();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    env_.readSelection([this, alive, withText = std::move(withText)](SelectionRead read) {
        if (alive.expired())
            return;
        switch (read.kind) {
            case SelectionRead::Kind::nothing: endRun(); return;
            case SelectionRead::Kind::blocked: showStatus(selectionBlockedMessage()); return;
            case SelectionRead::Kind::text: withText(std::move(read.text)); return;
        }
    });
}

void RecordingCoordinator::runCorrectSelection() {
    readSelectionThen([this](std::string selection) {
        const std::optional<int> startApplication =
            env_.frontmostProcess ? env_.frontmostProcess() : std::nullopt;
        HUDStyle style;
        style.cleanup = true;
        style.label = "";
        showHudProcessing(std::move(style));
        playSoundIfEnabled(true);
        std::weak_ptr<bool> alive = alive_;
        env_.correctSelection(
            std::move(selection),
            [this, alive, startApplication](std::optional<PassOutcome> outcome) {
                if (alive.expired())
                    return;
                if (!outcome) {
                    hideHud();
                    playSoundIfEnabled(false);
                    endRun();
                    return;
                }
                if (outcome->kind == PassOutcome::Kind::failure) {
                    showStatus(outcome->text);
                    return;
                }
                // Typing into another application than the one whose text was read would
                // replace whatever is selected there.
                const std::optional<int> nowApplication =
                    env_.frontmostProcess ? env_.frontmostProcess() : std::nullopt;
                if (nowApplication != startApplication) {
                    showStatus(
                        localized("Coordinator", "You switched apps — nothing was corrected."));
                    return;
                }
                if (!outcome->text.empty() && !replaceSelection(outcome->text))
                    return;
                hideHud();
                playSoundIfEnabled(false);
                env_.notifications.post(std::string(kDidCorrectSelection));
                endRun();
            });
    });
}

void RecordingCoordinator::runTranslateSelection(std::string target) {
    readSelectionThen([this, target = std::move(target)](std::string selection) {
        HUDStyle style;
        style.translating = true;
        style.label = TranslationLanguage{target}.displayName();
        showHudProcessing(std::move(style));
        playSoundIfEnabled(true);
        std::weak_ptr<bool> alive = alive_;
        std::string source = selection;
        env_.translateDictation(
            std::move(source), target,
            [this, alive, selection = std::move(selection),
             target](Result<std::optional<std::string>> translated) {
                if (alive.expired())
                    return;
                if (!translated) {
                    showStatus(translated.error().message);
                    return;
                }
                hideHud();
                if (!translated.value()) {
                    endRun();
                    return;
                }
                playSoundIfEnabled(false);
                const TranslationResult card{selection, *translated.value(), target};
                const std::string& translation = card.translation;
                DictationIndicator& indicator = env_.indicator;
                if (indicator.ridudCarries.get() && indicator.postTranslation &&
                    indicator.postTranslation(card)) {
                    env_.pasteboard.write(
                        {{std::string(platform::Pasteboard::kTextType), translation}});
                } else if (env_.shortcutTargets.showTranslationResult) {
                    env_.shortcutTargets.showTranslationResult(card);
                } else {
                    // No surface to show it on: the translation still is not lost.
                    env_.pasteboard.write(
                        {{std::string(platform::Pasteboard::kTextType), translation}});
                }
                env_.notifications.post(std::string(kDidTranslateSelection));
                endRun();
            });
    });
}

void RecordingCoordinator::startEditRecording(bool fromHold, SpeechModelChoice model) {
    readSelectionThen([this, fromHold, model = std::move(model)](std::string selection) {
        if (characterCount(selection) > kEditSelectionLimit) {
            showError(localized("Coordinator", "The text is too long to process."));
            return;
        }
        requestMicrophoneThen([this, fromHold, model, selection = std::move(selection)] {
            if (state.get() != State::processing)
                return;
            // The hold key went up while the permission was asked: nothing to record.
            if (fromHold && editHoldReleased_) {
                endRun();
                return;
            }
            startSpokenRecording(model, selection);
        });
    });
}

void RecordingCoordinator::finishSpokenEdit(const std::string& transcript) {
    const std::string instruction = trimmed(transcript, CharacterClass::WhiteSpace);
    if (instruction.empty()) {
        editingSelection_.reset();
        showError(localized("Coordinator", "No speech detected."));
        return;
    }
    // The HUD and the island show the spoken instruction while the engine works.
    HUDStyle style = hud_->style.get();
    style.label = instruction;
    showHudProcessing(std::move(style));
    std::weak_ptr<bool> alive = alive_;
    env_.editSelection(*editingSelection_, instruction,
                       [this, alive](std::optional<PassOutcome> outcome) {
                           if (alive.expired())
                               return;
                           editingSelection_.reset();
                           if (!outcome) {
                               showError(cleanupUnavailableMessage());
                               return;
                           }
                           if (outcome->kind == PassOutcome::Kind::failure) {
                               showError(outcome->text);
                               return;
                           }
                           if (!outcome->text.empty() && !replaceSelection(outcome->text))
                               return;
                           hideHud();
                           env_.notifications.post(std::string(kDidEditSelection));
                           endRun();
                       });
}

bool RecordingCoordinator::replaceSelection(const std::string& text) {
    // The typed text replaces the selection, which is still in place.
    Result<void> inserted = env_.insertion.insert(text, 0, false, false);
    if (inserted)
        return true;
    log_.error("Insertion failed: {}", inserted.error().message);
    env_.pasteboard.write({{std::string(platform::Pasteboard::kTextType), text}});
    showStatus(localized("Coordinator", "The text could not be typed; it is on the clipboard."));
    return false;
}

}  // namespace korvane
