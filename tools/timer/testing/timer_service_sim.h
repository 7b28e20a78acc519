#pragma once

// TimerServiceSim: a TimerService for tests that records every call in `calls`, in order, and
// runs its countdown on `now`: `start` and `toggle` from off start a running countdown of
// countdownLength(seconds) (toggle: of `lastLength`), `cancel` clears it; `isScreenLocked` answers
// `screenLocked`.

#include <string>
#include <vector>

#include "tools/timer/timer_service.h"

namespace korvane::testing {

class TimerServiceSim final : public TimerService {
public:
    void start(double seconds) override {
        calls.push_back("start " + std::to_string(seconds));
        const double length = countdownLength(seconds);
        lastLength.set(length);
        countdown.set(Countdown{length, length, Countdown::Running{now + wallSeconds(length)}});
    }
    void add(double seconds) override { calls.push_back("add " + std::to_string(seconds)); }
    void toggle() override {
        calls.emplace_back("toggle");
        if (standing() == TimerStanding::off)
            start(lastLength.get());
    }
    void pause() override { calls.emplace_back("pause"); }
    void resume() override { calls.emplace_back("resume"); }
    void cancel() override {
        calls.emplace_back("cancel");
        countdown.set(std::nullopt);
    }
    void stopRinging() override { calls.emplace_back("stopRinging"); }
    void persist() override { calls.emplace_back("persist"); }
    void removeDeliveredNotification() override {
        calls.emplace_back("removeDeliveredNotification");
    }
    bool isScreenLocked() override { return screenLocked; }
    double remaining() const override {
        return countdown.get() ? countdown.get()->remaining(now) : 0;
    }
    double fractionRemaining() const override {
        return countdown.get() ? countdown.get()->fractionRemaining(now) : 0;
    }

    std::vector<std::string> calls;
    bool screenLocked = false;
    WallTime now{};
};

}  // namespace korvane::testing
