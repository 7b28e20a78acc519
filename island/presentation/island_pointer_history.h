#pragma once

// IslandPointerHistory: the presentation engine's record of the pointer over the island (when it
// began to dwell, when it left, whether it has entered), reset as a whole whenever the island
// opens, becomes compact, shows a notice or hides. Times are system uptime in seconds. Main
// thread. (The QML attached type that lights items under the pointer is views/IslandHover.)

#include <optional>

namespace korvane {

struct IslandPointerHistory {
    // When the pointer was first seen in a hover zone of the hidden island; none when not dwelling.
    std::optional<double> dwellStart;
    // When the pointer was first seen outside the open island; none while it is inside.
    std::optional<double> leaveStart;
    // The pointer has been inside the open island since it opened; only then may leaving fold it.
    bool hasEntered = false;

    bool operator==(const IslandPointerHistory&) const = default;
};

}  // namespace korvane
