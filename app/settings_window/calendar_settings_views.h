#pragma once

// The Calendar settings page in the view registry.

#include <QObject>
#include <memory>

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "CalendarSettingsView-<state>": not asked yet, the connect explainer over it, refused,
// restricted, granted but switched off, connected with calendars and learned meetings, and
// connected with no calendars.
void registerCalendarSettingsViews(ViewRegistry& registry);

// The Calendar page's view model as "CalendarSettingsView-connected" draws it, over settings,
// calendars and saved sessions of its own that it owns as its QObject child. The settings
// window's previews show the page with it too.
std::unique_ptr<QObject> makePreviewConnectedCalendarSettingsPage(
    const platform::PlatformPorts& ports);

}  // namespace korvane::app
