#pragma once

// CalendarSeriesPreference: what the user wants for one recurring calendar meeting: an explicit
// nudge mode (none: the series follows the global mode and its counters) and the counts of
// dismissals and acceptances of its countdowns. The settings keep one per series key in a map.
//
// JSON form: an object with "mode" (written only when set), "dismissals", "accepts" and
// "promotionOffered" (always written). Reading: every member may be missing (no mode, 0, 0,
// false); a member of the wrong kind or a mode text other than "off", "ask", "auto" fails; other
// members are ignored. A plain value, safe to copy.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/result.h"
#include "settings/calendar_nudge_mode.h"
#include "settings/json_codec.h"

namespace korvane {

struct CalendarSeriesPreference {
    std::optional<CalendarNudgeMode> mode;
    std::int64_t dismissals = 0;
    std::int64_t accepts = 0;
    bool promotionOffered = false;

    bool operator==(const CalendarSeriesPreference&) const = default;
};

nlohmann::json toJson(const CalendarSeriesPreference& preference);
Result<CalendarSeriesPreference> calendarSeriesPreferenceFromJson(const nlohmann::json& json);

template <>
struct JsonCodec<CalendarSeriesPreference> {
    static nlohmann::json encode(const CalendarSeriesPreference& value) { return toJson(value); }
    static Result<CalendarSeriesPreference> decode(const nlohmann::json& json) {
        return calendarSeriesPreferenceFromJson(json);
    }
};

}  // namespace korvane
