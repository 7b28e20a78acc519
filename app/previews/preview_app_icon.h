#pragma once

// The applications of the pictures of views that list them: previewAppIcon, the icon file the
// desktop shows for an entry's Icon= name, looked up as the program looks them up (the pictures'
// icon theme, Adwaita, then hicolor and the pixmaps), empty when this computer has no icon of that
// name; previewApp, an installed application of that id, name and icon, its entry where the
// desktop keeps its entries; and previewSenderIcon, the icon the pictures' senders of
// notifications ("Mail", "Chat", "Calendar") name for themselves; previewMonitorAppIcon, the icon
// of an application of the System Monitor's sample machines by its desktop file ("firefox.desktop",
// "mousepad.desktop"). Main thread.

#include <string>
#include <string_view>

#include "platform/system/desktop_applications.h"

namespace korvane::app {

std::string previewAppIcon(std::string_view iconName);

platform::DesktopApplication previewApp(const std::string& id, const std::string& name,
                                        std::string_view iconName);

std::string previewSenderIcon(std::string_view appName);

std::string previewMonitorAppIcon(std::string_view desktopFile);

}  // namespace korvane::app
