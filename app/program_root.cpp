#include "app/program_root.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/assistant_meeting_notes_capture.h"
#include "core/program_instance.h"
#include "meetings/calendar_store.h"
#include "meetings/meeting_nudge_service.h"
#include "meetings/meeting_stop_service.h"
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

struct ProgramRoot::Meetings {
    Meetings(const platform::PlatformPorts& ports, AppSettings& settings)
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
          }) {}

    CalendarStore calendar;
    ProgramInstance<CalendarStore>::Registration calendarAccessor{calendar,
                                                                  "sharedCalendarStore()"};
    // Reaches the meetings coordinator on each call, so it is made before the coordinator is.
    AssistantMeetingNotesCapture capture{
        []() -> AssistantCoordinator& { return AssistantCoordinator::meetings(); }};
    MeetingNudgeService nudge;
    ProgramInstance<MeetingNudgeService>::Registration nudgeAccessor{
        nudge, "MeetingNudgeService::shared()"};
    MeetingStopService stop;
    ProgramInstance<MeetingStopService>::Registration stopAccessor{stop,
                                                                   "MeetingStopService::shared()"};
};

ProgramRoot::ProgramRoot(const platform::PlatformPorts& ports)
    : meetings_(std::make_unique<Meetings>(ports, AppSettings::shared())) {}

ProgramRoot::~ProgramRoot() = default;

CalendarStore& ProgramRoot::calendar() {
    return meetings_->calendar;
}

MeetingNotesCapture& ProgramRoot::meetingNotesCapture() {
    return meetings_->capture;
}

MeetingNudgeService& ProgramRoot::meetingNudge() {
    return meetings_->nudge;
}

MeetingStopService& ProgramRoot::meetingStop() {
    return meetings_->stop;
}

}  // namespace korvane::app
