#include "app/root/program_reminders.h"

#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"
#include "settings/tools/tool_settings.h"

namespace korvane::app {

ProgramReminders::ProgramReminders(const platform::PlatformPorts& ports, ToolSettings& settings)
    : store(ports.mainQueue, platform::programVdirReminderOptions(ports.paths)),
      access(store, [&clock = ports.mainQueue.clock()] { return clock.now(); },
             [] { return ReminderCalendar::current(); }),
      memory(ports.defaults.standard()),
      service(RemindersServiceEnvironment{
          .mainQueue = ports.mainQueue,
          .store = access,
          .memory = memory,
          .settings = settings,
          .calendar = [] { return ReminderCalendar::current(); },
          .systemEvents = &ports.systemEvents,
          .clockChanges = &clockChanges,
          .sounds = &sounds,
      }) {}

}  // namespace korvane::app
