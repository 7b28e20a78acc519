#pragma once

// The permission rows of the island pane's pages. Linux has no privacy panes to send the user
// to: a permission that cannot fail reads "Allowed"; one that can says what to do instead.
// Main thread.

#include <functional>
#include <string>

#include "app/settings_window/island/form/settings_form.h"

namespace korvane {

// "Allowed" under `title`, for what X11 and the session bus never refuse (the screen capture,
// the clipboard, the music players, local reminders).
SettingsFormRow& allowedPermissionRow(SettingsForm& form, const std::string& id,
                                      const std::string& title);

// The program's global key grabs are not live: what they need and the button that tries them
// again.
void keyGrabPermissionRow(SettingsForm& form, const std::string& id,
                          std::function<void()> startShortcuts);

}  // namespace korvane
