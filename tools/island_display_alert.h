#pragma once

// IslandDisplayAlert: a question about one display (whether it stays off) that the island shows
// until `deadline`. Plain value, any thread.

#include <cstdint>
#include <string>

#include "core/time/clock.h"

namespace korvane {

enum class DisplayKind { builtIn, external };

struct IslandDisplayAlert {
    std::uint32_t displayID = 0;
    std::string name;
    DisplayKind kind = DisplayKind::external;
    WallTime deadline;  // when the question ends

    bool operator==(const IslandDisplayAlert&) const = default;
};

}  // namespace korvane
