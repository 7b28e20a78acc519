#pragma once

// The sessions sidebar in the view registry, over sample saved sessions of the last days in a
// folder of their own and a panel coordinator of its own.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds the sidebar browsing its sessions by day with the label filter row
// ("AssistantSessionSidebar"; a row with three labels shows two and "+1", one filed under a
// meeting shows its badge, and filing suggestions of a series and of a meeting), with the
// pointer over a row filed under a meeting and its hover bar
// ("AssistantSessionSidebarHover"), searching within a label ("AssistantSessionSidebarSearch"),
// renaming a row in place ("AssistantSessionSidebarRename"), in select mode with two sessions
// ticked ("AssistantSessionSidebarSelecting"), confirming a deletion that keeps a recording
// session ("AssistantSessionSidebarConfirm"), offering to undo a deletion
// ("AssistantSessionSidebarUndo"), and with session saving off in a mode without sessions
// ("AssistantSessionSidebarSavingOff").
void registerAssistantSidebarViews(ViewRegistry& registry);

}  // namespace korvane::app
