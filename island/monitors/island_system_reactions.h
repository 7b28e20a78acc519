#pragma once

// IslandSystemReactions: how the island answers the desktop's system events its observers
// (island_system_observers.h) watch: the displays changed, another workspace, the waiting meeting
// alerts to deliver once the user is back, and a status-bar menu opened. IslandReactions
// implements it. Main thread only.

namespace korvane {

class IslandSystemReactions {
public:
    virtual ~IslandSystemReactions() = default;

    virtual void screenParametersChanged() = 0;
    virtual void activeSpaceChanged() = 0;
    // Asks for the meeting alerts held back (screen locked, asleep or away) to be delivered.
    virtual void scheduleMeetingAlertDelivery() = 0;
    virtual void menuDidBeginTracking() = 0;
};

}  // namespace korvane
