#include "app/assistant_shortcut_routes.h"

#include "assistant/assistant_panel_controller.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "settings/shortcut_settings.h"

namespace korvane::app {

std::vector<ShortcutRoute> assistantShortcutRoutes(AssistantPanelController& panel,
                                                   AssistantCoordinator& coordinator) {
    return {
        {"assistant", &ShortcutSettings::assistantShortcut,
         [&panel] {
             if (panel.isShown())
                 panel.hide();
             else
                 panel.show();
         }},
        {"assistantAnswer", &ShortcutSettings::assistantAnswerShortcut,
         [&panel, &coordinator] {
             panel.show();
             coordinator.answerAction();
         }},
        {"assistantListen", &ShortcutSettings::assistantListenShortcut,
         [&panel, &coordinator] {
             panel.show();
             coordinator.toggleCapture();
         }},
    };
}

}  // namespace korvane::app
