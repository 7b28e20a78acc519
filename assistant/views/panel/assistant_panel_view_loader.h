#pragma once

// Loads the assistant panel's view into its window: AssistantPanelView over a new view model for
// the panel's coordinator, settings and session store (and what the header needs besides), sized
// with the window. The view model goes
// with the view. Logs and returns false when the view cannot be made. Main thread.

#include "assistant/views/panel/assistant_panel_reactions.h"
#include "assistant/views/panel/header/assistant_panel_header_model.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"

class QQmlEngine;
class QQuickWindow;

namespace korvane {

class AssistantSessionStore;

bool loadAssistantPanelView(QQmlEngine& engine, QQuickWindow& window, AssistantPanelInputs inputs,
                            AssistantSessionStore& store,
                            AssistantPanelReactions::LoadLanguages loadLanguages,
                            AssistantPanelHeaderEnvironment header);

}  // namespace korvane
