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
    {localizable("AssistantPanelAction", "Start or stop listening"), Group::actions, 37, "L", false,
     false},
    {localizable("AssistantPanelAction", "Capture screen"), Group::actions, 40, "K", true, false},
    {localizable("AssistantPanelAction", "New conversation"), Group::actions, 45, "N", true, false},
    {localizable("AssistantPanelAction", "Label session"), Group::actions, 37, "L", true, false},
    {localizable("AssistantPanelAction", "Copy answer"), Group::actions, 8, "C", true, false},
    {localizable("AssistantPanelAction", "Previous answer"), Group::navigation, 33, "[", false,
     false},
    {localizable("AssistantPanelAction", "Next answer"), Group::navigation, 30, "]", false, false},
    {localizable("AssistantPanelAction", "Compact mode"), Group::display, 3, "F", true, false},
    {localizable("AssistantPanelAction", "Show or hide sessions"), Group::display, 1, "S", false,
     true},
    {localizable("AssistantPanelAction", "Show or hide the conversation"), Group::display, 17, "T",
     false, true},
    {localizable("AssistantPanelAction", "Close panel"), Group::navigation, 13, "W", false, false},
    {localizable("AssistantPanelAction", "Bigger answer text"), Group::display, 24, "=", false,
     false},
    {localizable("AssistantPanelAction", "Smaller answer text"), Group::display, 27, "-", false,
     false},
    {localizable("AssistantPanelAction", "Reset answer text size"), Group::display, 29, "0", false,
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
