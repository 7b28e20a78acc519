#pragma once

// IslandHover: the controller's hover bookkeeping, reset as a whole whenever the island opens,
// becomes compact, shows a notice or hides. Times are system uptime in seconds. Main thread.

#include <optional>

namespace korvane {

struct IslandHover {
    // When the pointer was first seen in a hover zone of the hidden island; none when not dwelling.
    std::optional<double> dwellStart;
    // When the pointer was first seen outside the open island; none while it is inside.
    std::optional<double> leaveStart;
    // The pointer has been inside the open island since it opened; only then may leaving fold it.
    bool hasEntered = false;

    bool operator==(const IslandHover&) const = default;
};

}  // namespace korvane
