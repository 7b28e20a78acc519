#include "settings/shortcuts/shortcut_bindings.h"

#include <set>

#include "settings/shortcuts/shortcut_table.h"

namespace korvane {

std::vector<OwnedShortcut> allShortcutBindings(const ShortcutBindingInputs& inputs) {
    std::vector<OwnedShortcut> bindings;
    for (const ShortcutEntry& entry : shortcutTable()) {
        const auto bound = inputs.bound.find(entry.owner);
        if (bound != inputs.bound.end())
            bindings.push_back({entry.owner, bound->second});
    }
    for (auto action : allAssistantPanelActions) {
        bindings.push_back(
            {ShortcutOwner::assistantPanel(action), panelShortcut(inputs.panelShortcuts, action)});
    }
    return bindings;
}

bool shortcutsClash(const Shortcut& bound, const Shortcut& candidate) {
    if (bound.mode != candidate.mode)
        return false;
    if (bound.mode == ShortcutMode::keyCombo) {
        return bound.keyCode >= 0 && bound.keyCode == candidate.keyCode &&
               std::set(bound.modifiers.begin(), bound.modifiers.end()) ==
                   std::set(candidate.modifiers.begin(), candidate.modifiers.end());
    }
    const bool sidesOverlap = bound.doubleTapSide == ModifierSide::either ||
                              candidate.doubleTapSide == ModifierSide::either ||
                              bound.doubleTapSide == candidate.doubleTapSide;
    return bound.doubleTapModifier == candidate.doubleTapModifier && sidesOverlap;
}

std::optional<std::string> shortcutConflict(const std::vector<OwnedShortcut>& bindings,
                                            const Shortcut& candidate,
                                            const ShortcutOwner& excluding) {
    for (const auto& binding : bindings) {
        if (binding.owner == excluding)
            continue;
        if (shortcutsClash(binding.shortcut, candidate))
            return binding.owner.title();
    }
    return std::nullopt;
}

}  // namespace korvane
