#pragma once

// AssistantPanelAction: the fifteen keyboard actions of the assistant panel. The raw value (the
// case name) is the key under which the user's own shortcut for the action is stored; an action
// without a stored shortcut uses its built-in key combination. Pure values, safe from any thread.

#include <optional>
#include <string_view>

#include "settings/raw_value.h"
#include "settings/shortcut.h"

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

// The display name of the action ("Answer", "Start or stop listening", ... "Reset answer text
// size").
std::string title(AssistantPanelAction action);

// The built-in key combination of the action (Command-Return for answer, Command-L for listen,
// ...): mode keyCombo, double-tap modifier Command on either side. Equal on every call.
Shortcut defaultShortcut(AssistantPanelAction action);

}  // namespace korvane
