#include "settings/meetings/meeting_settings.h"

#include "settings/storage/settings_load.h"

namespace korvane {
namespace {

// Meeting notes began in the language of live answers.
std::string meetingLanguageOf(const SettingsLoad& load) {
    if (auto own = load.read.text("assistantMeetingLanguage"))
        return *own;
    return load.read.text("assistantLanguage").value_or(load.systemLanguageCode);
}

CalendarStopMode calendarStopModeOf(const SettingsReader& read) {
    return read.text("calendarStopMode") == "off" ? CalendarStopMode::off : CalendarStopMode::ask;
}

}  // namespace

MeetingSettings::MeetingSettings(const SettingsLoad& load)
    : assistantMeetingLanguage(
          load.with<Setting<std::string>>("assistantMeetingLanguage", meetingLanguageOf(load))),
      assistantNotesFormat(load.enumeration("assistantNotesFormat", AssistantNotesFormat::automatic,
                                            assistantNotesFormatFromRawValue)),
      assistantMeetingOutput(load.enumeration("assistantMeetingOutput",
                                              AssistantMeetingOutput::notes,
                                              assistantMeetingOutputFromRawValue)),
      assistantMeetingRole(load.text("assistantMeetingRole", "")),
      assistantMeetingAttendees(load.text("assistantMeetingAttendees", "")),
      assistantMeetingContext(load.text("assistantMeetingContext", "")),
      assistantMeetingSeriesLabel(load.text("assistantMeetingSeriesLabel", "")),
      calendarEnabled(load.flag("calendarEnabled", false)),
      calendarWatchedIDs(load.textList("calendarWatchedIDs")),
      calendarAttachOnStop(load.flag("calendarAttachOnStop", true)),
      calendarSendNamesToRemote(load.flag("calendarSendNamesToRemote", false)),
      calendarNudgeMode(load.enumeration("calendarNudgeMode", CalendarNudgeMode::ask,
                                         calendarNudgeModeFromRawValue)),
      calendarCountdownSeconds(load.number("calendarCountdownSeconds", 60)),
      calendarStopMode(
          load.with<Setting<CalendarStopMode>>("calendarStopMode", calendarStopModeOf(load.read))),
      longSessionStopAfter(load.number("longSessionStopAfter", 3600)),
      calendarSeriesPreferences(
          load.jsonKeepingUnreadable<CalendarSeriesPreferences>("calendarSeriesPreferences")),
      calendarAutoRecordingDisclosed(load.flag("calendarAutoRecordingDisclosed", false)),
      onboardingCompleted(load.flag("onboardingCompleted", false)),
      onboardingStep(load.wholeNumber("onboardingStep", 0)),
      showOnboardingAtStartup(load.flag("showOnboardingAtStartup", true)),
      launchAtLogin(load.flag("launchAtLogin", false)),
      weeklyReportEnabled(load.flag("weeklyReportEnabled", true)) {}

// The JSON forms these settings are stored in (json_data.h).
template platform::PlistData encodeJsonData(const CalendarSeriesPreferences&);
template Result<CalendarSeriesPreferences> decodeJsonData<CalendarSeriesPreferences>(
    const platform::PlistData&);

}  // namespace korvane
