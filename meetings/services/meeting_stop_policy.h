#pragma once

// MeetingStopPolicy: when a meeting-notes recording is due to stop, and why. A recording with a
// calendar meeting is due when that meeting ends (while the stop mode asks); one without a meeting
// is due once it has run past the long-session limit. Each "Keep recording" puts the stop off by
// an hour from that moment. Pure values and one pure function; any thread.

#include <optional>
#include <string_view>

#include "core/time/clock.h"
#include "settings/meetings/calendar_stop_mode.h"

namespace korvane {

struct MeetingStopPolicy {
    // Why a recording stops; the raw text is what log lines and notices carry.
    enum class Reason { meetingEnded, longSession };

    struct Deadline {
        WallTime date;
        Reason reason = Reason::meetingEnded;
        bool operator==(const Deadline&) const = default;
    };

    // How long a "Keep recording" puts the stop off.
    static constexpr double kPostponeSeconds = 3600;

    // The stop deadline of a recording that started at `captureStart`. `meetingEnd` is the end of
    // its calendar meeting (none without one), `longSessionAfter` the limit in seconds for a
    // recording without a meeting (0 or less: no limit), `declinedAt` the last "Keep recording".
    // None when nothing would stop the recording.
    static std::optional<Deadline> deadline(WallTime captureStart,
                                            std::optional<WallTime> meetingEnd,
                                            CalendarStopMode mode, double longSessionAfter,
                                            std::optional<WallTime> declinedAt);
};

constexpr std::string_view rawValue(MeetingStopPolicy::Reason reason) {
    return reason == MeetingStopPolicy::Reason::meetingEnded ? "meetingEnded" : "longSession";
}

}  // namespace korvane
