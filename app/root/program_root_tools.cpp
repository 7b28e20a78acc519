#include "app/root/program_root_tools.h"

#include "platform/defaults_store.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {

ProgramRoot::Usage::Usage(const platform::PlatformPorts& ports)
    : stats(ports.paths, ports.mainQueue.clock()),
      weeklyReport(ports.mainQueue, ports.defaults.standard(), ports.notifications),
      appNotifications(ports.mainQueue, ports.workspace) {}

ProgramRoot::Tools::Tools(AppSettings& settings) : weather(settings) {}

}  // namespace korvane::app
