#include "app/shortcuts/assistant_shortcut_routes.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/panel/assistant_panel_controller.h"

namespace korvane::app {

std::vector<ShortcutRoute> assistantShortcutRoutes(AssistantPanelController& panel,
                                                   AssistantCoordinator& coordinator) {
    return {
        {ShortcutOwner::Kind::assistant,
         [&panel] {
             if (panel.isShown())
                 panel.hide();
             else
                 panel.show();
         }},
        {ShortcutOwner::Kind::assistantAnswer,
         [&panel, &coordinator] {
             panel.show();
             coordinator.answerAction();
         }},
        {ShortcutOwner::Kind::assistantListen,
         [&panel, &coordinator] {
             panel.show();
             coordinator.toggleCapture();
         }},
    };
}

}  // namespace korvane::app
