#include "assistant/views/panel/header/assistant_more_card.h"

#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/app_settings_shortcuts.h"
#include "settings/assistant/assistant_answer_text_size.h"

namespace korvane {
namespace {

std::string keyHint(const AppSettings& settings, AssistantPanelAction action) {
    return panelShortcut(settings, action).keyComboLabel();
}

AssistantMoreCardEntry row(AssistantMoreCardAction action, std::string title, std::string symbol,
                           std::string hint = {}, bool enabled = true) {
    AssistantMoreCardEntry entry;
    entry.action = action;
    entry.title = std::move(title);
    entry.symbol = std::move(symbol);
    entry.keyHint = std::move(hint);
    entry.enabled = enabled;
    return entry;
}

AssistantMoreCardEntry divider() {
    AssistantMoreCardEntry entry;
    entry.kind = AssistantMoreCardEntry::Kind::divider;
    return entry;
}

AssistantTextSizeStepper::Button stepperButton(const AppSettings& settings,
                                               AssistantMoreCardAction action, const char* symbol,
                                               bool enabled, const std::string& label,
                                               AssistantPanelAction panelAction) {
    return {action, symbol, enabled, assistantPanelHelpText(settings, label, panelAction), label};
}

}  // namespace

bool keepsAssistantMoreCardOpen(AssistantMoreCardAction action) {
    return action == AssistantMoreCardAction::biggerText ||
           action == AssistantMoreCardAction::smallerText ||
           action == AssistantMoreCardAction::resetTextSize;
}

std::vector<AssistantMoreCardEntry> assistantMoreCardEntries(const AppSettings& settings,
                                                             const AssistantMoreCardFacts& facts) {
    using Action = AssistantMoreCardAction;
    const bool compact = settings.assistantCompactMode.get();
    const bool collapsed = settings.assistantTranscriptCollapsed.get();
    AssistantMoreCardEntry textSize;
    textSize.kind = AssistantMoreCardEntry::Kind::textSize;
    textSize.title = localized("AssistantMoreCard", "Text Size");
    textSize.symbol = "textformat.size";
    return {
        row(Action::newConversation, localized("AssistantMoreCard", "New Conversation"),
            "square.and.pencil", keyHint(settings, AssistantPanelAction::newConversation),
            facts.hasConversationContent || facts.hasActiveSession),
        divider(),
        row(Action::compactMode,
            compact ? localized("AssistantMoreCard", "Leave Compact Mode")
                    : localized("AssistantMoreCard", "Compact Mode"),
            compact ? "rectangle.expand.vertical" : "rectangle.compress.vertical",
            keyHint(settings, AssistantPanelAction::compactMode)),
        row(Action::toggleTranscript,
            collapsed ? localized("AssistantMoreCard", "Show the Conversation")
                      : localized("AssistantMoreCard", "Hide the Conversation"),
            "text.bubble", keyHint(settings, AssistantPanelAction::toggleTranscript)),
        textSize,
        row(Action::resetLayout, localized("AssistantMoreCard", "Reset Panel Layout"),
            "arrow.counterclockwise"),
        divider(),
        row(Action::copyTranscript, localized("AssistantMoreCard", "Copy Transcript"), "doc.on.doc",
            {}, facts.hasUtterances),
        divider(),
        row(Action::sessionDetails, localized("AssistantMoreCard", "Session Details…"),
            "slider.horizontal.3"),
        row(Action::manageModels, localized("AssistantMoreCard", "Manage Models…"), "cpu"),
        row(Action::assistantSettings, localized("AssistantMoreCard", "Assistant Settings…"),
            "gearshape"),
    };
}

AssistantTextSizeStepper assistantTextSizeStepper(const AppSettings& settings) {
    using Action = AssistantMoreCardAction;
    const double size = effectiveAssistantAnswerTextSize(settings.assistantAnswerTextSize.get());
    return {
        assistantAnswerTextPoints(size),
        stepperButton(settings, Action::smallerText, "minus",
                      size > kAssistantAnswerTextSizeMinimum,
                      localized("AssistantMoreCard", "Smaller Answer Text"),
                      AssistantPanelAction::smallerText),
        stepperButton(settings, Action::biggerText, "plus", size < kAssistantAnswerTextSizeMaximum,
                      localized("AssistantMoreCard", "Bigger Answer Text"),
                      AssistantPanelAction::biggerText),
        stepperButton(settings, Action::resetTextSize, "arrow.uturn.backward",
                      size != kAssistantAnswerTextSizeDefault,
                      localized("AssistantMoreCard", "Reset Answer Text Size"),
                      AssistantPanelAction::resetTextSize),
    };
}

}  // namespace korvane
