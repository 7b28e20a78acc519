#include "settings/assistant_panel_action.h"

#include <array>
#include <vector>

#include "core/localized.h"

namespace korvane {
namespace {

struct ActionFacts {
    const char* title;
    std::int64_t keyCode;
    std::string_view keyDisplay;
    bool withShift;
    bool withOption;
};

// In declaration order of the actions. Every default holds Command first, then Shift or Option.
constexpr std::array<ActionFacts, 15> kFacts{{
    {localizable("AssistantPanelAction", "Answer"), 36, "Return", false, false},
    {localizable("AssistantPanelAction", "Start or stop listening"), 37, "L", false, false},
    {localizable("AssistantPanelAction", "Capture screen"), 40, "K", true, false},
    {localizable("AssistantPanelAction", "New conversation"), 45, "N", true, false},
    {localizable("AssistantPanelAction", "Label session"), 37, "L", true, false},
    {localizable("AssistantPanelAction", "Copy answer"), 8, "C", true, false},
    {localizable("AssistantPanelAction", "Previous answer"), 33, "[", false, false},
    {localizable("AssistantPanelAction", "Next answer"), 30, "]", false, false},
    {localizable("AssistantPanelAction", "Compact mode"), 3, "F", true, false},
    {localizable("AssistantPanelAction", "Show or hide sessions"), 1, "S", false, true},
    {localizable("AssistantPanelAction", "Show or hide the conversation"), 17, "T", false, true},
    {localizable("AssistantPanelAction", "Close panel"), 13, "W", false, false},
    {localizable("AssistantPanelAction", "Bigger answer text"), 24, "=", false, false},
    {localizable("AssistantPanelAction", "Smaller answer text"), 27, "-", false, false},
    {localizable("AssistantPanelAction", "Reset answer text size"), 29, "0", false, false},
}};

const ActionFacts& factsOf(AssistantPanelAction action) {
    return kFacts[static_cast<std::size_t>(action)];
}

}  // namespace

std::string title(AssistantPanelAction action) {
    return localized("AssistantPanelAction", factsOf(action).title);
}

Shortcut defaultShortcut(AssistantPanelAction action) {
    const auto& facts = factsOf(action);
    std::vector<HotKeyModifier> modifiers{HotKeyModifier::command};
    if (facts.withShift)
        modifiers.push_back(HotKeyModifier::shift);
    if (facts.withOption)
        modifiers.push_back(HotKeyModifier::option);
    return Shortcut{ShortcutMode::keyCombo,        facts.keyCode,           std::move(modifiers),
                    std::string(facts.keyDisplay), HotKeyModifier::command, ModifierSide::either};
}

}  // namespace korvane
