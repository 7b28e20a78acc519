#pragma once

// IslandAssistantButtonPress: what a press on the assistant's band button means. A plain click
// toggles the assistant panel; holding the button for 0.4 seconds without moving the pointer more
// than 10 points opens the assistant menu at that moment, while the button is still held, and the
// click that ends the hold is swallowed, however long the button was held (held two seconds, its
// release toggled the panel, or took the screenshot the held Screenshot tool had just offered
// more ways to take), as is a click that completes less than a second after the hold. The hold's
// timer runs on the main queue. Main thread.

#include <functional>
#include <optional>

#include "core/geometry.h"
#include "core/observable.h"
#include "core/time/clock.h"
#include "island/layout/buttons/island_hold_click.h"

namespace korvane {

class Scheduler;

class IslandAssistantButtonPress {
public:
    static constexpr Duration kHoldDuration = std::chrono::milliseconds(400);
    static constexpr double kHoldSlop = 10;

    // `onHold` opens the menu, `onClick` toggles the panel; the queue outlives the press.
    IslandAssistantButtonPress(Scheduler& mainQueue, std::function<void()> onHold,
                               std::function<void()> onClick);

    // The pointer went down on the button, or moved while down there, at `at` (any one frame).
    void pressed(Point at);
    void moved(Point at);
    // The pointer went up (on the button or not): a hold not yet recognised is dropped; after a
    // recognised one, the click this release completes (delivered right after it) is swallowed.
    void released();
    // The button's own action, on release of a click.
    void clicked();

private:
    void holdRecognised();

    Scheduler& mainQueue_;
    std::function<void()> onHold_;
    std::function<void()> onClick_;
    std::optional<Point> pressedAt_;
    Subscription holdTimer_;
    IslandHoldClick holdClick_;
};

}  // namespace korvane
