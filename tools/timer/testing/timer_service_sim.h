#pragma once

// TimerServiceSim: a TimerService for tests that records every call in `calls`, in order, and
// runs its countdown on `now`: `start` and `toggle` from off start a running countdown of
// countdownLength(seconds) (toggle: of `lastLength`); `isScreenLocked` answers `screenLocked`.

#include <string>
#include <vector>

#include "tools/timer/timer_service.h"

namespace korvane::testing {

class TimerServiceSim final : public TimerService {
public:
    void start(double seconds) override {
        calls.push_back("start " + std::to_string(seconds));
        const double length = countdownLength(seconds);
        lastLength = length;
        countdown.set(Countdown{length, length, Countdown::Running{now + secondsFrom(length)}});
    }
    void add(double seconds) override { calls.push_back("add " + std::to_string(seconds)); }
    void toggle() override {
        calls.emplace_back("toggle");
        if (standing() == TimerStanding::off)
            start(lastLength);
    }
    void stopRinging() override { calls.emplace_back("stopRinging"); }
    void persist() override { calls.emplace_back("persist"); }
    void removeDeliveredNotification() override {
        calls.emplace_back("removeDeliveredNotification");
    }
    bool isScreenLocked() override { return screenLocked; }

    std::vector<std::string> calls;
    double lastLength = 300;
    bool screenLocked = false;
    WallTime now{};

private:
    static WallTime::duration secondsFrom(double value) {
        return std::chrono::duration_cast<WallTime::duration>(korvane::seconds(value));
    }
};

}  // namespace korvane::testing
