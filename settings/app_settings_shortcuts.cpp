#include "settings/app_settings_shortcuts.h"

namespace korvane {

Shortcut panelShortcut(const AppSettings& settings, AssistantPanelAction action) {
    return panelShortcut(settings.assistantPanelShortcuts.get(), action);
}

void setPanelShortcut(AppSettings& settings, const Shortcut& shortcut,
                      AssistantPanelAction action) {
    settings.assistantPanelShortcuts.set(
        withPanelShortcut(settings.assistantPanelShortcuts.get(), shortcut, action));
}

PanelShortcutBinding shortcutBinding(AppSettings& settings, std::weak_ptr<void> alive,
                                     AssistantPanelAction action) {
    AppSettings* target = &settings;
    return PanelShortcutBinding{
        [target, alive, action] {
            if (alive.expired())
                return defaultShortcut(action);
            return panelShortcut(*target, action);
        },
        [target, alive, action](const Shortcut& shortcut) {
            if (alive.expired())
                return;
            setPanelShortcut(*target, shortcut, action);
        },
    };
}

DictationEscapeAction escapeAction(const AppSettings& settings) {
    return dictationEscapeAction(settings.escToStop.get(), settings.processAudioAfterEsc.get());
}

void setEscapeAction(AppSettings& settings, DictationEscapeAction action) {
    const auto flags = escapeFlagsFor(action);
    settings.escToStop.set(flags.escToStop);
    if (flags.processAudioAfterEsc)
        settings.processAudioAfterEsc.set(*flags.processAudioAfterEsc);
}

std::vector<OwnedShortcut> allShortcutBindings(const AppSettings& settings) {
    ShortcutBindingInputs inputs;
    inputs.recording = settings.shortcut.get();
    inputs.assistant = settings.assistantShortcut.get();
    inputs.openSettings = settings.openSettingsShortcut.get();
    inputs.askBar = settings.askBarShortcut.get();
    inputs.quickPanel = settings.quickPanelShortcut.get();
    inputs.island = settings.islandShortcut.get();
    inputs.translate = settings.translateShortcut.get();
    inputs.correctSelectionEnabled = settings.correctSelectionEnabled.get();
    inputs.correctSelection = settings.correctSelectionShortcut.get();
    inputs.editSelectionEnabled = settings.editSelectionEnabled.get();
    inputs.editSelection = settings.editSelectionShortcut.get();
    inputs.translateSelectionEnabled = settings.translateSelectionEnabled.get();
    inputs.translateSelection = settings.translateSelectionShortcut.get();
    inputs.assistantAnswer = settings.assistantAnswerShortcut.get();
    inputs.assistantListen = settings.assistantListenShortcut.get();
    inputs.meetingRecord = settings.meetingRecordShortcut.get();
    inputs.screenshot = settings.screenshotShortcut.get();
    inputs.screenshotText = settings.screenshotTextShortcut.get();
    inputs.screenRecording = settings.screenRecordingShortcut.get();
    inputs.colorPicker = settings.colorPickerShortcut.get();
    inputs.cameraMirror = settings.cameraMirrorShortcut.get();
    inputs.microphoneMute = settings.microphoneMuteShortcut.get();
    inputs.reminder = settings.reminderShortcut.get();
    inputs.panelShortcuts = settings.assistantPanelShortcuts.get();
    return allShortcutBindings(inputs);
}

std::optional<std::string> shortcutConflict(const AppSettings& settings, const Shortcut& candidate,
                                            const ShortcutOwner& excluding) {
    return shortcutConflict(allShortcutBindings(settings), candidate, excluding);
}

}  // namespace korvane
