#include "dictation/coordinator/dictation_hot_keys.h"

#include "dictation/coordinator/caret_insertion.h"
#include "dictation/coordinator/engine_readiness.h"
#include "dictation/coordinator/recording_session.h"
#include "dictation/coordinator/selection_actions.h"
#include "dictation/coordinator/spoken_reminders.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "settings/app_settings.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {

DictationHotKeys::DictationHotKeys(DictationHotKeysEnvironment environment)
    : env_(std::move(environment)) {}

DictationHotKeys::~DictationHotKeys() {
    // The manager may outlive the actions its callbacks name.
    HotKeyManager& keys = env_.hotKeys;
    for (HotKeyManager::Action* action :
         {&keys.onToggle, &keys.onHoldBegin, &keys.onHoldEnd, &keys.onTranslateToggle,
          &keys.onTranslateHoldBegin, &keys.onTranslateHoldEnd, &keys.onCorrectSelection,
          &keys.onTranslateSelection, &keys.onEditSelectionToggle, &keys.onEditSelectionHoldBegin,
          &keys.onEditSelectionHoldEnd, &keys.onReminderToggle, &keys.onReminderHoldBegin,
          &keys.onReminderHoldEnd, &keys.onForeignInput, &keys.onEscape})
        *action = {};
    keys.shouldConsumeEscape = {};
}

void DictationHotKeys::start() {
    followShortcutSettings();
    followReminderAccess();
    refreshEngineReadiness();
    fillCallbacks();
}

void DictationHotKeys::followShortcutSettings() {
    AppSettings& settings = env_.settings;
    HotKeyManager& keys = env_.hotKeys;

    // Each setting is copied into the manager now and again whenever it changes.
    auto follow = [this](auto& setting, auto apply) {
        cancellables_.push_back(setting.subscribe(
            [apply](const auto& value) mutable { apply(value); }, /*callNow=*/true));
    };
    follow(settings.shortcut, [&keys](const Shortcut& s) { keys.recording.setShortcut(s); });
    follow(settings.translateShortcut, [&keys](const std::optional<Shortcut>& s) {
        keys.translateShortcut = s;
        keys.syncTranslateBinding();
    });
    // The three selection actions: a shortcut and a switch each, synced together.
    auto selection = [&](RequiredShortcutSetting& shortcut, Setting<bool>& enabled,
                         Shortcut HotKeyManager::*storedShortcut,
                         bool HotKeyManager::*storedEnabled, void (HotKeyManager::*sync)()) {
        follow(shortcut, [&keys, storedShortcut, sync](const Shortcut& s) {
            keys.*storedShortcut = s;
            (keys.*sync)();
        });
        follow(enabled, [&keys, storedEnabled, sync](bool on) {
            keys.*storedEnabled = on;
            (keys.*sync)();
        });
    };
    selection(settings.correctSelectionShortcut, settings.correctSelectionEnabled,
              &HotKeyManager::correctSelectionShortcut, &HotKeyManager::correctSelectionEnabled,
              &HotKeyManager::syncCorrectSelectionBinding);
    selection(settings.editSelectionShortcut, settings.editSelectionEnabled,
              &HotKeyManager::editSelectionShortcut, &HotKeyManager::editSelectionEnabled,
              &HotKeyManager::syncEditSelectionBinding);
    selection(settings.translateSelectionShortcut, settings.translateSelectionEnabled,
              &HotKeyManager::translateSelectionShortcut, &HotKeyManager::translateSelectionEnabled,
              &HotKeyManager::syncTranslateSelectionBinding);
    follow(settings.reminderShortcut, [&keys](const std::optional<Shortcut>& s) {
        keys.reminderShortcut = s;
        keys.syncReminderBinding();
    });
}

void DictationHotKeys::followReminderAccess() {
    HotKeyManager& keys = env_.hotKeys;
    if (!env_.reminders) {
        keys.reminderReady = false;
        keys.syncReminderBinding();
        return;
    }
    reminderAccess_ = env_.reminders->standing.subscribe(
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

void DictationHotKeys::refreshEngineReadiness() {
    HotKeyManager& keys = env_.hotKeys;
    const bool translation = env_.readiness.translationReady();
    const bool cleanup = env_.readiness.cleanupReady();
    keys.translateModelReady = translation;
    keys.syncTranslateBinding();
    keys.translateSelectionModelReady = translation;
    keys.syncTranslateSelectionBinding();
    keys.correctModelReady = cleanup && env_.correctionAvailable;
    keys.syncCorrectSelectionBinding();
    keys.editSelectionModelReady = cleanup && env_.editAvailable;
    keys.syncEditSelectionBinding();
}

void DictationHotKeys::fillCallbacks() {
    HotKeyManager& keys = env_.hotKeys;
    Observable<DictationState>& state = env_.state;
    RecordingSession& recording = env_.recording;
    SelectionActions& selection = env_.selection;
    SpokenReminders& reminders = env_.spokenReminders;
    auto toggle = [&state, &recording](bool translate) {
        return [&state, &recording, translate] {
            if (state.get() == DictationState::idle)
                recording.beginTranslatedDictation(translate);
            else if (state.get() == DictationState::recording)
                recording.stopRecording(true);
        };
    };
    auto holdEnd = [&state, &recording] {
        if (state.get() == DictationState::recording)
            recording.stopRecording(true);
    };
    keys.onToggle = toggle(false);
    keys.onTranslateToggle = toggle(true);
    keys.onHoldBegin = [&recording] { recording.beginPlainDictation(); };
    keys.onHoldEnd = holdEnd;
    keys.onTranslateHoldBegin = [&recording] { recording.beginTranslatedDictation(true); };
    keys.onTranslateHoldEnd = holdEnd;
    keys.onCorrectSelection = [&selection] { selection.correctSelection(); };
    keys.onTranslateSelection = [&selection] { selection.translateSelection(); };
    keys.onEditSelectionToggle = [&state, &recording, &selection] {
        if (state.get() == DictationState::idle)
            selection.beginEditSelection(false);
        else if (state.get() == DictationState::recording)
            recording.stopRecording(true);
    };
    keys.onEditSelectionHoldBegin = [&selection] { selection.editHoldBegan(); };
    keys.onEditSelectionHoldEnd = [&selection] { selection.editHoldEnded(); };
    auto reminderEnd = [&recording] {
        if (recording.recordingReminder())
            recording.stopRecording(true);
    };
    keys.onReminderToggle = [&state, &reminders, reminderEnd] {
        if (state.get() == DictationState::idle)
            reminders.beginReminderCapture();
        else
            reminderEnd();
    };
    keys.onReminderHoldBegin = [&reminders] { reminders.beginReminderCapture(); };
    keys.onReminderHoldEnd = reminderEnd;
    CaretInsertion& insertion = env_.insertion;
    keys.onForeignInput = [&insertion] { insertion.dropCaretMemory(); };
    keys.onEscape = [&recording] { recording.handleEscape(); };
    AppSettings& settings = env_.settings;
    keys.shouldConsumeEscape = [&state, &settings] {
        return state.get() == DictationState::recording && settings.escToStop.get();
    };
}

}  // namespace korvane
