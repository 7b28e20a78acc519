#include "tools/system_monitor/process_monitor_app.h"

#include <fmt/core.h>

#include <array>

#include "core/localized.h"
#include "tools/apps/app_launcher_environment.h"

namespace korvane {
namespace {

// Desktop-file ids of the desktops' own process monitors, the most common first.
constexpr std::array<const char*, 9> kProcessMonitorIds = {"org.gnome.SystemMonitor",
                                                           "gnome-system-monitor",
                                                           "org.kde.plasma-systemmonitor",
                                                           "org.kde.ksysguard",
                                                           "xfce4-taskmanager",
                                                           "org.xfce.taskmanager",
                                                           "mate-system-monitor",
                                                           "lxtask",
                                                           "lxqt-taskmanager"};

}  // namespace

std::optional<InstalledApp> findProcessMonitor(const AppLauncherEnvironment& environment) {
    if (!environment.locate || !environment.describe)
        return std::nullopt;
    for (const char* id : kProcessMonitorIds) {
        const std::optional<std::string> file = environment.locate(LauncherApp{id, "", ""});
        if (!file)
            continue;
        if (std::optional<InstalledApp> monitor = environment.describe(*file))
            return monitor;
    }
    return std::nullopt;
}

std::string processMonitorButtonTitle(const InstalledApp& monitor) {
    // The name is data: filled into the localized text, never used as its format.
    return fmt::format(fmt::runtime(localized("ProcessMonitorApp", "Open {}")), monitor.name);
}

bool openProcessMonitor(const AppLauncherEnvironment& environment) {
    const std::optional<InstalledApp> monitor = findProcessMonitor(environment);
    if (!monitor || !environment.open)
        return false;
    environment.open(monitor->url, [](bool) {});
    return true;
}

}  // namespace korvane
