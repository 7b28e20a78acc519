#include "island/layout/buttons/island_assistant_button_press.h"

#include <cmath>
#include <utility>

#include "core/scheduling/scheduler.h"

namespace korvane {

IslandAssistantButtonPress::IslandAssistantButtonPress(Scheduler& mainQueue,
                                                       std::function<void()> onHold,
                                                       std::function<void()> onClick)
    : mainQueue_(mainQueue), onHold_(std::move(onHold)), onClick_(std::move(onClick)) {}

void IslandAssistantButtonPress::pressed(Point at) {
    pressedAt_ = at;
    heldThisPress_ = false;
    holdTimer_ = mainQueue_.after(kHoldDuration, [this] { holdRecognised(); });
}

void IslandAssistantButtonPress::moved(Point at) {
    if (!pressedAt_)
        return;
    if (std::hypot(at.x - pressedAt_->x, at.y - pressedAt_->y) > kHoldSlop) {
        pressedAt_.reset();
        holdTimer_.reset();
    }
}

void IslandAssistantButtonPress::released() {
    pressedAt_.reset();
    holdTimer_.reset();
    if (!std::exchange(heldThisPress_, false))
        return;
    // The button reports its click right after the release that completes it; a release off the
    // button completes none, and the next turn of the queue forgets the hold.
    releasingHold_ = true;
    releaseDelivered_ = mainQueue_.after(Duration::zero(), [this] { releasingHold_ = false; });
}

void IslandAssistantButtonPress::holdRecognised() {
    pressedAt_.reset();
    heldThisPress_ = true;
    longPressedAt_ = mainQueue_.clock().monotonicNow();
    if (onHold_)
        onHold_();
}

void IslandAssistantButtonPress::clicked() {
    const std::optional<MonotonicTime> heldAt = std::exchange(longPressedAt_, std::nullopt);
    if (std::exchange(releasingHold_, false)) {
        releaseDelivered_.reset();
        return;
    }
    if (heldAt && mainQueue_.clock().monotonicNow() - *heldAt < kSwallowWindow)
        return;
    if (onClick_)
        onClick_();
}

}  // namespace korvane
