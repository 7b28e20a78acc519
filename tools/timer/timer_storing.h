#pragma once

// TimerStoring: where the island timer keeps what survives a relaunch: the last length started,
// the recent custom lengths and the countdown itself. Main thread.

#include <optional>
#include <vector>

#include "tools/timer/countdown.h"

namespace korvane {

class TimerStoring {
public:
    virtual ~TimerStoring() = default;

    // Absent when nothing usable is stored.
    virtual std::optional<double> lastLength() const = 0;
    virtual void setLastLength(double seconds) = 0;
    // Empty when nothing, or anything but a list of numbers, is stored.
    virtual std::vector<double> recents() const = 0;
    virtual void setRecents(const std::vector<double>& recents) = 0;
    // Absent when none is stored or it cannot be read; setting none removes it.
    virtual std::optional<Countdown> countdown() const = 0;
    virtual void setCountdown(const std::optional<Countdown>& countdown) = 0;
};

}  // namespace korvane
