#pragma once

// IslandFinishedTimerPeek: the island's answer when the timer finishes (the timer service's
// onFinished hook): it peeks on the display the user works on and answers true, or answers false
// so that the timer alerts the user by itself. A finish noticed late (stale), an island that has
// not started, a freely placed island, no display, or a full-screen window the island must keep
// away from all answer false; an island already open answers true without a peek, since it shows
// the timer. Main thread.

#include "island/notices/timer_peek/island_timer_peek_stage.h"

namespace korvane {

struct IslandSettings;

class IslandFinishedTimerPeek {
public:
    // The island and its settings are asked only as far as the decision needs; both outlive the
    // peek.
    IslandFinishedTimerPeek(IslandTimerPeekStage& stage, const IslandSettings& settings);

    // `stale`: the finish was noticed more than a minute after the deadline.
    bool timerFinished(bool stale);

private:
    IslandTimerPeekStage& stage_;
    const IslandSettings& settings_;
};

}  // namespace korvane
