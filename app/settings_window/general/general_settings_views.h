#pragma once

// The General settings page in the view registry.

#include <QObject>
#include <memory>

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "GeneralSettingsView-<state>": a first start (nothing read or granted, not starting at
// login) and a set-up desktop (starting at login, the microphone, shortcuts and calendar granted,
// as the settings window's connected Calendar pane beside it has it).
void registerGeneralSettingsViews(ViewRegistry& registry);

// The General page's view model as those previews draw it, over settings and a desktop of its
// own that it owns as its QObject child; `setUp` picks the set-up desktop over a first start.
// The settings window's previews show the page with it too.
std::unique_ptr<QObject> makePreviewGeneralSettingsPage(const platform::PlatformPorts& ports,
                                                        bool setUp);

}  // namespace korvane::app
