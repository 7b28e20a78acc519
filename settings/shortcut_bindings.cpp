#include "settings/shortcut_bindings.h"

#include <set>

namespace korvane {

std::vector<OwnedShortcut> allShortcutBindings(const ShortcutBindingInputs& inputs) {
    using Kind = ShortcutOwner::Kind;
    std::vector<OwnedShortcut> bindings{
        {Kind::recording, inputs.recording},       {Kind::assistant, inputs.assistant},
        {Kind::openSettings, inputs.openSettings}, {Kind::askBar, inputs.askBar},
        {Kind::quickPanel, inputs.quickPanel},     {Kind::island, inputs.island},
    };
    const auto addIfSet = [&](Kind kind, const std::optional<Shortcut>& shortcut) {
        if (shortcut)
            bindings.push_back({kind, *shortcut});
    };
    addIfSet(Kind::translate, inputs.translate);
    if (inputs.correctSelectionEnabled) {
        bindings.push_back({Kind::correctSelection, inputs.correctSelection});
    }
    if (inputs.editSelectionEnabled)
        bindings.push_back({Kind::editSelection, inputs.editSelection});
    if (inputs.translateSelectionEnabled) {
        bindings.push_back({Kind::translateSelection, inputs.translateSelection});
    }
    addIfSet(Kind::assistantAnswer, inputs.assistantAnswer);
    addIfSet(Kind::assistantListen, inputs.assistantListen);
    addIfSet(Kind::meetingRecord, inputs.meetingRecord);
    addIfSet(Kind::screenshot, inputs.screenshot);
    addIfSet(Kind::screenshotText, inputs.screenshotText);
    addIfSet(Kind::screenRecording, inputs.screenRecording);
    addIfSet(Kind::colorPicker, inputs.colorPicker);
    addIfSet(Kind::cameraMirror, inputs.cameraMirror);
    addIfSet(Kind::microphoneMute, inputs.microphoneMute);
    addIfSet(Kind::reminder, inputs.reminder);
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
