#pragma once

// IslandTimerPeekStage: what the finished timer's peek (island_finished_timer_peek.h) asks of
// the island: whether it runs and how it shows, the display of the active screen, the full-screen
// rule there, and the peek itself. The island stage (island_stage.h) implements it over its
// presentation engine, its desktop and its full-screen check; tests implement it in memory. Main
// thread only.

#include <optional>

#include "island/presentation/island_display.h"
#include "island/presentation/island_presentation.h"

namespace korvane {

class IslandTimerPeekStage {
public:
    virtual ~IslandTimerPeekStage() = default;

    // Whether the island runs: its pointer monitors are installed.
    virtual bool started() const = 0;
    virtual IslandPresentation presentation() const = 0;
    // The island display for the active screen.
    virtual std::optional<IslandDisplay> activeScreenDisplay() const = 0;
    // Whether the island may come out on that display with the showing-over-full-screen setting
    // (IslandFullScreenCheck::allowsAppearance).
    virtual bool allowsAppearance(const IslandDisplay& display, bool showOverFullScreen) = 0;
    // Applies the `peek` presentation on that display, animated (the timer's peek).
    virtual void showTimerPeek(const IslandDisplay& display) = 0;
};

}  // namespace korvane
