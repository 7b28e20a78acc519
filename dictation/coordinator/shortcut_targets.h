#pragma once

// ShortcutTargets: where the dictation coordinator forwards the global shortcuts of the program's
// other features (the assistant panel, the island and its tools, the settings window, the colour
// picker), and the surfaces of its own results that live outside the service layer (the
// translation card). The program installs one function per feature once that feature exists; an
// empty function leaves its shortcut without effect and answers false where it is asked.
//
// Main thread: every function is called there.

#include <functional>

#include "dictation/translation/translation_result.h"
#include "island/actions/island_shortcut.h"
#include "island/island_tab.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {

struct ShortcutTargets {
    // The assistant panel: whether it is on screen, bring it to the front (making it first), close it.
    std::function<bool()> assistantPanelShown;
    std::function<void()> showAssistantPanel;
    std::function<void()> hideAssistantPanel;
    // The panel's assistant: answer now; start or stop listening.
    std::function<void()> assistantAnswerNow;
    std::function<void()> assistantToggleListening;

    // The island: whether it runs (its event monitors are installed), whether it is expanded on
    // its quick-controls page, open it on a page, fold it to rest.
    std::function<bool()> islandRunning;
    std::function<bool()> islandShowsQuickControls;
    std::function<void(IslandTab)> openIsland;
    std::function<void()> foldIsland;
    // The island's own action for a shortcut.
    std::function<void(IslandShortcut)> islandShortcut;
    std::function<void()> toggleMeetingRecording;
    std::function<void()> toggleScreenRecording;
    std::function<void()> toggleColorPicker;
    std::function<void()> toggleCameraMirror;
    std::function<void()> toggleMicrophoneMute;
    // Offers an added reminder to the island as a receipt notice; true when the island shows it.
    std::function<bool(const ReminderItem&)> showReminderReceipt;

    // Makes the settings window when there is none and brings it to the front, focused.
    std::function<void()> showSettingsWindow;
    // Ends a running colour pick; true when one was running (the Escape key is then taken).
    std::function<bool()> cancelColorPick;
    // Shows a translated selection in the floating translation card.
    std::function<void(const TranslationResult&)> showTranslationResult;
};

}  // namespace korvane
