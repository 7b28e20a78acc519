#pragma once

// IslandFinishedTimerPeek: the island's answer when the timer finishes (the timer service's
// onFinished hook): it peeks on the display the user works on and answers true, or answers false
// so that the timer alerts the user by itself. A finish noticed late (stale), an island that has
// not started, a freely placed island, no display, or a full-screen window the island must keep
// away from all answer false; an island already open answers true without a peek, since it shows
// the timer. Main thread.

#include <functional>
#include <optional>

#include "island/presentation/island_display.h"
#include "island/presentation/island_presentation.h"
#include "settings/island_position.h"

namespace korvane {

class IslandFinishedTimerPeek {
public:
    // What the answer reads of the island, asked only as far as the decision needs.
    struct Hooks {
        std::function<bool()> isStarted;
        std::function<IslandPresentation()> presentation;
        std::function<IslandPosition()> position;
        // The island display for the active screen.
        std::function<std::optional<IslandDisplay>()> activeScreenDisplay;
        // The full-screen rule (IslandFullScreenCheck::allowsAppearance with the setting).
        std::function<bool(const IslandDisplay&)> allowsAppearance;
        // Shows the timer peek on that display.
        std::function<void(const IslandDisplay&)> showPeek;
    };

    explicit IslandFinishedTimerPeek(Hooks hooks);

    // `stale`: the finish was noticed more than a minute after the deadline.
    bool timerFinished(bool stale);

private:
    Hooks hooks_;
};

}  // namespace korvane
