#pragma once

// IslandShortcutActions: what the island does for the global shortcuts that belong to it: the
// island shortcut opens the island on its last page or folds it, the Quick Controls and ask-bar
// shortcuts open their page or fold the island when it already shows it, the screenshot
// shortcuts start a capture, the recording, colour-picker and camera-mirror shortcuts press
// their tool, and the microphone shortcut flips the mute and confirms it with a notice. Nothing
// happens before the island has started.
//
// The island controller owns one; the dictation coordinator's shortcut targets call it. Main
// thread only.

#include <functional>

#include "island/actions/shortcuts/island_shortcut.h"
#include "island/island_tab.h"
#include "island/tools/island_shortcut_tools.h"

namespace korvane {

class AskBarController;
class IslandActionStage;
class IslandModel;
class MicrophoneService;
class ScreenshotService;
struct IslandNotice;

// The island steps the shortcuts start that other components carry out. An empty field does
// nothing.
struct IslandShortcutEffects {
    // Enters a notice through the island's notice queue.
    std::function<void(const IslandNotice&)> post;
    // The tools that carry out the recording, colour-picker and camera-mirror presses
    // (IslandToolActions in the island).
    IslandShortcutTools* tools = nullptr;
};

class IslandShortcutActions {
public:
    // Everything passed outlives the actions.
    IslandShortcutActions(IslandModel& model, IslandActionStage& stage, AskBarController& askBar,
                          ScreenshotService& screenshots, MicrophoneService& microphone,
                          IslandShortcutEffects effects);

    void handle(IslandShortcut shortcut);
    // Mutes or unmutes the microphone and posts a notice with the state it is in afterwards.
    void toggleMicrophoneMute();

private:
    bool expandedOn(IslandTab tab) const;

    IslandModel& model_;
    IslandActionStage& stage_;
    AskBarController& askBar_;
    ScreenshotService& screenshots_;
    MicrophoneService& microphone_;
    IslandShortcutEffects effects_;
};

}  // namespace korvane
