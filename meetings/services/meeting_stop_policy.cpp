#include "meetings/services/meeting_stop_policy.h"

#include <algorithm>

namespace korvane {
namespace {

// About a century; far below where nanosecond time points overflow.
constexpr double kLongestLimitSeconds = 3.2e9;

}  // namespace

std::optional<MeetingStopPolicy::Deadline> MeetingStopPolicy::deadline(
    WallTime captureStart, std::optional<WallTime> meetingEnd, CalendarStopMode mode,
    double longSessionAfter, std::optional<WallTime> declinedAt) {
    std::optional<Deadline> due;
    if (!meetingEnd) {
        // A limit that is not a number, or one past what a time point holds, switches the
        // long-session stop off, as 0 does: the sum would overflow otherwise.
        if (longSessionAfter > 0 && longSessionAfter <= kLongestLimitSeconds) {
            const auto limit = std::chrono::duration_cast<WallTime::duration>(
                std::chrono::duration<double>(longSessionAfter));
            due = Deadline{captureStart + limit, Reason::longSession};
        }
    } else if (mode == CalendarStopMode::ask) {
        // The long-session limit never applies to a recording that has its meeting.
        due = Deadline{*meetingEnd, Reason::meetingEnded};
    }
    if (due && declinedAt) {
        const auto postpone = std::chrono::duration_cast<WallTime::duration>(
            std::chrono::duration<double>(kPostponeSeconds));
        due->date = std::max(due->date, *declinedAt + postpone);
    }
    return due;
}

}  // namespace korvane
