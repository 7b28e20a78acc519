#include "dictation/coordinator/spoken_reminders.h"

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "core/text/text_characters.h"
#include "dictation/coordinator/dictation_feedback.h"
#include "dictation/coordinator/engine_readiness.h"
#include "dictation/coordinator/recording_session.h"
#include "dictation/coordinator/shortcut_targets.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {

SpokenReminders::SpokenReminders(SpokenRemindersEnvironment environment)
    : env_(std::move(environment)) {}

SpokenReminders::~SpokenReminders() = default;

void SpokenReminders::beginReminderCapture() {
    if (env_.state.get() != DictationState::idle)
        return;
    if (!env_.reminders ||
        env_.reminders->standing.get() != ReminderAccessStanding::granted) {
        env_.feedback.showError(localized("Coordinator", "Connect Korvane to Reminders first."));
        if (env_.targets.showRemindersPage)
            env_.targets.showRemindersPage();
        return;
    }
    const SpeechModelChoice model = env_.readiness.selectedSpeechModel();
    if (env_.readiness.speechModelMissing(model))
        return;
    env_.recording.requestMicrophoneThen([this, model] {
        // Another action may have started while the permission was asked.
        if (env_.state.get() == DictationState::idle)
            env_.recording.startSpokenRecording(model, std::nullopt);
    });
}

void SpokenReminders::finishReminder(const std::string& transcript) {
    const std::string text = trimmed(env_.vocabulary.apply(transcript), CharacterClass::WhiteSpace);
    if (text.empty()) {
        env_.feedback.showError(localized("Coordinator", "No speech detected."));
        return;
    }
    if (!env_.reminders) {
        env_.feedback.showError(localized("Coordinator", "Connect Korvane to Reminders first."));
        return;
    }
    RemindersService& reminders = *env_.reminders;
    const WallTime now = env_.mainQueue.clock().now();
    // Into the list the user chose for new reminders, else the store's default one.
    auto added = reminders.add(reminders.parseReminderPhrase(text, now));
    if (!added) {
        env_.feedback.showStatus(added.error().message);
        return;
    }
    env_.feedback.hideHud();
    if (!env_.targets.showReminderReceipt || !env_.targets.showReminderReceipt(added.value()))
        env_.feedback.showHudMessage(reminders.reminderConfirmation(added.value(), now));
    env_.feedback.endRun();
}

}  // namespace korvane
