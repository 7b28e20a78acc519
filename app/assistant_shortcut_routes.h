#pragma once

// The assistant's global shortcuts as the program answers them: the panel's shortcut shows or
// hides the assistant panel, and the answer and listen shortcuts (which show the panel first)
// have the panel's coordinator answer now or start or stop listening. Main thread; `panel` and
// `coordinator` outlive the targets.

namespace korvane {
class AssistantCoordinator;
class AssistantPanelController;
struct ShortcutTargets;
}  // namespace korvane

namespace korvane::app {

void installAssistantShortcutTargets(ShortcutTargets& targets, AssistantPanelController& panel,
                                     AssistantCoordinator& coordinator);

}  // namespace korvane::app
