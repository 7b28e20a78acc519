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
}

void IslandAssistantButtonPress::holdRecognised() {
    pressedAt_.reset();
    longPressedAt_ = mainQueue_.clock().monotonicNow();
    if (onHold_)
        onHold_();
}

void IslandAssistantButtonPress::clicked() {
    const std::optional<MonotonicTime> heldAt = std::exchange(longPressedAt_, std::nullopt);
    if (heldAt && mainQueue_.clock().monotonicNow() - *heldAt < kSwallowWindow)
        return;
    if (onClick_)
        onClick_();
}

}  // namespace korvane
