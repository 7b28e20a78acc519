// Spoken reminders of RecordingCoordinator: the reminder shortcut records a phrase, which the
// finish step hands to finishReminder to be read and added to the user's reminders.

#include "core/localized.h"
#include "core/scheduler.h"
#include "core/text_characters.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "settings/app_settings.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {

void RecordingCoordinator::followReminderAccess() {
    HotKeyManager& keys = *hotKeys_;
    if (!env_.reminders) {
        keys.reminderReady = false;
        keys.syncReminderBinding();
        return;
    }
    reminderAccess_ = env_.reminders->accessStanding.subscribe(
        [&keys](ReminderAccessStanding standing) {
            const bool granted = standing == ReminderAccessStanding::granted;
            if (keys.reminderReady == granted)
                return;
            keys.reminderReady = granted;
            keys.syncReminderBinding();
        },
        /*callNow=*/true);
    keys.syncReminderBinding();
}

void RecordingCoordinator::beginReminderCapture() {
    if (state.get() != State::idle)
        return;
    if (!env_.reminders ||
        env_.reminders->accessStanding.get() != ReminderAccessStanding::granted) {
        showError(localized("Coordinator", "Connect Korvane to Reminders first."));
        const ShortcutTargets& targets = env_.shortcutTargets;
        if (targets.islandRunning && targets.islandRunning() && targets.openIsland)
            targets.openIsland(IslandTab::reminders);
        return;
    }
    const SpeechModelChoice model = env_.speechModel(env_.settings.selectedModelID.get());
    if (speechModelMissing(model))
        return;
    startReminderRecording(model);
}

void RecordingCoordinator::startReminderRecording(SpeechModelChoice model) {
    requestMicrophoneThen([this, model = std::move(model)] {
        // Another action may have started while the permission was asked.
        if (state.get() == State::idle)
            startSpokenRecording(model, std::nullopt);
    });
}

void RecordingCoordinator::finishReminder(const std::string& transcript) {
    const std::string text =
        trimmed(env_.vocabulary.apply(transcript), CharacterClass::WhiteSpace);
    if (text.empty()) {
        showError(localized("Coordinator", "No speech detected."));
        return;
    }
    if (!env_.reminders) {
        showError(localized("Coordinator", "Connect Korvane to Reminders first."));
        return;
    }
    RemindersService& reminders = *env_.reminders;
    ReminderDraft draft = reminders.parseReminderPhrase(text, env_.mainQueue.clock().now());
    std::weak_ptr<bool> alive = alive_;
    reminders.add(std::move(draft), [this, alive, &reminders](Result<ReminderItem> added) {
        if (alive.expired())
            return;
        if (!added) {
            showStatus(added.error().message);
            return;
        }
        const ShortcutTargets& targets = env_.shortcutTargets;
        hideHud();
        if (!targets.showReminderReceipt || !targets.showReminderReceipt(added.value()))
            showHudMessage(
                reminders.reminderConfirmation(added.value(), env_.mainQueue.clock().now()));
        endRun();
    });
}

}  // namespace korvane
