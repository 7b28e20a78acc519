#include "tools/system/power_holding_keep_awake_service.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "platform/display/keep_awake_power.h"
#include "platform/input/user_activity.h"

namespace korvane {

PowerHoldingKeepAwakeService::PowerHoldingKeepAwakeService(KeepAwakeEnvironment environment)
    : env_(std::move(environment)),
      expiry_(env_.mainQueue, [&queue = env_.mainQueue] { return queue.clock().now(); }),
      alive_(std::make_shared<PowerHoldingKeepAwakeService*>(this)) {}

PowerHoldingKeepAwakeService::~PowerHoldingKeepAwakeService() {
    alive_.reset();
    if (isActive())
        env_.power.release();
}

bool PowerHoldingKeepAwakeService::start(KeepAwakeDuration duration) {
    if (!env_.power.hold(localized("KeepAwakeService", "Keep Awake"))) {
        stop();
        return false;
    }
    const KeepAwakeSession started = keepAwakeSession(duration, env_.mainQueue.clock().now());
    session.set(started);
    const std::weak_ptr<PowerHoldingKeepAwakeService*> weak = alive_;
    expiry_.schedule(started.endsAt, [weak] {
        if (const auto self = weak.lock())
            (*self)->expireIfDue();
    });
    update();
    return true;
}

void PowerHoldingKeepAwakeService::stop() {
    expiry_.schedule(std::nullopt, {});
    env_.power.release();
    session.set(std::nullopt);
    update();
}

void PowerHoldingKeepAwakeService::expireIfDue() {
    const auto& running = session.get();
    if (running && running->endsAt && env_.mainQueue.clock().now() >= *running->endsAt)
        stop();
}

void PowerHoldingKeepAwakeService::update() {
    watch_ = Subscription();
    if (!isActive() || !staysActive.get()) {
        keepsActive.set(false);
        return;
    }
    keepsActive.set(env_.activity.canPostInput());
    // The first step on the next turn of the main queue, as a task started now would run.
    const std::weak_ptr<PowerHoldingKeepAwakeService*> weak = alive_;
    watch_ = env_.mainQueue.after(Duration::zero(), [weak] {
        if (const auto self = weak.lock())
            (*self)->runStep();
    });
}

void PowerHoldingKeepAwakeService::runStep() {
    const double wait = activityTick();
    const std::weak_ptr<PowerHoldingKeepAwakeService*> weak = alive_;
    watch_ = env_.mainQueue.after(seconds(wait), [weak] {
        if (const auto self = weak.lock())
            (*self)->runStep();
    });
}

bool PowerHoldingKeepAwakeService::isAway() {
    return (env_.sessionAway && env_.sessionAway()) || env_.activity.screenSaverShowing();
}

double PowerHoldingKeepAwakeService::activityTick() {
    if (!isActive() || !staysActive.get()) {
        keepsActive.set(false);
        return kIdleSeconds;
    }
    keepsActive.set(env_.activity.canPostInput());
    if (!keepsActive.get() || isAway())
        return kIdleSeconds;
    const std::optional<double> idle = env_.activity.secondsSinceInput();
    // An idleness the desktop cannot tell waits the whole step and posts nothing.
    if (!idle)
        return kIdleSeconds;
    // A reading that is not a number counts as not idle long enough yet: it is read again in a
    // second, and posts nothing.
    if (std::isnan(*idle))
        return 1;
    // Below zero, the wait is still one step at most.
    if (*idle < kIdleSeconds)
        return std::clamp(kIdleSeconds - *idle, 1.0, kIdleSeconds);
    env_.activity.postPointerMove();
    return kIdleSeconds;
}

}  // namespace korvane
