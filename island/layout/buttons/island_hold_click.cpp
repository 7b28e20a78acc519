#include "island/layout/buttons/island_hold_click.h"

#include <utility>

#include "core/scheduling/scheduler.h"

namespace korvane {

IslandHoldClick::IslandHoldClick(Scheduler& mainQueue) : mainQueue_(mainQueue) {}

void IslandHoldClick::pressed() {
    heldThisPress_ = false;
}

void IslandHoldClick::held() {
    heldThisPress_ = true;
    heldAt_ = mainQueue_.clock().monotonicNow();
}

void IslandHoldClick::released() {
    if (!std::exchange(heldThisPress_, false))
        return;
    // The button reports its click right after the release that completes it; a release off the
    // button completes none, and the next turn of the queue forgets the hold.
    releasing_ = true;
    releaseDelivered_ = mainQueue_.after(Duration::zero(), [this] { releasing_ = false; });
}

bool IslandHoldClick::swallows() {
    const std::optional<MonotonicTime> heldAt = std::exchange(heldAt_, std::nullopt);
    releaseDelivered_.reset();
    if (std::exchange(releasing_, false))
        return true;
    return heldAt && mainQueue_.clock().monotonicNow() - *heldAt < kSwallowWindow;
}

}  // namespace korvane
