#pragma once

// The settings of meeting notes, of the calendar link and the general ones (onboarding progress,
// the welcome window at start, opening at login, the weekly report). One group of AppSettings
// (app_settings.h); each key is the member's name.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "settings/meetings/assistant_meeting_output.h"
#include "settings/meetings/assistant_notes_format.h"
#include "settings/meetings/calendar_nudge_mode.h"
#include "settings/meetings/calendar_series_preference.h"
#include "settings/meetings/calendar_stop_mode.h"
#include "settings/storage/kept_aside_setting.h"
#include "settings/storage/setting.h"

namespace korvane {

struct SettingsLoad;

// Series key to the user's preference for that recurring meeting.
using CalendarSeriesPreferences = std::map<std::string, CalendarSeriesPreference>;

struct MeetingSettings {
    explicit MeetingSettings(const SettingsLoad& load);

    Setting<std::string> assistantMeetingLanguage;  // speech language of meeting notes
    Setting<AssistantNotesFormat> assistantNotesFormat;
    Setting<AssistantMeetingOutput> assistantMeetingOutput;
    Setting<std::string> assistantMeetingRole;
    Setting<std::string> assistantMeetingAttendees;  // names separated by commas
    Setting<std::string> assistantMeetingContext;
    Setting<std::string> assistantMeetingSeriesLabel;  // the label new meeting sessions get
    Setting<bool> calendarEnabled;
    Setting<std::vector<std::string>> calendarWatchedIDs;  // calendar identifiers
    Setting<bool> calendarAttachOnStop;
    Setting<bool> calendarSendNamesToRemote;
    Setting<CalendarNudgeMode> calendarNudgeMode;
    Setting<double> calendarCountdownSeconds;
    // Only a stored "off" loads as off; everything else loads as ask.
    Setting<CalendarStopMode> calendarStopMode;
    Setting<double> longSessionStopAfter;  // seconds
    // A stored map that does not decode loads empty and is kept aside before the first write.
    KeptAsideSetting<CalendarSeriesPreferences> calendarSeriesPreferences;
    Setting<bool> calendarAutoRecordingDisclosed;
    Setting<bool> onboardingCompleted;
    Setting<std::int64_t> onboardingStep;
    Setting<bool> showOnboardingAtStartup;
    // Only the flag: registering the login item is the caller's business.
    Setting<bool> launchAtLogin;
    Setting<bool> weeklyReportEnabled;
};

}  // namespace korvane
