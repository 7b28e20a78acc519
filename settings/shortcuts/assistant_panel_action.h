#pragma once

// AssistantPanelAction: the fifteen keyboard actions of the assistant panel (the island's Meetings
// page answers them too). The raw value (the case name) is the key under which the user's own
// shortcut for the action is stored; an action without a stored shortcut uses its built-in key
// combination. Each action belongs to one group of the shortcut settings screen. Reading an
// action from JSON is strict: a text that names no action is an error. Pure values, safe from any
// thread.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "settings/shortcuts/shortcut.h"
#include "settings/storage/raw_value.h"

namespace korvane {

enum class AssistantPanelAction {
    answer,
    listen,
    captureScreen,
    newConversation,
    labelSession,
    copyAnswer,
    previousAnswer,
    nextAnswer,
    compactMode,
    toggleSidebar,
    toggleTranscript,
    close,
    biggerText,
    smallerText,
    resetTextSize,
};

inline constexpr RawValueTable<AssistantPanelAction, 15> kAssistantPanelActionRawValues{{
    {AssistantPanelAction::answer, "answer"},
    {AssistantPanelAction::listen, "listen"},
    {AssistantPanelAction::captureScreen, "captureScreen"},
    {AssistantPanelAction::newConversation, "newConversation"},
    {AssistantPanelAction::labelSession, "labelSession"},
    {AssistantPanelAction::copyAnswer, "copyAnswer"},
    {AssistantPanelAction::previousAnswer, "previousAnswer"},
    {AssistantPanelAction::nextAnswer, "nextAnswer"},
    {AssistantPanelAction::compactMode, "compactMode"},
    {AssistantPanelAction::toggleSidebar, "toggleSidebar"},
    {AssistantPanelAction::toggleTranscript, "toggleTranscript"},
    {AssistantPanelAction::close, "close"},
    {AssistantPanelAction::biggerText, "biggerText"},
    {AssistantPanelAction::smallerText, "smallerText"},
    {AssistantPanelAction::resetTextSize, "resetTextSize"},
}};

inline constexpr auto allAssistantPanelActions = allCasesIn(kAssistantPanelActionRawValues);

constexpr std::string_view rawValue(AssistantPanelAction action) {
    return rawValueIn(kAssistantPanelActionRawValues, action);
}

constexpr std::optional<AssistantPanelAction> assistantPanelActionFromRawValue(
    std::string_view text) {
    return caseForRawValue(kAssistantPanelActionRawValues, text);
}

// The groups of the shortcut settings screen, in the order it lists them.
enum class AssistantPanelActionGroup { actions, navigation, display };

inline constexpr RawValueTable<AssistantPanelActionGroup, 3> kAssistantPanelActionGroupRawValues{{
    {AssistantPanelActionGroup::actions, "actions"},
    {AssistantPanelActionGroup::navigation, "navigation"},
    {AssistantPanelActionGroup::display, "display"},
}};

inline constexpr auto allAssistantPanelActionGroups =
    allCasesIn(kAssistantPanelActionGroupRawValues);

constexpr std::string_view rawValue(AssistantPanelActionGroup group) {
    return rawValueIn(kAssistantPanelActionGroupRawValues, group);
}

// The group the action is listed in (close belongs to navigation though declared among the
// display actions).
AssistantPanelActionGroup group(AssistantPanelAction action);

// The actions of a group, in the actions' declaration order.
std::vector<AssistantPanelAction> actions(AssistantPanelActionGroup group);

// The action named by a JSON string; any other value, or a text that names no action, fails.
Result<AssistantPanelAction> assistantPanelActionFromJson(const nlohmann::json& json);

// The display name of the action ("Answer", "Start or stop listening", ... "Reset answer text
// size").
std::string title(AssistantPanelAction action);

// The built-in key combination of the action (Command-Return for answer, Command-L for listen,
// ...): mode keyCombo, double-tap modifier Command on either side. Equal on every call.
Shortcut defaultShortcut(AssistantPanelAction action);

}  // namespace korvane
