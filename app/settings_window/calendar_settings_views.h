#pragma once

// The Calendar settings page and the settings window in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "CalendarSettingsView-<state>": not asked yet, refused, restricted, granted but switched
// off, connected with calendars and learned meetings, and connected with no calendars; and
// "SettingsWindowView", the settings window on its Calendar pane, and
// "SettingsWindowView-paneNotThereYet", the same after it was asked for the Island pane.
void registerCalendarSettingsViews(ViewRegistry& registry);

}  // namespace korvane::app
