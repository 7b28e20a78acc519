#pragma once

// The decisions of the Calendar settings page, without Qt: which sections show for the calendar's
// access and connection, the choices of each picker with their stored values, the before-meeting
// note for each mode, and the recurring meetings the program has learned about, each with its
// title and what it has learned. The view model (calendar_settings_view_model.h) binds them.
// Plain functions and values; main thread like the settings they read.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "meetings/calendar/calendar_access.h"
#include "settings/meetings/calendar_nudge_mode.h"
#include "settings/meetings/calendar_series_preference.h"
#include "settings/meetings/calendar_stop_mode.h"
#include "settings/meetings/meeting_settings.h"

namespace korvane {

struct AssistantSessionRecord;

namespace calendar_settings {

// The catalogue context of the page's texts: every English text here is looked up under it.
inline constexpr const char* kTextContext = "CalendarSettings";

// What the Access section offers for an authorization.
enum class AccessRows {
    connectButton,     // not determined: "Connect My Calendar…"
    refusedWarning,    // denied or restricted: the orange warning
    connectionToggle,  // granted: the switch, with the green line while it is on
};

AccessRows accessRowsFor(CalendarAccess::Authorization authorization);

// The Access section's note: where the calendars are read from (`folder`, the source's calendar
// folder; empty: the calendars already set up on this computer), in the interface language.
std::string accessFooter(const std::string& folder);
// The warning of the refused access. A source that reads a folder is refused only while that
// folder is missing or unreadable: the warning says so and names it, and the page keeps the way
// to try again. A source without a folder is refused by its desktop: access is turned off. In
// the interface language.
std::string refusedAccessText(CalendarAccess::Authorization authorization,
                              const std::string& folder);
// Whether the refused access offers to look again: a folder that is missing now may be made by
// a sync tool later.
bool offersLookingAgain(CalendarAccess::Authorization authorization, const std::string& folder);
// The calendars section's text while it lists none: for a source that reads a folder, that none
// was found there and how calendars come to be there; else that an account adds them. In the
// interface language.
std::string noCalendarsText(const std::string& folder);

// The sections and rows shown besides Access and the long-session picker, which always show.
struct Visibility {
    bool calendars = false;         // "Calendars to Watch"
    bool beforeMeeting = false;     // "Before a Meeting"
    bool countdownPicker = false;   // "Give Me", inside "Before a Meeting"
    bool meetingEndPicker = false;  // "When the Meeting Ends", inside "When a Recording Runs On"
    bool individualMeetings = false;
    bool meetings = false;           // "Meetings"
    bool privacy = false;            // "Privacy"
    bool readsCalendarLine = false;  // the green "Korvane can read your calendar" line

    bool operator==(const Visibility&) const = default;
};

Visibility visibilityFor(CalendarAccess::Authorization authorization, bool connected,
                         bool calendarEnabled, CalendarNudgeMode nudgeMode, bool anySeriesTaught);

// One entry of a picker: its English label and the value it stores.
template <typename Value>
struct Choice {
    const char* label;
    Value value;
};

std::span<const Choice<CalendarNudgeMode>> nudgeModeChoices();
std::span<const Choice<double>> countdownChoices();
std::span<const Choice<CalendarStopMode>> stopModeChoices();
std::span<const Choice<double>> longSessionChoices();
// The choices of one learned meeting's picker ("Do Nothing", "Ask", "Record").
std::span<const Choice<CalendarNudgeMode>> seriesModeChoices();

// The position of the choice that stores exactly `value`, or -1: a stored value the page does not
// offer (45 seconds) selects nothing and is left as stored.
template <typename Value>
int choiceIndex(std::span<const Choice<Value>> choices, const Value& value) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value == value)
            return static_cast<int>(i);
    return -1;
}

// The note below "Before a Meeting" for the mode, in English.
const char* beforeMeetingFooter(CalendarNudgeMode mode);

// A preference the program has learned something about: an explicit mode, or at least one
// dismissal or acceptance. One that only carries the promotion mark is not.
bool isTaught(const CalendarSeriesPreference& preference);

// The series keys of the taught preferences, in code-point order of their canonical (NFC) form.
std::vector<std::string> taughtSeriesKeys(const CalendarSeriesPreferences& preferences);

// What the page says it has learned about a series, in English.
const char* seriesStatus(const CalendarSeriesPreference& preference);

// The title of the first session, in the store's order, whose meeting belongs to the series
// (exact key equality); none when no session has one.
std::optional<std::string> seriesTitle(const std::vector<AssistantSessionRecord>& sessions,
                                       const std::string& seriesKey);

}  // namespace calendar_settings
}  // namespace korvane
