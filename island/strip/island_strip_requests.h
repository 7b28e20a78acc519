#pragma once

// IslandStripRequests: what the island's views ask of the island itself: a click on the compact
// strip, the pointer resting on it, the expand button, and the flags the apps page and the move
// handle set. IslandStripActions carries them out; the views reach it through
// IslandActions::strip(). Main thread only.

namespace korvane {

class IslandStripRequests {
public:
    virtual ~IslandStripRequests() = default;

    // A click on the compact strip: opens from the strip on the island's display.
    virtual void stripClicked() = 0;
    // The pointer rests on the compact strip: with hover-to-open on, the dwell is armed over the
    // strip's frame as drawn now.
    virtual void stripHovered() = 0;
    // Opens the island on Home on the display it is on.
    virtual void expandIsland() = 0;
    // The apps page drags an application out of the island.
    virtual void appsDragging(bool on) = 0;
    // The user starts moving the island; only a freely placed island moves.
    virtual void moveIsland() = 0;
};

}  // namespace korvane
