#include "app/root/program_root_tools.h"

#include "platform/defaults_store.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {

ProgramRoot::Usage::Usage(const platform::PlatformPorts& ports, AppSettings& settings)
    : stats(ports.paths, ports.mainQueue.clock()),
      weeklyReport(ports.mainQueue, ports.defaults.standard(), ports.notifications),
      notificationMonitor("", ports.mainQueue),
      appNotifications(ports.mainQueue, ports.workspace) {
    appNotifications.mirrorThrough(AppNotificationMirror{
        .monitor = &notificationMonitor,
        .enabled = [&settings] { return settings.islandAppNotificationsEnabled.get(); },
        .keepList = [&settings] { return settings.islandAppNotificationsKeepList.get(); },
        .appOf = {},
    });
    const auto decideAgain = [this, &main = ports.mainQueue](bool) {
        main.post([this] { appNotifications.updateWatching(); });
    };
    mirrorSettings.push_back(settings.islandAppNotificationsEnabled.subscribe(decideAgain));
    mirrorSettings.push_back(settings.islandAppNotificationsKeepList.subscribe(decideAgain));
}

ProgramRoot::Tools::Tools(AppSettings& settings) : weather(settings) {}

}  // namespace korvane::app
