#pragma once

// PictureTimerService: the timer of a picture, standing still at `now`. The preview sets its
// countdown; what it has left is read at `now`. Pause and resume change the countdown, as the
// timer page's pictures press them; what else it is asked does nothing.

#include <optional>
#include <variant>

#include "tools/timer/timer_service.h"

namespace korvane::app {

class PictureTimerService final : public TimerService {
public:
    explicit PictureTimerService(WallTime at) : now(at) {}

    void start(double) override {}
    void add(double) override {}
    void toggle() override {}
    void pause() override {
        if (countdown.get())
            countdown.set(countdown.get()->paused(now));
    }
    void resume() override {
        const std::optional<Countdown>& current = countdown.get();
        if (const auto* paused =
                current ? std::get_if<Countdown::Paused>(&current->phase) : nullptr)
            countdown.set(Countdown{current->asked, current->length,
                                    Countdown::Running{now + wallSeconds(paused->remaining)}});
    }
    void cancel() override {}
    void stopRinging() override {}
    void persist() override {}
    void removeDeliveredNotification() override {}
    bool isScreenLocked() override { return false; }
    double remaining() const override {
        return countdown.get() ? countdown.get()->remaining(now) : 0;
    }
    double fractionRemaining() const override {
        return countdown.get() ? countdown.get()->fractionRemaining(now) : 0;
    }

    WallTime now;
};

}  // namespace korvane::app
