#pragma once

// MeetingStopSettingsSim: the settings the meeting stop service reads, in memory: the calendar on,
// every calendar chosen, the stop mode and the nudge asking, the long-session limit at an hour,
// and the series preferences the test stores in `series`. settings() hands them to the service.
// Test code only; main thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meetings/services/meeting_stop_service.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane::testing {

struct MeetingStopSettingsSim {
    MeetingStopService::Settings settings() {
        return {.calendarStopMode = calendarStopMode,
                .longSessionStopAfter = longSessionStopAfter,
                .calendarEnabled = calendarEnabled,
                .calendarNudgeMode = calendarNudgeMode,
                .calendarWatchedIDs = calendarWatchedIDs,
                .seriesPreference =
                    [this](std::string_view id) -> std::optional<CalendarSeriesPreference> {
                    const auto found = series.find(std::string(id));
                    if (found == series.end())
                        return std::nullopt;
                    return found->second;
                }};
    }

    platform::DefaultsDomainSim defaults{"test"};
    Setting<bool> calendarEnabled{defaults, "calendarEnabled", true};
    Setting<std::vector<std::string>> calendarWatchedIDs{defaults, "calendarWatchedIDs", {}};
    Setting<CalendarStopMode> calendarStopMode{defaults, "calendarStopMode", CalendarStopMode::ask};
    Setting<double> longSessionStopAfter{defaults, "longSessionStopAfter", 3600};
    Setting<CalendarNudgeMode> calendarNudgeMode{defaults, "calendarNudgeMode",
                                                 CalendarNudgeMode::ask};
    std::map<std::string, CalendarSeriesPreference> series;
};

}  // namespace korvane::testing
