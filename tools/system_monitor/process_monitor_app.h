#pragma once

// The desktop's process monitor, opened from the System page's top applications: the first of the
// known system-monitor applications (GNOME's, KDE's, Xfce's, MATE's, LXDE's and LXQt's) whose
// desktop entry is installed, looked up afresh each time. Its button reads "Open " and the
// application's name; without one the button is not offered. Plain C++ over the app launcher's
// environment; main thread.

#include <optional>
#include <string>

#include "tools/apps/launcher_app.h"

namespace korvane {

struct AppLauncherEnvironment;

// The installed process monitor; none when the desktop has none of them.
std::optional<InstalledApp> findProcessMonitor(const AppLauncherEnvironment& environment);

// "Open System Monitor".
std::string processMonitorButtonTitle(const InstalledApp& monitor);

// Opens the installed process monitor (brought forward when it runs); false when there is none.
bool openProcessMonitor(const AppLauncherEnvironment& environment);

}  // namespace korvane
