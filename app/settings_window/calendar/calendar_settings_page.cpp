#include "app/settings_window/calendar/calendar_settings_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "assistant/sessions/assistant_session_record.h"
#include "core/localized.h"
#include "core/text/text_normalize.h"

namespace korvane::calendar_settings {
namespace {

constexpr std::array<Choice<CalendarNudgeMode>, 3> kNudgeModeChoices{{
    {localizable("CalendarSettings", "Do Nothing"), CalendarNudgeMode::off},
    {localizable("CalendarSettings", "Ask Whether to Record"), CalendarNudgeMode::ask},
    {localizable("CalendarSettings", "Record Automatically"), CalendarNudgeMode::automatic},
}};

constexpr std::array<Choice<double>, 3> kCountdownChoices{{
    {localizable("CalendarSettings", "15 Seconds"), 15},
    {localizable("CalendarSettings", "30 Seconds"), 30},
    {localizable("CalendarSettings", "1 Minute"), 60},
}};

constexpr std::array<Choice<CalendarStopMode>, 2> kStopModeChoices{{
    {localizable("CalendarSettings", "Do Nothing"), CalendarStopMode::off},
    {localizable("CalendarSettings", "Ask, Then Stop"), CalendarStopMode::ask},
}};

constexpr std::array<Choice<double>, 4> kLongSessionChoices{{
    {localizable("CalendarSettings", "Never"), 0},
    {localizable("CalendarSettings", "Ask After 1 Hour"), 3600},
    {localizable("CalendarSettings", "Ask After 2 Hours"), 7200},
    {localizable("CalendarSettings", "Ask After 3 Hours"), 10800},
}};

constexpr std::array<Choice<CalendarNudgeMode>, 3> kSeriesModeChoices{{
    {localizable("CalendarSettings", "Do Nothing"), CalendarNudgeMode::off},
    {localizable("CalendarSettings", "Ask"), CalendarNudgeMode::ask},
    {localizable("CalendarSettings", "Record"), CalendarNudgeMode::automatic},
}};

}  // namespace

AccessRows accessRowsFor(CalendarAccess::Authorization authorization) {
    switch (authorization) {
        case CalendarAccess::Authorization::notDetermined:
            return AccessRows::connectButton;
        case CalendarAccess::Authorization::granted:
            return AccessRows::connectionToggle;
        case CalendarAccess::Authorization::denied:
        case CalendarAccess::Authorization::restricted:
            break;
    }
    return AccessRows::refusedWarning;
}

std::string accessFooter(const std::string& folder) {
    if (folder.empty())
        return localized("CalendarSettings",
                         "Korvane matches each recording to the meeting it belongs to, and fills "
                         "in who else was there. Everything is read from the calendars already "
                         "set up on this computer.");
    return fmt::format(
        fmt::runtime(localized(
            "CalendarSettings",
            "Korvane matches each recording to the meeting it belongs to, and fills in who else "
            "was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this "
            "computer, one folder per calendar in {}, and never signs in anywhere itself.")),
        folder);
}

bool offersLookingAgain(CalendarAccess::Authorization authorization, const std::string& folder) {
    // A folder read as it is has no other way to be refused than by not being there to read.
    return (authorization == CalendarAccess::Authorization::denied ||
            authorization == CalendarAccess::Authorization::restricted) &&
           !folder.empty();
}

std::string refusedAccessText(CalendarAccess::Authorization authorization,
                              const std::string& folder) {
    if (!offersLookingAgain(authorization, folder))
        return localized("CalendarSettings", "Calendar access is turned off for Korvane.");
    return fmt::format(
        fmt::runtime(localized("CalendarSettings",
                               "No calendar folder was found in {}. Set up a sync tool such as "
                               "vdirsyncer to keep your calendars there, then look again.")),
        folder);
}

std::string noCalendarsText(const std::string& folder) {
    if (folder.empty())
        return localized("CalendarSettings",
                         "No calendars found. Add an account in your calendar program and they'll "
                         "appear here.");
    return fmt::format(
        fmt::runtime(localized("CalendarSettings",
                               "No calendars found in {}. Keep your calendars there with a sync "
                               "tool such as vdirsyncer, one folder per calendar, and they'll "
                               "appear here.")),
        folder);
}

Visibility visibilityFor(CalendarAccess::Authorization authorization, bool connected,
                         bool calendarEnabled, CalendarNudgeMode nudgeMode, bool anySeriesTaught) {
    Visibility shown;
    shown.calendars = connected;
    shown.beforeMeeting = connected;
    shown.countdownPicker = connected && nudgeMode == CalendarNudgeMode::ask;
    shown.meetingEndPicker = connected;
    shown.individualMeetings = connected && anySeriesTaught;
    shown.meetings = connected;
    shown.privacy = connected;
    shown.readsCalendarLine =
        accessRowsFor(authorization) == AccessRows::connectionToggle && calendarEnabled;
    return shown;
}

std::span<const Choice<CalendarNudgeMode>> nudgeModeChoices() {
    return kNudgeModeChoices;
}
std::span<const Choice<double>> countdownChoices() {
    return kCountdownChoices;
}
std::span<const Choice<CalendarStopMode>> stopModeChoices() {
    return kStopModeChoices;
}
std::span<const Choice<double>> longSessionChoices() {
    return kLongSessionChoices;
}
std::span<const Choice<CalendarNudgeMode>> seriesModeChoices() {
    return kSeriesModeChoices;
}

const char* beforeMeetingFooter(CalendarNudgeMode mode) {
    switch (mode) {
        case CalendarNudgeMode::off:
            return localizable(
                "CalendarSettings",
                "Korvane won't ask about your meetings or record them by itself. You can still "
                "record one from the Meetings page in the Island.");
        case CalendarNudgeMode::ask:
            return localizable(
                "CalendarSettings",
                "A countdown asks shortly before each meeting, and only Record now starts a "
                "recording. If you don't answer, nothing is recorded.");
        case CalendarNudgeMode::automatic:
            break;
    }
    return localizable(
        "CalendarSettings",
        "Recording starts by itself shortly before each meeting, and Korvane shows that it has. "
        "Stop a meeting's recording within 30 seconds twice in a row and Korvane won't record "
        "that one by itself any more.");
}

bool isTaught(const CalendarSeriesPreference& preference) {
    return preference.mode || preference.dismissals >= 1 || preference.accepts >= 1;
}

std::vector<std::string> taughtSeriesKeys(const CalendarSeriesPreferences& preferences) {
    // Sorted by the normalized form, each key kept as stored (it is what the settings hold).
    std::vector<std::pair<std::string, std::string>> byNormalForm;
    for (const auto& [key, preference] : preferences)
        if (isTaught(preference))
            byNormalForm.emplace_back(normalizeText(key, NormalizationForm::Nfc), key);
    // UTF-8 bytes compare in code-point order.
    std::sort(byNormalForm.begin(), byNormalForm.end());
    std::vector<std::string> keys;
    keys.reserve(byNormalForm.size());
    for (auto& [normalForm, key] : byNormalForm)
        keys.push_back(std::move(key));
    return keys;
}

const char* seriesStatus(const CalendarSeriesPreference& preference) {
    if (preference.mode)
        return localizable("CalendarSettings", "You chose this one yourself.");
    if (preference.dismissals >= CalendarSeriesPreference::kSuppressingDismissals)
        return localizable("CalendarSettings", "Stopped asking — you skipped it twice.");
    if (preference.accepts >= 1)
        return localizable("CalendarSettings", "You've recorded this one before.");
    return localizable("CalendarSettings", "You skipped this one.");
}

std::optional<std::string> seriesTitle(const std::vector<AssistantSessionRecord>& sessions,
                                       const std::string& seriesKey) {
    for (const AssistantSessionRecord& session : sessions)
        if (session.calendarEvent && session.calendarEvent->seriesID == seriesKey)
            return session.calendarEvent->title;
    return std::nullopt;
}

}  // namespace korvane::calendar_settings
