#include "app/onboarding/onboarding_key_sheet.h"

#include <algorithm>

#include "core/localized.h"
#include "settings/app_settings.h"

namespace korvane::app {

OnboardingKeySheet::OnboardingKeySheet(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        if (action.shortcut.mode == ShortcutMode::keyCombo) {
            combos.push_back(action);
            continue;
        }
        const auto key = std::find_if(keys.begin(), keys.end(), [&](const Key& held) {
            return held.modifier == action.shortcut.doubleTapModifier &&
                   held.side == action.shortcut.doubleTapSide;
        });
        if (key != keys.end())
            key->actions.push_back(action);
        else
            keys.push_back(
                {action.shortcut.doubleTapModifier, action.shortcut.doubleTapSide, {action}});
    }
}

std::vector<OnboardingKeySheet::Action> onboardingKeySheetActions(const AppSettings& settings) {
    std::vector<OnboardingKeySheet::Action> actions;
    actions.push_back({localized("OnboardingKeySheet", "Dictate"), settings.shortcut.get()});
    if (const auto translate = settings.translateShortcut.get())
        actions.push_back({localized("OnboardingKeySheet", "Translate Dictation"), *translate});
    if (settings.correctSelectionEnabled.get())
        actions.push_back({localized("OnboardingKeySheet", "Correct Selection"),
                           settings.correctSelectionShortcut.get()});
    if (settings.translateSelectionEnabled.get())
        actions.push_back({localized("OnboardingKeySheet", "Translate Selection"),
                           settings.translateSelectionShortcut.get()});
    if (settings.editSelectionEnabled.get())
        actions.push_back({localized("OnboardingKeySheet", "Edit Selection"),
                           settings.editSelectionShortcut.get()});
    actions.push_back(
        {localized("OnboardingKeySheet", "Ask Korvane"), settings.askBarShortcut.get()});
    actions.push_back({localized("OnboardingKeySheet", "Island"), settings.islandShortcut.get()});
    actions.push_back(
        {localized("OnboardingKeySheet", "AI Assistant"), settings.assistantShortcut.get()});
    actions.push_back(
        {localized("OnboardingKeySheet", "Quick Controls"), settings.quickPanelShortcut.get()});
    return actions;
}

}  // namespace korvane::app
