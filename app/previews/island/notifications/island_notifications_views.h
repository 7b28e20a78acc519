#pragma once

// The Notifications page and the band's bell in the view registry:
// "IslandNotificationsPage-<state>" (notifications of three programs, one program chosen, the Clear
// All confirmation, right-to-left texts, and the empty page) and "IslandNotificationsTab" (the bell
// without, with 3 and with more than 99 unread notifications, and on its page).

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandNotificationsViews(ViewRegistry& registry);

}  // namespace korvane::app
