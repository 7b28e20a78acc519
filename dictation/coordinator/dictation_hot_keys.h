#pragma once

// DictationHotKeys: dictation's own shortcuts and what they do. It copies the dictation,
// translation, selection-action and reminder shortcuts from the settings into the hot-key
// manager (now and on every change), tells the manager which of them can run (the text engines
// they need are ready, the reminders are connected), and fills the manager's callbacks with the
// actions: a toggle starts or stops a recording, a hold records while it is held, the selection
// shortcuts start their action, Escape ends a recording when the settings say so, and other
// input forgets the caret memory. The other features' shortcuts are not here: the program's
// shortcut router adds and answers them.
//
// Owned by the dictation coordinator. Main thread only.

#include <vector>

#include "core/observable.h"
#include "dictation/coordinator/dictation_state.h"

namespace korvane {

class AppSettings;
class CaretInsertion;
class EngineReadiness;
class HotKeyManager;
class RecordingSession;
class RemindersService;
class SelectionActions;
class SpokenReminders;

struct DictationHotKeysEnvironment {
    AppSettings& settings;
    HotKeyManager& hotKeys;
    Observable<DictationState>& state;
    EngineReadiness& readiness;
    RecordingSession& recording;
    SelectionActions& selection;
    SpokenReminders& spokenReminders;
    CaretInsertion& insertion;
    // The user's reminders, whose access decides the reminder shortcut. None: not connected.
    RemindersService* reminders = nullptr;
    // Whether the program has the correction and spoken-edit passes.
    bool correctionAvailable = false;
    bool editAvailable = false;
};

class DictationHotKeys {
public:
    // Everything in `environment` outlives the hot keys.
    explicit DictationHotKeys(DictationHotKeysEnvironment environment);
    ~DictationHotKeys();
    DictationHotKeys(const DictationHotKeys&) = delete;
    DictationHotKeys& operator=(const DictationHotKeys&) = delete;

    // Follows the shortcut settings and the reminders' access, and fills the callbacks.
    void start();
    // Tells the manager which text engines can run: the translation and selection shortcuts fire
    // only then.
    void refreshEngineReadiness();

private:
    void followShortcutSettings();
    void followReminderAccess();
    void fillCallbacks();

    DictationHotKeysEnvironment env_;
    std::vector<Subscription> cancellables_;
    Subscription reminderAccess_;
};

}  // namespace korvane
