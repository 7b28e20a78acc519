#include "app/root/program_reminders.h"

#include <optional>
#include <string>
#include <system_error>

#include "platform/files/defaults_store.h"
#include "platform/linux/files/applications/default_applications.h"
#include "platform/platform_ports.h"
#include "platform/windows/workspace.h"
#include "settings/tools/tool_settings.h"

namespace korvane::app {
namespace {

// The desktop's default application for calendar files, the first of them it has an entry of.
std::optional<platform::DesktopApplication> calendarApplication(
    platform::DesktopApplications& applications) {
    constexpr std::string_view kEntrySuffix = ".desktop";
    for (std::string id : platform::defaultApplicationIDs(
             "text/calendar", platform::mimeAppsFoldersFromEnvironment())) {
        if (id.ends_with(kEntrySuffix))
            id.resize(id.size() - kEntrySuffix.size());
        if (auto application = applications.entry(id))
            return application;
    }
    return std::nullopt;
}

// `folder`, or the nearest folder above it that exists.
std::filesystem::path existingFolder(std::filesystem::path folder) {
    std::error_code error;
    while (!folder.empty() && !std::filesystem::is_directory(folder, error) &&
           folder.has_parent_path() && folder.parent_path() != folder)
        folder = folder.parent_path();
    return folder;
}

}  // namespace

ProgramReminders::ProgramReminders(const platform::PlatformPorts& ports, ToolSettings& settings)
    : root(platform::programVdirReminderOptions(ports.paths).root),
      store(ports.mainQueue, platform::programVdirReminderOptions(ports.paths)),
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
      }) {
    // The entries are read off the main thread on first use; asked now, they are in by the time
    // the Reminders page first asks.
    (void)calendarApplication(applications);
}

IslandRemindersDesktop ProgramReminders::desktop(platform::Workspace& workspace) {
    return {
        .hasApp = [this] { return calendarApplication(applications).has_value(); },
        .openApp =
            [this] {
                if (const auto application = calendarApplication(applications))
                    (void)applications.open(*application);
            },
        .showAccess = [this, &workspace] { (void)workspace.open(existingFolder(root).string()); },
    };
}

}  // namespace korvane::app
