#include "tools/system_monitor/process_monitor_app.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tools/apps/app_launcher_environment.h"

namespace korvane {
namespace {

// A desktop with the entries of `installed` (id to name), each at "/apps/<id>.desktop".
AppLauncherEnvironment desktopWith(const std::map<std::string, std::string>& installed,
                                   std::vector<std::string>& opened) {
    AppLauncherEnvironment environment;
    environment.locate = [installed](const LauncherApp& app) -> std::optional<std::string> {
        if (app.bundleID && installed.count(*app.bundleID))
            return "/apps/" + *app.bundleID + ".desktop";
        return std::nullopt;
    };
    environment.describe = [installed](const std::string& file) -> std::optional<InstalledApp> {
        for (const auto& [id, name] : installed)
            if (file == "/apps/" + id + ".desktop")
                return InstalledApp{file, id, name};
        return std::nullopt;
    };
    environment.open = [&opened](const std::string& file, std::function<void(bool)> done) {
        opened.push_back(file);
        done(true);
    };
    return environment;
}

TEST(ProcessMonitorAppTest, TheFirstKnownMonitorInstalledIsOpenedByName) {
    std::vector<std::string> opened;
    const AppLauncherEnvironment desktop = desktopWith({{"xfce4-taskmanager", "Task Manager"},
                                                        {"gnome-system-monitor", "System Monitor"},
                                                        {"org.xfce.mousepad", "Mousepad"}},
                                                       opened);
    const std::optional<InstalledApp> monitor = findProcessMonitor(desktop);
    ASSERT_TRUE(monitor);
    EXPECT_EQ(monitor->name, "System Monitor") << "GNOME's before Xfce's";
    EXPECT_EQ(processMonitorButtonTitle(*monitor), "Open System Monitor");
    EXPECT_TRUE(openProcessMonitor(desktop));
    EXPECT_EQ(opened, std::vector<std::string>{"/apps/gnome-system-monitor.desktop"});
}

TEST(ProcessMonitorAppTest, WithoutAMonitorNothingIsOfferedOrOpened) {
    std::vector<std::string> opened;
    const AppLauncherEnvironment desktop = desktopWith({{"org.xfce.mousepad", "Mousepad"}}, opened);
    EXPECT_FALSE(findProcessMonitor(desktop));
    EXPECT_FALSE(openProcessMonitor(desktop));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(processMonitorButtonTitle({"/a", "x", "{} 100% {{"}), "Open {} 100% {{")
        << "a name is shown as it is";
}

}  // namespace
}  // namespace korvane
