#include "app/root/program_root_meetings.h"

#include <string_view>

#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "settings/app_settings_targets.h"

namespace korvane::app {

namespace {

MeetingStopService::Settings meetingStopSettings(AppSettings& settings) {
    return {
        .calendarStopMode = settings.calendarStopMode,
        .longSessionStopAfter = settings.longSessionStopAfter,
        .calendarEnabled = settings.calendarEnabled,
        .calendarNudgeMode = settings.calendarNudgeMode,
        .calendarWatchedIDs = settings.calendarWatchedIDs,
        .seriesPreference =
            [&settings](std::string_view seriesID) { return seriesPreference(settings, seriesID); },
    };
}

}  // namespace

ProgramRoot::Meetings::Meetings(const platform::PlatformPorts& ports, AppSettings& settings)
    : calendar(ports.calendars,
               CalendarStore::Settings{settings.calendarEnabled, settings.calendarWatchedIDs}),
      nudge(ports.mainQueue,
            MeetingNudgeService::Environment{
                .calendar = &calendar,
                .settings = &settings,
                .capture = &capture,
                .notifications = &ports.notifications,
                .systemEvents = &ports.systemEvents,
            }),
      stop(MeetingStopService::Environment{
          .mainQueue = ports.mainQueue,
          .capture = capture,
          .calendar = calendar,
          .systemEvents = ports.systemEvents,
          .notifications = ports.notifications,
          .settings = meetingStopSettings(settings),
          .checkNudge = [this] { nudge.check(); },
          .nudgeHandled =
              [this](const CalendarEvent& meeting) { return nudge.hasHandled(meeting); },
      }),
      upNext(calendar, settings.calendarWatchedIDs, ports.mainQueue) {}

}  // namespace korvane::app
