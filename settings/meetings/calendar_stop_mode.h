#pragma once

// What happens when a recorded calendar meeting ends: nothing, or a prompt that asks whether to
// stop. Stored as the case name; a text that names no case (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class CalendarStopMode { off, ask };

inline constexpr RawValueTable<CalendarStopMode, 2> kCalendarStopModeRawValues{{
    {CalendarStopMode::off, "off"},
    {CalendarStopMode::ask, "ask"},
}};

inline constexpr auto allCalendarStopModes = allCasesIn(kCalendarStopModeRawValues);

constexpr std::string_view rawValue(CalendarStopMode value) {
    return rawValueIn(kCalendarStopModeRawValues, value);
}

constexpr std::optional<CalendarStopMode> calendarStopModeFromRawValue(std::string_view text) {
    return caseForRawValue(kCalendarStopModeRawValues, text);
}

}  // namespace korvane
