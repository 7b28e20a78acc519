#include "settings/shortcuts/assistant_panel_action.h"

#include <array>
#include <vector>

#include "core/localized.h"
#include "settings/storage/json_codec.h"

namespace korvane {
namespace {

using Group = AssistantPanelActionGroup;

struct ActionFacts {
    const char* title;
    Group group;
    std::int64_t keyCode;
    std::string_view keyDisplay;
    bool withShift;
    bool withOption;
};

// In declaration order of the actions. Every default holds Command first, then Shift or Option.
constexpr std::array<ActionFacts, 15> kActionFacts{{
    {localizable("AssistantPanelAction", "Answer"), Group::actions, 36, "Enter", false, false},
    {localizable("AssistantPanelAction", "Start or Stop Listening"), Group::actions, 37, "L", false,
     false},
    {localizable("AssistantPanelAction", "Capture Screen"), Group::actions, 40, "K", true, false},
    {localizable("AssistantPanelAction", "New Conversation"), Group::actions, 45, "N", true, false},
    {localizable("AssistantPanelAction", "Label Session"), Group::actions, 37, "L", true, false},
    {localizable("AssistantPanelAction", "Copy Answer"), Group::actions, 8, "C", true, false},
    {localizable("AssistantPanelAction", "Previous Answer"), Group::navigation, 33, "[", false,
     false},
    {localizable("AssistantPanelAction", "Next Answer"), Group::navigation, 30, "]", false, false},
    {localizable("AssistantPanelAction", "Compact Mode"), Group::display, 3, "F", true, false},
    {localizable("AssistantPanelAction", "Show or Hide Sessions"), Group::display, 1, "S", false,
     true},
    {localizable("AssistantPanelAction", "Show or Hide the Conversation"), Group::display, 17, "T",
     false, true},
    {localizable("AssistantPanelAction", "Close Panel"), Group::navigation, 13, "W", false, false},
    {localizable("AssistantPanelAction", "Bigger Answer Text"), Group::display, 24, "=", false,
     false},
    {localizable("AssistantPanelAction", "Smaller Answer Text"), Group::display, 27, "-", false,
     false},
    {localizable("AssistantPanelAction", "Reset Answer Text Size"), Group::display, 29, "0", false,
     false},
}};

const ActionFacts& actionFactsOf(AssistantPanelAction action) {
    return kActionFacts[static_cast<std::size_t>(action)];
}

}  // namespace

AssistantPanelActionGroup group(AssistantPanelAction action) {
    return actionFactsOf(action).group;
}

std::vector<AssistantPanelAction> actions(AssistantPanelActionGroup group) {
    std::vector<AssistantPanelAction> members;
    for (const auto action : allAssistantPanelActions) {
        if (actionFactsOf(action).group == group)
            members.push_back(action);
    }
    return members;
}

Result<AssistantPanelAction> assistantPanelActionFromJson(const nlohmann::json& json) {
    if (!json.is_string())
        return jsonDecodeError("a panel action must be a JSON string");
    const auto action = assistantPanelActionFromRawValue(json.get_ref<const std::string&>());
    if (!action)
        return jsonDecodeError("unknown panel action");
    return *action;
}

std::string title(AssistantPanelAction action) {
    return localized("AssistantPanelAction", actionFactsOf(action).title);
}

Shortcut defaultShortcut(AssistantPanelAction action) {
    const auto& facts = actionFactsOf(action);
    std::vector<HotKeyModifier> modifiers{HotKeyModifier::command};
    if (facts.withShift)
        modifiers.push_back(HotKeyModifier::shift);
    if (facts.withOption)
        modifiers.push_back(HotKeyModifier::option);
    return Shortcut{ShortcutMode::keyCombo,        facts.keyCode,           std::move(modifiers),
                    std::string(facts.keyDisplay), HotKeyModifier::command, ModifierSide::either};
}

}  // namespace korvane
