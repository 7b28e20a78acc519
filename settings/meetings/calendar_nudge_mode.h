#pragma once

// CalendarNudgeMode: what happens shortly before a calendar meeting: nothing, a countdown that
// asks, or a recording that starts by itself. Stored as the case name; a text that names no case
// gives none.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class CalendarNudgeMode { off, ask, automatic };

// The raw value of `automatic` is "auto" (a C++ keyword, so the case has a longer name).
inline constexpr RawValueTable<CalendarNudgeMode, 3> kCalendarNudgeModeRawValues{{
    {CalendarNudgeMode::off, "off"},
    {CalendarNudgeMode::ask, "ask"},
    {CalendarNudgeMode::automatic, "auto"},
}};

inline constexpr auto allCalendarNudgeModes = allCasesIn(kCalendarNudgeModeRawValues);

constexpr std::string_view rawValue(CalendarNudgeMode mode) {
    return rawValueIn(kCalendarNudgeModeRawValues, mode);
}

constexpr std::optional<CalendarNudgeMode> calendarNudgeModeFromRawValue(std::string_view text) {
    return caseForRawValue(kCalendarNudgeModeRawValues, text);
}

}  // namespace korvane
