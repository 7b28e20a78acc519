#pragma once

// CalendarSeriesPreference: what the user wants for one recurring calendar meeting: an explicit
// nudge mode (none: the series follows the global mode and its counters) and the counts of
// dismissals and acceptances of its countdowns. The settings keep one per series key in a map.
//
// Learning: after each before-meeting countdown the nudge service passes the series' stored
// preference and the answer (CalendarSeriesResponse) to `updating` and stores what comes back. A
// series the user skipped twice in a row, with no explicit mode, is treated as off until the user
// picks a mode for it or forgets every series on the settings page.
//
// JSON form: an object with "mode" (written only when set), "dismissals", "accepts" and
// "promotionOffered" (always written). Reading: every member may be missing (no mode, 0, 0,
// false); a member of the wrong kind or a mode text other than "off", "ask", "auto" fails; other
// members are ignored. A plain value, safe to copy.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "core/result.h"
#include "settings/meetings/calendar_nudge_mode.h"
#include "settings/storage/json_data.h"

namespace korvane {

// How one before-meeting countdown ended.
enum class CalendarSeriesResponse {
    accepted,      // the user chose Record
    skipped,       // the user chose Skip
    unanswered,    // the countdown ran out
    stoppedEarly,  // the user stopped an automatic recording within its first 30 seconds
};

struct CalendarSeriesPreference {
    // Dismissals in a row after which a series without an explicit mode is no longer asked about.
    static constexpr std::int64_t kSuppressingDismissals = 2;

    std::optional<CalendarNudgeMode> mode;
    std::int64_t dismissals = 0;    // skips and early stops since the last acceptance
    std::int64_t accepts = 0;       // acceptances since the last dismissal
    bool promotionOffered = false;  // kept as stored; nothing here sets it

    bool operator==(const CalendarSeriesPreference&) const = default;

    // What to store after a countdown of a series that holds `stored` (none: nothing stored)
    // ended with `response`; none when nothing is to be written (an explicit mode, or no change).
    static std::optional<CalendarSeriesPreference> updating(
        const std::optional<CalendarSeriesPreference>& stored, CalendarSeriesResponse response);

    // This preference with the user's explicit `chosen` mode and both counters reset, as the
    // settings page stores it.
    CalendarSeriesPreference choosing(CalendarNudgeMode chosen) const;

    // No explicit mode and dismissed often enough in a row to stop asking.
    bool isSuppressed() const { return !mode && dismissals >= kSuppressingDismissals; }
};

// What happens before a meeting of a series: its explicit mode when one is stored, else the
// global mode, except that a suppressed series is off.
CalendarNudgeMode effectiveNudgeMode(const std::optional<CalendarSeriesPreference>& series,
                                     CalendarNudgeMode global);

nlohmann::json toJson(const CalendarSeriesPreference& preference);
Result<CalendarSeriesPreference> calendarSeriesPreferenceFromJson(const nlohmann::json& json);

template <>
struct JsonCodec<CalendarSeriesPreference> {
    static nlohmann::json encode(const CalendarSeriesPreference& value);
    static Result<CalendarSeriesPreference> decode(const nlohmann::json& json);
};

}  // namespace korvane
