#include "app/assistant_shortcut_targets.h"

#include "assistant/assistant_panel_controller.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "dictation/coordinator/shortcut_targets.h"

namespace korvane::app {

void installAssistantShortcutTargets(ShortcutTargets& targets, AssistantPanelController& panel,
                                     AssistantCoordinator& coordinator) {
    targets.assistantPanelShown = [&panel] { return panel.isShown(); };
    targets.showAssistantPanel = [&panel] { panel.show(); };
    targets.hideAssistantPanel = [&panel] { panel.hide(); };
    targets.assistantAnswerNow = [&coordinator] { coordinator.answerAction(); };
    targets.assistantToggleListening = [&coordinator] { coordinator.toggleCapture(); };
}

}  // namespace korvane::app
