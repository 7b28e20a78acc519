#pragma once

// PowerHoldingKeepAwakeService: the program's keep-awake over the desktop's keep-awake hold
// (platform/display/keep_awake_power.h). start() takes the hold (named "Keep Awake") and publishes
// the session, which ends by itself at its end on the main queue's clock (never for
// `untilStopped`); starting again replaces the session and keeps the one hold; stop() lets go of
// the hold. With `staysActive` on, a session also keeps the user shown as active: each step looks
// how long the user has been idle and, once that reaches 45 seconds, posts a pointer move where the
// pointer is, then waits until the idleness could reach 45 seconds again (at least 1 s, at most
// 45); nothing is posted while the user is away (screen locked, screen saver, session not on the
// console) or where input cannot be posted, and `keepsActive` says whether it can be. Logs under
// "KeepAwake".
//
// Main thread: the steps and the end run on the main queue.

#include <functional>
#include <memory>
#include <optional>

#include "core/logger.h"
#include "core/observable.h"
#include "tools/island_deadline_timer.h"
#include "tools/system/keep_awake_service.h"

namespace korvane {

class Scheduler;

namespace platform {
class KeepAwakePower;
class UserActivity;
}  // namespace platform

struct KeepAwakeEnvironment {
    platform::KeepAwakePower& power;
    platform::UserActivity& activity;
    // The main queue and its clock.
    Scheduler& mainQueue;
    // Whether the user is away: the screen locked or the session not the console's. Empty: never.
    std::function<bool()> sessionAway = {};
};

class PowerHoldingKeepAwakeService final : public KeepAwakeService {
public:
    // The idleness after which the user is shown as active again, and the longest wait between
    // steps.
    static constexpr double kIdleSeconds = 45;

    // Everything in `environment` outlives the service.
    explicit PowerHoldingKeepAwakeService(KeepAwakeEnvironment environment);
    ~PowerHoldingKeepAwakeService() override;
    PowerHoldingKeepAwakeService(const PowerHoldingKeepAwakeService&) = delete;
    PowerHoldingKeepAwakeService& operator=(const PowerHoldingKeepAwakeService&) = delete;

    bool start(KeepAwakeDuration duration) override;
    void stop() override;
    // Brings the stay-active steps in line with the session and `staysActive`.
    void update() override;

    // One stay-active step; the seconds to wait before the next.
    double activityTick();

private:
    void expireIfDue();
    void runStep();
    bool isAway();

    KeepAwakeEnvironment env_;
    IslandDeadlineTimer expiry_;
    // The next stay-active step; inactive while none runs.
    Subscription watch_;
    Logger log_{"app.korvane", "KeepAwake"};
    // Reset first on destruction: the timers hold it weakly.
    std::shared_ptr<PowerHoldingKeepAwakeService*> alive_;
};

}  // namespace korvane
