#include "island/layout/buttons/island_assistant_button_press.h"

#include <cmath>
#include <utility>

#include "core/scheduling/scheduler.h"

namespace korvane {

IslandAssistantButtonPress::IslandAssistantButtonPress(Scheduler& mainQueue,
                                                       std::function<void()> onHold,
                                                       std::function<void()> onClick)
    : mainQueue_(mainQueue),
      onHold_(std::move(onHold)),
      onClick_(std::move(onClick)),
      holdClick_(mainQueue) {}

void IslandAssistantButtonPress::pressed(Point at) {
    pressedAt_ = at;
    holdClick_.pressed();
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
    holdClick_.released();
}

void IslandAssistantButtonPress::holdRecognised() {
    pressedAt_.reset();
    holdClick_.held();
    if (onHold_)
        onHold_();
}

void IslandAssistantButtonPress::clicked() {
    if (holdClick_.swallows())
        return;
    if (onClick_)
        onClick_();
}

}  // namespace korvane
