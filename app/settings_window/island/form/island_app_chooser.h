#pragma once

// The in-app chooser of installed applications that the Clipboard, Apps and Notifications pages
// add from: while it is open the page shows it in place of its own rows, every installed desktop
// entry by its name, each with "Add" (or "Added" for one the page's list already holds), and
// "Done". An application is its desktop-file id. The list comes from the launcher's scan of the
// desktop entries, started when the chooser opens. Main thread.

#include <functional>
#include <string>

#include "app/settings_window/island/form/settings_form.h"

namespace korvane {

class PinnedAppLauncherService;
struct InstalledApp;

struct IslandAppChoice {
    const PinnedAppLauncherService* launcher = nullptr;
    // Whether the page's list already holds the application.
    std::function<bool(const InstalledApp&)> listed;
    std::function<void(const InstalledApp&)> add;
    std::function<void()> done;
};

// Builds the chooser's section.
void buildIslandAppChooser(SettingsForm& form, const std::string& header,
                           const IslandAppChoice& choice);

}  // namespace korvane
