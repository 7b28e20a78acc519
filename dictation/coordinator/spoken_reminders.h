#pragma once

// SpokenReminders: the reminder shortcut records a phrase, which is read as a reminder (its
// title, date and list) and added to the user's reminders; the island shows a receipt, else the
// HUD confirms it. Without access to the reminders it says so and opens the island's reminders
// page.
//
// Owned by the dictation coordinator. Main thread only.

#include <memory>
#include <string>

#include "core/observable.h"
#include "dictation/coordinator/dictation_state.h"

namespace korvane {

class DictationFeedback;
class EngineReadiness;
class RecordingSession;
class RemindersService;
class Scheduler;
class VocabularyStore;
struct ShortcutTargets;

struct SpokenRemindersEnvironment {
    Scheduler& mainQueue;
    VocabularyStore& vocabulary;
    Observable<DictationState>& state;
    DictationFeedback& feedback;
    EngineReadiness& readiness;
    RecordingSession& recording;
    // The island's receipt and reminders page.
    const ShortcutTargets& targets;
    // The user's reminders. None: not connected.
    RemindersService* reminders = nullptr;
};

class SpokenReminders {
public:
    // Everything in `environment` outlives the reminders.
    explicit SpokenReminders(SpokenRemindersEnvironment environment);
    ~SpokenReminders();
    SpokenReminders(const SpokenReminders&) = delete;
    SpokenReminders& operator=(const SpokenReminders&) = delete;

    // Records a spoken reminder, from idle, when the reminders are connected.
    void beginReminderCapture();
    // Reads `transcript` as a reminder and adds it.
    void finishReminder(const std::string& transcript);

private:
    SpokenRemindersEnvironment env_;
};

}  // namespace korvane
