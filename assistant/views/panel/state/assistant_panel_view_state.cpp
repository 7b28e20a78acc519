#include "assistant/views/panel/state/assistant_panel_view_state.h"

#include "settings/app_settings.h"
#include "settings/app_settings_shortcuts.h"
#include "settings/assistant/assistant_answer_text_size.h"

namespace korvane {

void AssistantPanelViewState::closeCardWithoutAnimation() {
    cardChangeIsImmediate = true;
    openCard.set(std::nullopt);
    cardChangeIsImmediate = false;
}

void changeAssistantAnswerTextSize(AppSettings& settings, int step) {
    settings.assistantAnswerTextSize.set(
        step == 0 ? kAssistantAnswerTextSizeDefault
                  : steppedAssistantAnswerTextSize(settings.assistantAnswerTextSize.get(), step));
}

std::string assistantPanelHelpText(const AppSettings& settings, std::string_view text,
                                   AssistantPanelAction action) {
    std::string help(text);
    const std::string label = panelShortcut(settings, action).keyComboLabel();
    if (!label.empty())
        help += "  " + label;
    return help;
}

}  // namespace korvane
