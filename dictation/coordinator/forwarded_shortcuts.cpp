// The shortcuts RecordingCoordinator hands on to the program's other features: the assistant
// panel, the island and its tools, the settings window, and Escape for a running colour pick.

#include "core/notification_center.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/hotkeys/hot_key_manager.h"

namespace korvane {

namespace {

// Calls `action` when the feature installed one.
template <class Function, class... Args>
void callIfInstalled(const Function& action, Args&&... args) {
    if (action)
        action(std::forward<Args>(args)...);
}

bool askIfInstalled(const std::function<bool()>& question) { return question && question(); }

}  // namespace

void RecordingCoordinator::fillForwardedCallbacks() {
    HotKeyManager& keys = *hotKeys_;
    std::weak_ptr<bool> alive = alive_;
    // Each callback reads the targets when it fires and does nothing once the coordinator is gone.
    auto forward = [this, alive](auto action) {
        return [this, alive, action] {
            if (!alive.expired())
                action(env_.shortcutTargets);
        };
    };
    keys.onAssistantToggle = forward([](const ShortcutTargets& targets) {
        if (askIfInstalled(targets.assistantPanelShown))
            callIfInstalled(targets.hideAssistantPanel);
        else
            callIfInstalled(targets.showAssistantPanel);
    });
    keys.onAssistantAnswer = forward([](const ShortcutTargets& targets) {
        callIfInstalled(targets.showAssistantPanel);
        callIfInstalled(targets.assistantAnswerNow);
    });
    keys.onAssistantListenToggle = forward([](const ShortcutTargets& targets) {
        callIfInstalled(targets.showAssistantPanel);
        callIfInstalled(targets.assistantToggleListening);
    });
    keys.onMeetingRecordToggle = forward(
        [](const ShortcutTargets& targets) { callIfInstalled(targets.toggleMeetingRecording); });
    keys.onAskBarToggle = forward([](const ShortcutTargets& targets) {
        callIfInstalled(targets.islandShortcut, IslandShortcut::askBar);
    });
    keys.onQuickPanelToggle = forward([this](const ShortcutTargets& targets) {
        if (!askIfInstalled(targets.islandRunning))
            return;
        if (askIfInstalled(targets.islandShowsQuickControls)) {
            callIfInstalled(targets.foldIsland);
            return;
        }
        if (!targets.openIsland)
            return;
        targets.openIsland(IslandTab::quickControls);
        env_.notifications.post(std::string(kQuickControlsDidShow));
    });
    keys.onIslandToggle = forward([](const ShortcutTargets& targets) {
        callIfInstalled(targets.islandShortcut, IslandShortcut::island);
    });
    keys.onOpenSettings = forward(
        [](const ShortcutTargets& targets) { callIfInstalled(targets.showSettingsWindow); });
    keys.onScreenshot = forward([](const ShortcutTargets& targets) {
        callIfInstalled(targets.islandShortcut, IslandShortcut::screenshot);
    });
    keys.onScreenshotText = forward([](const ShortcutTargets& targets) {
        callIfInstalled(targets.islandShortcut, IslandShortcut::screenshotText);
    });
    keys.onScreenRecording = forward(
        [](const ShortcutTargets& targets) { callIfInstalled(targets.toggleScreenRecording); });
    keys.onColorPicker = forward(
        [](const ShortcutTargets& targets) { callIfInstalled(targets.toggleColorPicker); });
    keys.onCameraMirror = forward(
        [](const ShortcutTargets& targets) { callIfInstalled(targets.toggleCameraMirror); });
    keys.onMicrophoneMute = forward(
        [](const ShortcutTargets& targets) { callIfInstalled(targets.toggleMicrophoneMute); });
    keys.escapeInterceptor = [this, alive] {
        return !alive.expired() && askIfInstalled(env_.shortcutTargets.cancelColorPick);
    };
}

}  // namespace korvane
