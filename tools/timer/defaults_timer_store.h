#pragma once

// DefaultsTimerStore: the timer's TimerStoring in the program's own user-defaults domain, under
// "islandTimerLastLength" (a number), "islandTimerRecents" (an array of numbers) and
// "islandTimerCountdown" (data: the countdown as JSON, {"asked", "length", "phase": {"running":
// {"endsAt"}} | {"paused": {"remaining"}} | {"finished": {"endedAt"}}}, lengths in seconds, dates
// in seconds since 1 January 2001 UTC). Whole numbers count as numbers; a value of another kind,
// or a countdown that does not decode, reads as absent (recents: empty). Main thread, as the
// domain's writes are.

#include <optional>
#include <string>

#include "tools/timer/timer_storing.h"

namespace korvane::platform {
class DefaultsDomain;
}

namespace korvane {

class DefaultsTimerStore final : public TimerStoring {
public:
    explicit DefaultsTimerStore(platform::DefaultsDomain& defaults);

    std::optional<double> lastLength() const override;
    void setLastLength(double seconds) override;
    std::vector<double> recents() const override;
    void setRecents(const std::vector<double>& recents) override;
    std::optional<Countdown> countdown() const override;
    void setCountdown(const std::optional<Countdown>& countdown) override;

    // The countdown's stored JSON, and back (none when it does not decode).
    static std::string encodeCountdown(const Countdown& countdown);
    static std::optional<Countdown> decodeCountdown(const std::string& json);

private:
    platform::DefaultsDomain& defaults_;
};

}  // namespace korvane
