#include "assistant/views/assistant_panel_view_state.h"

#include "settings/app_settings_shortcuts.h"

namespace korvane {

void AssistantPanelViewState::closeCardWithoutAnimation() {
    cardChangeIsImmediate = true;
    openCard.set(std::nullopt);
    cardChangeIsImmediate = false;
}

std::string assistantPanelHelpText(const AppSettings& settings, std::string_view text,
                                   AssistantPanelAction action) {
    std::string help(text);
    const std::string label = panelShortcut(settings, action).keyComboLabel();
    if (!label.empty()) help += "  " + label;
    return help;
}

}  // namespace korvane
