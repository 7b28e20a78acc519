#pragma once

// ProgramReminders: the user's reminders in the program: the reminder lists as iCalendar folders
// under $XDG_DATA_HOME/reminders (the vdir layout sync tools keep), read and written through the
// service's mapping; the alerts already announced, kept in the settings domain; the wall clock's
// and the time zone's changes; the alert sound from the desktop's sound theme; and the one
// reminders service over them, which dictation and the island share; and the desktop's side of
// the Reminders page: the default application for calendar files (text/calendar) as the
// reminders application, and the reminders folder in the file manager as where access to them is
// given. Made once by the root's tools family, before dictation and the island. Main thread.

#include <filesystem>

#include "island/island_environment.h"
#include "platform/linux/audio/named_sounds_pulse.h"
#include "platform/linux/files/calendars/reminder_store_vdir.h"
#include "platform/linux/wall_clock_changes_linux.h"
#include "platform/linux/x11/desktop_applications_x11.h"
#include "tools/reminders/reminders_service.h"
#include "tools/reminders/store/reminder_access.h"
#include "tools/reminders/store/reminder_alert_memory.h"

namespace korvane {
struct ToolSettings;
}

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane::app {

struct ProgramReminders {
    ProgramReminders(const platform::PlatformPorts& ports, ToolSettings& settings);

    // The reminders application and the reminders folder, for the island's links.
    IslandRemindersDesktop desktop(platform::Workspace& workspace);

    std::filesystem::path root;
    platform::VdirReminderStore store;
    ReminderAccess access;
    DefaultsReminderAlertMemory memory;
    platform::WallClockChangesLinux clockChanges;
    platform::NamedSoundsPulse sounds;
    RemindersService service;
    // The desktop's applications, for the one that opens calendar files.
    platform::DesktopApplicationsX11 applications{""};
};

}  // namespace korvane::app
