#include "settings/app_settings_shortcuts.h"

#include <utility>

#include "settings/shortcuts/shortcut_table.h"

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
    for (const ShortcutEntry& entry : shortcutTable()) {
        if (auto shortcut = settings.boundShortcutOf(entry.owner))
            inputs.bound.emplace(entry.owner, std::move(*shortcut));
    }
    inputs.panelShortcuts = settings.assistantPanelShortcuts.get();
    return allShortcutBindings(inputs);
}

std::optional<std::string> shortcutConflict(const AppSettings& settings, const Shortcut& candidate,
                                            const ShortcutOwner& excluding) {
    return shortcutConflict(allShortcutBindings(settings), candidate, excluding);
}

}  // namespace korvane
